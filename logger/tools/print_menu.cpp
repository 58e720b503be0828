/*
 * Offers a numbered menu to print the stored QSOs or write them as a list file beside the data
 * file. Both choices first total the score over slots 1 to QsoCount-1 and build the text with
 * LogListText. Printing waits for the printer and adds the wide-print codes when PrinterCodes is
 * set. The printed text ends with a form feed.
 */
#include "logger/tools/print_menu.h"

#include "core/files/printer_wait.h"
#include "core/model/log_list.h"
#include "core/model/scoring.h"
#include "screen/menu.h"
#include "screen/message_box.h"

namespace logger {

void PrintMenu(BandSession& s) {
  RunContext& run = s.run;
  screen::Screen& scr = run.screen;
  const bool canPrint = run.setup.PrinterPort != 0 && run.printer != nullptr;
  const bool canWrite = !s.entry.DataFileName.empty();
  screen::MenuItems items;
  items[0] = std::string(canPrint ? "1" : "-1") + (canWrite ? "2" : "-2");
  items[1] = "Print the log";
  items[2] = "Write the log to a list file";
  const char answer = screen::NumberedMenu(
      scr, items, {.title = "Print", .header = "Please select number", .footer = "ESC to return"});
  if (answer != '1' && answer != '2') return;

  // The QSO being typed is not in the list.
  const int n = std::max(s.log.QsoCount - 1, 0);
  core::CalcTotal(s.log, s.defaults, n);
  core::LogListOptions options{.lastSlot = n};
  if (answer == '2') {
    const std::string name = core::FileBeside(s.entry.DataFileName, ".LST");
    const platform::WriteResult written =
        run.disk.WriteWhole(name, core::LogListText(s.log, s.defaults, options));
    // The box shows only the part after the last slash, or the whole name when there is none.
    const size_t slash = name.rfind('/');
    screen::MessageBox(scr, true, written.ok ? screen::kNoticeScheme : screen::kWarningScheme, " ",
                       "Print", written.ok ? "List written" : "List not written",
                       written.ok ? name.substr(slash == std::string::npos ? 0 : slash + 1)
                                  : written.error.substr(0, 30),
                       0);
    return;
  }
  const int port = run.setup.PrinterPort;
  core::WaitForPrinter(scr, *run.printer, port);
  if (run.setup.PrinterCodes) {
    options.widePrintStart = run.setup.WidePrintStart;
    options.widePrintEnd = run.setup.WidePrintEnd;
  }
  const std::string text = core::LogListText(s.log, s.defaults, options) + "\f";
  bool ok = run.printer->Open(port);
  if (ok) {
    ok = run.printer->Write(port, text);
    // Flush runs even after a failed write, and either failure leaves ok false; Close follows
    // whenever Open succeeded.
    ok = run.printer->Flush(port) && ok;
    run.printer->Close(port);
  }
  if (!ok) {
    screen::MessageBox(scr, true, screen::kWarningScheme, " ", "Print", "The printer did not take",
                       "the list", 0);
  }
}

}  // namespace logger
