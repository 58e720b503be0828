#include "logger/tools/change_user.h"

#include <string>
#include <string_view>

#include "logger/views/main_screen.h"
#include "screen/fields.h"
#include "screen/keys.h"
#include "screen/message_box.h"
#include "screen/window.h"
#include "text/text_helpers.h"

namespace logger {
namespace {

constexpr uint16_t kOperatorHelp = 1132;
// The characters of the operator field (as the QSO editor's).
constexpr std::string_view kOperatorChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr char kEnter = 13, kEsc = 27;

/// The list of the log's operators, five to a column, each with its digit.
void DrawOperators(screen::Screen& scr, const core::BandLog& log) {
  for (int i = 0; i < core::kOperatorCount; ++i) {
    const std::string& call = log.Operators[static_cast<size_t>(i)].str();
    if (call.empty()) continue;
    screen::WriteAt(scr, 3 + (i / 5) * 14, 2 + i % 5, std::to_string(i) + " " + call);
  }
}

/// A digit alone names an entry of the list, and a free one names nobody.
bool NamesFreeEntry(const core::BandLog& log, const std::string& answer) {
  return answer.size() == 1 && answer[0] >= '0' && answer[0] <= '9' &&
         log.Operators[static_cast<size_t>(answer[0] - '0')].empty();
}

/// The entry of the operator list that the answer names: its digit, or its
/// callsign; a new callsign takes the first free entry. -1 when all ten are
/// taken by others.
int OperatorFor(core::BandLog& log, const std::string& answer) {
  if (answer.size() == 1 && answer[0] >= '0' && answer[0] <= '9') {
    const int index = answer[0] - '0';
    if (!log.Operators[static_cast<size_t>(index)].empty()) return index;
  }
  for (int i = 0; i < core::kOperatorCount; ++i) {
    if (log.Operators[static_cast<size_t>(i)].view() == answer) return i;
  }
  for (int i = 0; i < core::kOperatorCount; ++i) {
    core::OperatorText& entry = log.Operators[static_cast<size_t>(i)];
    if (entry.empty()) {
      entry = answer;
      return i;
    }
  }
  return -1;
}

}  // namespace

void ChangeUser(BandSession& s) {
  screen::Screen& scr = s.run.screen;
  core::BandLog& log = s.log;
  const size_t current = log.CurrentOperator < core::kOperatorCount ? log.CurrentOperator : 0;
  std::string answer = log.Operators[current].str();

  screen::ScreenCopy copy = screen::SaveScreen(scr);
  screen::OpenWindow(scr, 24, 7, 56, 17, scr.colours.MenuText, scr.colours.MenuBackground,
                     "Operator");
  DrawOperators(scr, log);
  screen::WriteAt(scr, 3, 8, "Operator (call or digit):");
  platform::KeyPair key;
  for (;;) {
    key = screen::TextField(scr, 29, 8, answer,
                            {.width = static_cast<int>(core::kOperatorWidth),
                             .allowed = kOperatorChars,
                             .upper = true,
                             .help = kOperatorHelp});
    if (key.ch == kEsc) break;
    if (key.ch != kEnter) continue;
    answer = text::TrimChars(" ", answer);
    if (!answer.empty() && !NamesFreeEntry(log, answer)) break;
    screen::Beep(scr);
  }
  int chosen = -1;
  if (key.ch == kEnter) {
    chosen = OperatorFor(log, answer);
    if (chosen < 0) {
      screen::MessageBox(scr, true, screen::kWarningScheme, "\x1b", "Operator",
                         "All ten operator places", "are taken", kOperatorHelp);
    }
  }
  screen::RestoreScreen(scr, copy);
  if (chosen < 0) return;
  log.CurrentOperator = static_cast<uint8_t>(chosen);
  if (s.mainScreen != nullptr) DrawMainTitle(s);
}

}  // namespace logger
