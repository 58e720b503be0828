/*
 * Esc with a parallel-port keyer: raises data bit 0 for 100 ms and clears bits 1..4, keeping bits
 * 5..7, and does nothing without a port.
 */
#include "logger/keyer/parallel_keyer.h"

#include <optional>

namespace logger {

void StopParallelKeyer(BandSession& s) {
  platform::PortLines* port = s.run.keyerPort;
  if (port == nullptr) return;
  using platform::PortRegister;
  std::optional<uint8_t> data = port->Read(PortRegister::kData);
  // For example 0xA7 becomes 0xA1; a failed read or write returns before the sleep, leaving bit 0
  // as it was.
  if (!data || !port->Write(PortRegister::kData, static_cast<uint8_t>((*data & 0xE0) | 0x01))) {
    return;
  }
  s.run.screen.clock.SleepMs(100);
  data = port->Read(PortRegister::kData);
  if (data) port->Write(PortRegister::kData, static_cast<uint8_t>(*data & 0xE0));
}

}  // namespace logger
