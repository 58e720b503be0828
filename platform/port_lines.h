#pragma once
#include <cstdint>
#include <optional>

namespace platform {

/// The registers of a keying port, as the PC's port I/O numbered them:
/// a parallel port's data (base) and control (base + 2) registers, and a
/// serial port's modem control register (base + 4: bit 0 DTR, bit 1 RTS).
enum class PortRegister : uint8_t { kData = 0, kControl = 2, kModemControl = 4 };

/// The modem control bits.
inline constexpr uint8_t kDtrBit = 1;
inline constexpr uint8_t kRtsBit = 2;

/// The port that keys the transmitter and switches its PTT, written one
/// register byte at a time. A port has only its own kind's registers: the
/// others refuse (false, nullopt).
class PortLines {
 public:
  virtual ~PortLines() = default;
  /// False when the port did not take the byte.
  virtual bool Write(PortRegister reg, uint8_t value) = 0;
  virtual std::optional<uint8_t> Read(PortRegister reg) = 0;
};

}  // namespace platform
