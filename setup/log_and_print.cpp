// "Log and print" of the post-contest menu: a chosen log as a text list in a
// file beside it, or on the configured printer.
#include "core/files/printer_wait.h"
#include "core/model/log_list.h"
#include "screen/menu.h"
#include "screen/message_box.h"
#include "setup/mirvak_setup.h"

namespace setup {

void MirvakSetup::LogAndPrint() {
  // Null when the operator leaves the file selection or the file does not load, and then nothing
  // is shown.
  std::unique_ptr<PostContestLog> chosen = ChoosePostContestLog(run_);
  if (!chosen) return;
  screen::MenuItems items;
  // The menu's key string depends on whether both a printer port and a printer device are set up.
  items[0] = run_.setup.PrinterPort != 0 && run_.printer != nullptr ? "12" : "1-2";
  items[1] = "Write the list to a file";
  items[2] = "Print the list";
  const char answer = screen::NumberedMenu(
      run_.screen, items,
      {.title = "Log and print", .header = "Please select number", .footer = "ESC to return"});
  // Only the two numbered answers act, and '2' sends the list to the printer; ESC or anything else
  // returns.
  if (answer == '1' || answer == '2') ListLog(*chosen, answer == '2');
}

void MirvakSetup::ListLog(const PostContestLog& chosen, bool toPrinter) {
  screen::Screen& scr = run_.screen;
  if (!toPrinter) {
    // For example MV050704.DAT gives MV050704.LST in the same directory.
    const std::string name = core::FileBeside(chosen.fileName, ".LST");
    const platform::WriteResult written =
        run_.disk.WriteWhole(name, core::LogListText(chosen.log, chosen.defaults, {}));
    // The notice shows only the part after the last slash, or the whole name when there is none;
    // an error text is cut to 30 characters.
    const size_t slash = name.rfind('/');
    if (written.ok) {
      screen::MessageBox(scr, true, screen::kNoticeScheme, " ", "Log and print", "List written",
                         name.substr(slash == std::string::npos ? 0 : slash + 1), 0);
    } else {
      screen::MessageBox(scr, true, screen::kWarningScheme, " ", "Log and print",
                         "List not written", written.error.substr(0, 30), 0);
    }
    return;
  }
  const int port = run_.setup.PrinterPort;
  platform::PrinterDevice* printer = run_.printer;
  // Without a port or a device the call returns and shows no message.
  if (port == 0 || printer == nullptr) return;
  core::WaitForPrinter(scr, *printer, port);
  // Wide print texts are passed only when PrinterCodes is on; otherwise the options match the
  // file's.
  const std::string text = core::LogListText(
      chosen.log, chosen.defaults,
      run_.setup.PrinterCodes ? core::LogListOptions{.widePrintStart = run_.setup.WidePrintStart,
                                                     .widePrintEnd = run_.setup.WidePrintEnd}
                              : core::LogListOptions{});
  bool ok = printer->Open(port);
  if (ok) {
    // A failed write still gets a flush, and both must succeed. The form feed ends the page, and
    // the port is closed whenever it was opened.
    ok = printer->Write(port, text + "\f");
    ok = printer->Flush(port) && ok;
    printer->Close(port);
  }
  if (!ok) {
    screen::MessageBox(scr, true, screen::kWarningScheme, " ", "Log and print",
                       "The printer did not take", "the list", 0);
  }
}

}  // namespace setup
