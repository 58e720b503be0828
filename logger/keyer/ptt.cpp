#include "logger/keyer/ptt.h"

#include <optional>

#include "logger/keyer/keyer_link.h"

namespace logger {
namespace {

using platform::PortRegister;

enum class LineStep { kPttOn, kKeyDown, kKeyUp, kPttOff };

/// The bytes each kind of port takes for a step. On a serial port RTS carries
/// PTT and DTR the key; on a parallel port control bit 3 carries the key (set
/// is up) and the other control bits PTT. Kind 4 changes only its own bits of
/// the control register, as it reads it.
bool WriteStep(platform::PortLines& port, int kind, LineStep step) {
  if (kind == 1) {
    static constexpr uint8_t kModem[] = {platform::kRtsBit, platform::kRtsBit | platform::kDtrBit,
                                         platform::kRtsBit, 0};
    return port.Write(PortRegister::kModemControl, kModem[static_cast<int>(step)]);
  }
  if (kind == 2) {
    static constexpr uint8_t kControl[] = {0x0F, 0x07, 0x0F, 0x0A};
    if (!port.Write(PortRegister::kControl, kControl[static_cast<int>(step)])) return false;
    return step != LineStep::kPttOff || port.Write(PortRegister::kData, 0);
  }
  const std::optional<uint8_t> read = port.Read(PortRegister::kControl);
  if (!read) return false;
  const uint8_t c = *read;
  uint8_t value = 0;
  switch (step) {
    case LineStep::kPttOn:
      value = c | 0x0D;
      break;
    case LineStep::kKeyDown:
      value = c & 0x07;
      break;
    case LineStep::kKeyUp:
      value = c | 0x08;
      break;
    case LineStep::kPttOff:
      value = (c & 0x0A) | 0x08;
      break;
  }
  return port.Write(PortRegister::kControl, value);
}

}  // namespace

bool IsKeyingPort(int keyerPort) { return keyerPort == 1 || keyerPort == 2 || keyerPort == 4; }

bool SetPtt(BandSession& s, bool on) {
  RunContext& run = s.run;
  if (run.setup.KeyerKind == 3) {
    SendKeyerLinkPayload(s, on ? "4" : "8");
    run.screen.transmitting = on;
    return true;
  }
  const bool port = run.keyerPort != nullptr && IsKeyingPort(run.setup.KeyerPort);
  const bool ok = port && WriteStep(*run.keyerPort, run.setup.KeyerPort,
                                    on ? LineStep::kPttOn : LineStep::kPttOff);
  run.keyerPtt = on && ok;
  if (!on) run.keyerKeyDown = false;
  // The mark follows the state asked for, unless the port refused it.
  run.screen.transmitting = on && (ok || !port);
  return ok;
}

bool SetKey(BandSession& s, bool down) {
  RunContext& run = s.run;
  if (down && run.setup.SidetoneOn) {
    run.screen.speaker.Tone(run.setup.SidetoneHz);
  } else if (!down) {
    run.screen.speaker.Off();
  }
  if (run.keyerPort == nullptr || !IsKeyingPort(run.setup.KeyerPort)) return false;
  // With PTT off the key is up already, and the key-up byte would switch PTT on.
  if (!down && !run.keyerPtt) {
    run.keyerKeyDown = false;
    return true;
  }
  if (!WriteStep(*run.keyerPort, run.setup.KeyerPort,
                 down ? LineStep::kKeyDown : LineStep::kKeyUp)) {
    return false;
  }
  run.keyerKeyDown = down;
  return true;
}

}  // namespace logger
