/*
 * Tests ChangeUser by queuing keys on the fixture's keyboard and then checking CurrentOperator,
 * the Operators list, the speaker and the screen shots. Each case runs on the state the one before
 * it left.
 */
#include "logger/tools/change_user.h"

#include <string>

#include "logger/tools/tools_fixture.h"
#include "logger/views/main_screen.h"

namespace logger {
namespace {

namespace scan = platform::scan;
using screen::testing::PageRows;
using testing::ToolsTest;

struct ChangeUserTest : ToolsTest {
  /// Shift+F3 with the field cleared and the answer typed.
  void Answer(const std::string& typed) {
    w.keyboard.PressScan(scan::kF3);
    w.Line(typed);
    ChangeUser(s);
  }
};

TEST_F(ChangeUserTest, ChoosesByDigitOrCallAndANewCallTakesAFreeEntry) {
  s.log.Operators[1] = "DL1XYZ";
  const struct {
    const char* typed;
    int chosen;
  } cases[] = {{"1", 1}, {"0", 0}, {"dl1xyz", 1}, {"OK2ZZZ", 2}, {"OK1KHL", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Answer(c.typed);
    EXPECT_EQ(s.log.CurrentOperator, c.chosen);
  }
  EXPECT_EQ(s.log.Operators[2], "OK2ZZZ");
  // A digit of a free entry names nobody: a beep, and the field waits.
  w.keyboard.PressScan(scan::kF3);
  w.Line("5");
  w.keyboard.Esc();
  ChangeUser(s);
  // The recorded beep comes from NamesFreeEntry refusing digit 5, and the field waiting for
  // another answer.
  EXPECT_EQ(w.speaker.events, (std::vector<int>{1000, 0}));
  // Entry 3 stays empty because a refused digit never reaches OperatorFor, so nothing is written
  // into the list.
  EXPECT_EQ(s.log.Operators[3], "");
  // Esc keeps the operator set by the last case, "OK1KHL" at entry 0.
  EXPECT_EQ(s.log.CurrentOperator, 0);
  // The window lists the operators with their digits.
  EXPECT_EQ(LastShot(7, 17),
            screen::testing::Cp437("                       ╔══ Operator ═══════════════════╗\n"
                                   "                       ║                               ║\n"
                                   "                       ║  0 OK1KHL                     ║\n"
                                   "                       ║  1 DL1XYZ                     ║\n"
                                   "                       ║  2 OK2ZZZ                     ║\n"
                                   "                       ║                               ║\n"
                                   "                       ║                               ║\n"
                                   "                       ║                               ║\n"
                                   "                       ║  Operator (call or digit): 5  ║\n"
                                   "                       ║                               ║\n"
                                   "                       ╚═══════════════════════════════╝\n"));
}

TEST_F(ChangeUserTest, AnEleventhOperatorIsRefusedAndEscKeepsTheOperator) {
  // Entry 0 already holds the fixture's operator, so filling entries 1..9 leaves no free place.
  for (int i = 1; i < core::kOperatorCount; ++i) {
    s.log.Operators[static_cast<size_t>(i)] = "OP" + std::to_string(i);
  }
  s.log.CurrentOperator = 4;
  w.keyboard.PressScan(scan::kF3);
  w.Line("OK2ZZZ");
  // This Esc closes the "All ten operator places" message, after which ChangeUser returns without
  // changing CurrentOperator.
  w.keyboard.Esc();  // the message
  ChangeUser(s);
  EXPECT_TRUE(AnyShotShows("All ten operator places"));
  EXPECT_EQ(s.log.CurrentOperator, 4);
  for (const core::OperatorText& op : s.log.Operators) EXPECT_NE(op, "OK2ZZZ");

  // Esc ends the field before any Enter, so the typed "X" is never looked up or stored.
  w.keyboard.Type("X");
  w.keyboard.Esc();
  ChangeUser(s);
  EXPECT_EQ(s.log.CurrentOperator, 4);
}

TEST_F(ChangeUserTest, TheEntryScreensTitleShowsTheNewOperator) {
  MainScreenState display;
  s.mainScreen = &display;
  DrawMainScreen(s, display);
  const std::string before = PageRows(w.scr.page, 2, 2);
  Answer("DL1XYZ");
  EXPECT_EQ(
      PageRows(w.scr.page, 2, 2),
      screen::testing::Cp437("╔══ OK1KHL JO70FD (DL1XYZ) ═════════════════════════════════╦══ "
                             "QSO ═══════14.12\n"));
  // Only the title changed, not the frame's junctions or the clock.
  EXPECT_EQ(before.substr(30), PageRows(w.scr.page, 2, 2).substr(30));
  // display is local to this test, so the pointer is cleared before it goes out of scope.
  s.mainScreen = nullptr;
}

}  // namespace
}  // namespace logger
