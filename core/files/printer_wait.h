#pragma once
#include "platform/printer_device.h"
#include "screen/screen.h"

namespace core {

/// Before a list is printed: opens printer n (0 means no printer: nothing
/// happens) under a "Looking for printer" box and waits up to 2000 polls, 1 ms
/// apart, for it to report ready; a ready printer is flushed. The printer is
/// closed and the screen put back either way; a printer that never becomes
/// ready is not reported.
void WaitForPrinter(screen::Screen& s, platform::PrinterDevice& printer, int n);

}  // namespace core
