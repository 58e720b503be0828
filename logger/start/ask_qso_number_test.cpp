/*
 * Tests AskQsoNumber on fake devices with scripted keys. The cases cover the one-QSO shortcut,
 * which reads no key and leaves the page untouched, and typed answers checked against the range,
 * including filtered and overlong input. They also cover arrow keys staying in the dialog, and the
 * dialog showing its range and restoring both the page and the window state.
 */
#include "logger/start/ask_qso_number.h"

#include "logger/views/main_screen_fixture.h"

namespace logger {
namespace {

using screen::testing::Cp437;

struct AskQsoNumberTest : testing::MainScreenFixture {};

TEST_F(AskQsoNumberTest, WithOneQsoLoggedTheAnswerIsOneWithoutADialog) {
  state.log.QsoCount = 2;  // QSO 1 logged, slot 2 being typed
  keyboard.Esc();          // would cancel if the dialog ran
  const platform::PageCells before = s.page;
  EXPECT_EQ(AskQsoNumber(state.run.screen, state.log, "Select edit QSO"), 1);
  // The Esc is still pending, which shows that no dialog read a key.
  EXPECT_EQ(keyboard.Pending(), 1u);
  EXPECT_EQ(s.page, before);
}

TEST_F(AskQsoNumberTest, TypedNumbersWithTenQsosLogged) {
  const struct {
    const char* typed;
    bool esc;
    int want;
  } cases[] = {
      {"7", false, 7},     {"10", false, 10}, {"1", false, 1}, {"11", false, 0},
      {"0", false, 0},     {"", false, 0},    {"5", true, 0},  {"x3", false, 3},  // x is no digit
      {"12345", false, 0},  // four digits at most: 1234, beyond the last QSO
  };
  // QsoCount is reset for each case, and each case must use up every key it queued.
  for (const auto& c : cases) {
    state.log.QsoCount = 11;
    keyboard.Type(c.typed);
    if (c.esc) {
      keyboard.Esc();
    } else {
      keyboard.Enter();
    }
    const int answer = AskQsoNumber(state.run.screen, state.log, "Select edit QSO");
    EXPECT_EQ(answer, c.want) << c.typed;
    EXPECT_EQ(keyboard.Pending(), 0u) << c.typed;
  }
}

TEST_F(AskQsoNumberTest, UpAndDownStayInTheDialog) {
  state.log.QsoCount = 11;
  keyboard.Type("4");
  // The arrows return from the field without Enter or Esc, so the typed "4" survives until Enter.
  keyboard.PressScan(platform::scan::kUp);
  keyboard.PressScan(platform::scan::kDown);
  keyboard.Enter();
  EXPECT_EQ(AskQsoNumber(state.run.screen, state.log, "Select edit QSO"), 4);
}

TEST_F(AskQsoNumberTest, ShowsTheRangeAndPutsTheScreenBack) {
  // QsoCount 1234 must show the range 1..1233. The window, colour and a marked cell are set
  // beforehand so that the restore of both page and window state can be checked.
  state.log.QsoCount = 1234;
  s.Window(1, 2, 80, 24);
  s.TextColor(14);
  s.At(40, 14) = {'Q', 0x1E};
  const platform::PageCells before = s.page;
  const screen::WindowState window = s.state;
  keyboard.Type("12");
  keyboard.Enter();
  EXPECT_EQ(AskQsoNumber(state.run.screen, state.log, "Select edit QSO"), 12);
  // The dialog as it stood when the first key was awaited.
  EXPECT_EQ(ShotRows(0, 12, 16), Cp437("                         ╔══ Select edit QSO ════════╗\n"
                                       "                         ║                           ║\n"
                                       "                         ║   QSO no. 1..1233:        ║\n"
                                       "                         ║                           ║\n"
                                       "                         ╚═══════════════════════════╝\n"));
  EXPECT_EQ(s.page, before);
  EXPECT_EQ(s.state, window);
}

}  // namespace
}  // namespace logger
