#include "logger/find/find_qsos.h"

#include <gtest/gtest.h>

#include "logger/find/find_fixture.h"
#include "logger/views/main_screen.h"

namespace logger {
namespace {

using platform::fake::KeysExhausted;

struct FindQsosTest : testing::FindFixture {
  FindQsosTest() {
    Log("OZ1ABC", 20240512, 1400, "JO65AA");
    Log("DL1ABC", 20240512, 1401, "JO31AA");
    Log("OZ1XYZ", 20240512, 1402, "JO55AA");
    scr.GotoXY(1, 1);
    scr.Write("the entry screen");
  }
};

TEST_F(FindQsosTest, PrefixSearchListsTheMatchesUnderTheHeadingAndGivesTheScreenBack) {
  MainScreenState display;
  display.Clock.RememberedMinute = 12;
  s.mainScreen = &display;
  const platform::PageCells before = scr.page;
  const screen::WindowState stateBefore = scr.state;
  keyboard.Type("1*");  // after the last word of the entry line, "OZ"
  keyboard.Enter();
  keyboard.Esc();

  FindQsos(s, false, "59 OZ");

  EXPECT_EQ(Shot(0, 9, 16), Golden("\n"
                                   "                        ╔══ QSO find ════════════════╗\n"
                                   "                        ║                            ║\n"
                                   "                        ║   Input > OZ               ║\n"
                                   "                        ║                            ║\n"
                                   "                        ║   ESC-Cancel      ◄─┘-OK   ║\n"
                                   "                        ╚════════════════════════════╝\n"
                                   "\n"));
  EXPECT_EQ(LastShot(1, 25),
            "\n"
            " Date.... UTC. Callsign...... RST-S-No RST-R-No        WWL..... Points QTF  WDQ\n"
            " 20240512 1400 OZ1ABC         59   001 59   001        JO65AA       10   0\n"
            " 20240512 1402 OZ1XYZ         59   003 59   001        JO55AA       10   0\n"
            " - /\\/\\/\\/\\/\\/\\/\\/\\/\\/\\ -\n" +
                std::string(19, '\n') +
                "N -new search                                                       ESC-return\n");
  EXPECT_EQ(scr.page, before);
  EXPECT_EQ(scr.state, stateBefore);
  EXPECT_EQ(display.Clock.RememberedMinute, kClockForced);
  EXPECT_EQ(keyboard.Pending(), 0u);
  s.mainScreen = nullptr;
}

TEST_F(FindQsosTest, MoreThan22MatchesShow22AndNoEndMarkAndNSearchesAgain) {
  for (int i = 1; i <= 24; ++i) Log("OZ" + std::to_string(i) + "AA", 20240512, 1500, "JO65AA");
  keyboard.Type("OZ??A*");  // the 24 above, not the first three
  keyboard.Enter();
  keyboard.PressChar('n');
  keyboard.Esc();  // in the dialog of the new search

  FindQsos(s, false, "");

  ASSERT_EQ(terminal.shots.size(), 9u);  // the dialog for 7 keys, the results, the dialog
  const std::string results = Shot(7, 1, 25);
  EXPECT_EQ(Shot(7, 3, 3),
            " 20240512 1500 OZ1AA          59   004 59   001        JO65AA       10   0\n");
  EXPECT_EQ(Shot(7, 24, 24),
            " 20240512 1500 OZ22AA         59   025 59   001        JO65AA       10   0\n");
  EXPECT_EQ(results.find("/\\/\\"), std::string::npos);
  EXPECT_EQ(results.find("OZ23AA"), std::string::npos);
  EXPECT_EQ(LastShot(12, 12), Golden("                        ║   Input > OZ??A*           ║\n"));
}

TEST_F(FindQsosTest, AnEmptyResultShowsHeadingAndEndMarkAndDoesNotWait) {
  keyboard.Type("QQ*");
  keyboard.Enter();
  // No key after Enter: a wait would end the test with KeysExhausted.
  EXPECT_NO_THROW(FindQsos(s, false, ""));
  EXPECT_EQ(LastShot(2, 4),
            " Date.... UTC. Callsign...... RST-S-No RST-R-No        WWL..... Points QTF  WDQ\n"
            " - /\\/\\/\\/\\/\\/\\/\\/\\/\\/\\ -\n"
            "\n");
  EXPECT_EQ(Row(1), "the entry screen" + std::string(64, ' '));

  // Without a logged QSO there is no heading either.
  s.log.QsoCount = 1;
  s.run.setup.FindWithoutAsking = true;
  EXPECT_NO_THROW(FindQsos(s, false, "OZ1ABC"));
  EXPECT_EQ(LastShot(2, 3), "\n - /\\/\\/\\/\\/\\/\\/\\/\\/\\/\\ -\n");
}

TEST_F(FindQsosTest, WithoutAskingTheFirstSearchTakesTheLastWordAtOnce) {
  s.run.setup.FindWithoutAsking = true;
  keyboard.PressChar('N');
  keyboard.Esc();
  FindQsos(s, false, "59 OZ1XYZ  ");
  ASSERT_EQ(terminal.shots.size(), 2u);
  EXPECT_EQ(Shot(0, 3, 4),
            " 20240512 1402 OZ1XYZ         59   003 59   001        JO55AA       10   0\n"
            " - /\\/\\/\\/\\/\\/\\/\\/\\/\\/\\ -\n");
  // The new search asks, with the text of the last one.
  EXPECT_EQ(Shot(1, 12, 12), Golden("                        ║   Input > OZ1XYZ           ║\n"));

  // An empty last word, or "*", is asked for all the same.
  for (const char* line : {"", "59 *"}) {
    terminal.shots.clear();
    keyboard.Esc();
    FindQsos(s, false, line);
    ASSERT_EQ(terminal.shots.size(), 1u) << line;
    EXPECT_NE(Shot(0, 10, 10).find("QSO find"), std::string::npos) << line;
  }
}

TEST_F(FindQsosTest, BearingRangeTypedWithTheSlashKeyDash) {
  ASSERT_EQ(scr.slashKey, '-');
  s.log.Qso(1).Bearing = 310;
  s.log.Qso(2).Bearing = 200;
  s.log.Qso(3).Bearing = 20;
  keyboard.Type("300-30");
  keyboard.Enter();
  keyboard.Esc();
  FindQsos(s, false, "");
  EXPECT_EQ(LastShot(3, 5),
            " 20240512 1400 OZ1ABC         59   001 59   001        JO65AA       10 310\n"
            " 20240512 1402 OZ1XYZ         59   003 59   001        JO55AA       10  20\n"
            " - /\\/\\/\\/\\/\\/\\/\\/\\/\\/\\ -\n");
}

TEST_F(FindQsosTest, EscInTheDialogEndsTheSearch) {
  const platform::PageCells before = scr.page;
  keyboard.Esc();
  FindQsos(s, false, "OZ1ABC");
  EXPECT_EQ(terminal.shots.size(), 1u);
  EXPECT_EQ(scr.page, before);
}

}  // namespace
}  // namespace logger
