#include "logger/start/run_devices.h"

#include <map>

#include "platform/parallel_port_lines.h"
#include "platform/serial_port_lines.h"
#include "screen/message_box.h"

namespace logger {
namespace {

// The printers as the set-up names them. Nullptr when a test has put in its
// own, which is then left in place.
std::unique_ptr<platform::PrinterDevice> OpenPrinters(RunContext& state) {
  if (state.printer != nullptr) return nullptr;
  std::map<int, platform::PrinterTarget> targets;
  for (int n = 1; n <= 3; ++n) {
    const std::string& target = state.setup.PrinterTargets[static_cast<size_t>(n)];
    if (!target.empty()) targets[n] = platform::ParsePrinterTarget(target);
  }
  auto printers = std::make_unique<platform::ConfiguredPrinters>(std::move(targets));
  state.printer = printers.get();
  return printers;
}

// The port that keys the transmitter, as the set-up names it. Nullptr when
// there is none to open, when a test has put in its own, or when the device
// cannot be opened: keying then beeps, and problem says which device and
// why, for the operator to hear before the contest rather than at the first CQ.
std::unique_ptr<platform::PortLines> OpenKeyerPort(RunContext& state, std::string& problem) {
  const SetupValues& setup = state.setup;
  if (state.keyerPort != nullptr || setup.KeyerKind == 3) return nullptr;
  std::string error;
  std::string device;
  std::unique_ptr<platform::PortLines> port;
  if (setup.KeyerPort == 1) {
    device = setup.KeyerDevice.empty() ? "/dev/ttyS0" : setup.KeyerDevice;
    port = platform::SerialPortLines::Open(device, error);
  } else if (setup.KeyerPort == 2 || setup.KeyerPort == 4) {
    using Off = platform::ParallelPortLines::OffStyle;
    device = setup.KeyerDevice.empty() ? "/dev/parport0" : setup.KeyerDevice;
    port = platform::ParallelPortLines::Open(
        device, setup.KeyerPort == 2 ? Off::kFixed : Off::kReadModifyWrite, error);
  }
  // The opener names the device in its error.
  if (!port && !device.empty()) problem = error.empty() ? device : error;
  state.keyerPort = port.get();
  return port;
}

}  // namespace

std::string OpenRunDevices(RunContext& state, RunDevices& devices) {
  std::string problem;
  if (!devices.printers) devices.printers = OpenPrinters(state);
  if (!devices.keyerPort) devices.keyerPort = OpenKeyerPort(state, problem);
  return problem;
}

void CloseRunDevices(RunContext& state, RunDevices& devices) {
  if (devices.printers) {
    state.printer = nullptr;
    devices.printers.reset();
  }
  if (devices.keyerPort) {
    state.keyerPort = nullptr;
    // Closing the port takes PTT and the key down with it.
    devices.keyerPort.reset();
    state.keyerPtt = false;
    state.keyerKeyDown = false;
    state.screen.transmitting = false;
  }
}

void ShowKeyerProblem(screen::Screen& s, const std::string& problem) {
  constexpr uint16_t kKeyerSetupHelp = 405;
  screen::MessageBox(s, true, screen::kWarningScheme, "\x1b", s.texts.AlertTitle,
                     "Keyer port not open, CW beeps:", problem.substr(0, 30), kKeyerSetupHelp);
}

}  // namespace logger
