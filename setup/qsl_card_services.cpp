// "QSL card services" of the post-contest menu: the QSOs of a chosen log by
// QSL mark, the marks set in bulk, and the labels of the cards to send.
#include "core/files/data_file_writer.h"
#include "core/model/log_list.h"
#include "core/model/qsl_marks.h"
#include "screen/menu.h"
#include "screen/message_box.h"
#include "setup/mirvak_setup.h"

namespace setup {

void MirvakSetup::QslCardServices() {
  // Null when the selection is left or the file does not load.
  std::unique_ptr<PostContestLog> chosen = ChoosePostContestLog(run_);
  if (!chosen) return;
  QslServicesOf(*chosen);
}

void MirvakSetup::QslServicesOf(PostContestLog& chosen) {
  screen::Screen& scr = run_.screen;
  core::BandLog& log = chosen.log;
  // The QSO count is taken once, and every count, mark change, label and save uses it.
  const int n = log.QsoCount;
  for (;;) {
    // Counted afresh on each pass, so the header shows the marks after the last change, such as "Q
    // 2 S 1 R 0 none 1".
    const core::QslCounts c = core::CountQslMarks(log, n);
    screen::MenuItems items;
    items[0] = "123";
    items[1] = "Unmarked QSOs: to send";
    items[2] = "QSOs to send: sent";
    items[3] = "Labels of QSOs to send";
    const std::string header = "Q " + std::to_string(c.toSend) + " S " + std::to_string(c.sent) +
                               " R " + std::to_string(c.received) + " none " +
                               std::to_string(c.none);
    const char answer = screen::NumberedMenu(
        scr, items, {.title = "QSL card services", .header = header, .footer = "ESC to return"});
    // Labels go to a .QSL file beside the data file and leave the marks as they are; the menu then
    // comes back.
    if (answer == '3') {
      const std::string name = core::FileBeside(chosen.fileName, ".QSL");
      const platform::WriteResult written =
          run_.disk.WriteWhole(name, core::QslLabels(log, chosen.defaults, n));
      const size_t slash = name.rfind('/');
      screen::MessageBox(scr, true, written.ok ? screen::kNoticeScheme : screen::kWarningScheme,
                         " ", "QSL labels", written.ok ? "Labels written" : "Labels not written",
                         written.ok ? name.substr(slash == std::string::npos ? 0 : slash + 1)
                                    : written.error.substr(0, 30),
                         0);
      continue;
    }
    // ESC or any other answer leaves the services.
    if (answer != '1' && answer != '2') return;
    // '1' turns blank marks into Q and '2' turns Q into S; the number of changed QSOs comes back.
    const int changed =
        answer == '1' ? core::SetQslMarks(log, n, ' ', 'Q') : core::SetQslMarks(log, n, 'Q', 'S');
    // When nothing changed, there is nothing to save and the menu comes back.
    if (changed == 0) continue;
    // The marks live in the data file: it is written whole, safely.
    core::ContestFiles files{
        scr, run_.disk, run_.HomeDirectory, log, chosen.defaults, run_.dxcc, run_.DialogCancelled};
    // A failed save leaves the services.
    if (!core::SaveBandLog(files, n, chosen.fileName)) return;
  }
}

}  // namespace setup
