#include "logger/tools/prep_menu.h"

#include "logger/tools/not_available.h"
#include "screen/message_box.h"

namespace logger {

void PrepMenu(BandSession& s) {
  // The contest's rules are fixed once a QSO has been scored by them.
  if (s.log.QsoCount > 1) {
    screen::MessageBox(s.run.screen, true, screen::kNoticeScheme, "\x1b", "Test defaults",
                       "Only before the first QSO", "of the band", 0);
    return;
  }
  ShowNotAvailable(s.run.screen, "Test defaults");
}

}  // namespace logger
