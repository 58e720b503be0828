#include "core/files/printer_wait.h"

#include "screen/message_box.h"
#include "screen/window.h"

namespace core {

void WaitForPrinter(screen::Screen& s, platform::PrinterDevice& printer, int n) {
  if (n <= 0 || n > 255) return;
  screen::ScreenCopy copy = screen::SaveScreen(s);
  screen::StatusBox(s, "Looking for printer");
  s.Refresh();
  // A printer that cannot even be opened has nothing to wait for.
  if (printer.Open(n)) {
    constexpr int kPolls = 2000;
    for (int poll = 1; poll <= kPolls; ++poll) {
      if (printer.Ready(n)) {
        printer.Flush(n);
        break;
      }
      s.clock.SleepMs(1);
    }
    printer.Close(n);
  }
  screen::RestoreScreen(s, copy);
}

}  // namespace core
