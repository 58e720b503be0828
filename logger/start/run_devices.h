#pragma once
// The printers and the keyer port the set-up names: opened at the start, and
// again when a saved set-up changes them, so a new device serves at once.
#include <memory>
#include <string>

#include "logger/start/run_context.h"
#include "platform/port_lines.h"
#include "platform/printer_device.h"

namespace logger {

/// The devices the run opened itself (a test puts in its own instead).
struct RunDevices {
  std::unique_ptr<platform::PrinterDevice> printers;
  std::unique_ptr<platform::PortLines> keyerPort;
};

/// Opens the printers and the keyer port as the set-up names them, where the
/// run has none yet. Gives which keyer device could not be opened and why;
/// empty when none failed (keying then only beeps).
std::string OpenRunDevices(RunContext& state, RunDevices& devices);

/// Closes the devices the run opened: PTT and key go off with the port.
void CloseRunDevices(RunContext& state, RunDevices& devices);

/// Says that the keyer cannot key, and which device it tried.
void ShowKeyerProblem(screen::Screen& s, const std::string& problem);

}  // namespace logger
