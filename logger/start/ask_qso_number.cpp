/*
 * Asks for the number of a logged QSO in a pop-up. It gives 1 without asking when fewer than two
 * QSOs are logged, and 0 for Esc or an out-of-range number.
 */
#include "logger/start/ask_qso_number.h"

#include <string>

#include "screen/fields.h"
#include "screen/window.h"
#include "text/text_helpers.h"

namespace logger {

int AskQsoNumber(screen::Screen& s, const core::BandLog& log, std::string_view caption,
                 uint16_t help) {
  // QsoCount includes the slot being typed, so QsoCount 11 gives last 10.
  const int last = log.QsoCount - 1;  // the last logged QSO
  if (last < 2) return 1;
  screen::ScreenCopy copy = screen::SaveScreen(s);
  screen::OpenWindow(s, 26, 12, 54, 16, s.colours.MenuText, s.colours.MenuBackground, caption);
  screen::WriteAt(s, 4, 2, "QSO no. 1.." + text::NumberText(last));
  screen::WriteAt(s, 19, 2, ":");
  std::string text;
  platform::KeyPair key;
  // Keys other than Enter and Esc, such as the arrows, call the field again with the typed text
  // kept.
  do {
    key = screen::TextField(s, 21, 2, text, {.width = 4, .allowed = "0123456789", .help = help});
  } while (key.ch != 13 && key.ch != 27);
  // Empty or out-of-range text gives 0; for example, "11" with last 10 gives 0.
  const int answer = key.ch == 13 ? text::TextToNumber(text, 1, last, 0) : 0;
  screen::RestoreScreen(s, copy);
  return answer;
}

}  // namespace logger
