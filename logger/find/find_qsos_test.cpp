/*
 * Drives FindQsos with keys queued on the fixture's fake keyboard before each call, then reads the
 * pages shot whenever a key was awaited. The log searches cover the dialog, the list under the
 * heading, the 22-row limit, the end mark, searching without asking and a bearing range. The
 * database searches cover the three columns, the 66-match limit, a closed database, and ESC ending
 * a 300000-record scan.
 */
#include "logger/find/find_qsos.h"

#include <gtest/gtest.h>

#include "logger/find/find_fixture.h"
#include "logger/views/main_screen.h"

namespace logger {
namespace {

using platform::fake::KeysExhausted;

// Three logged QSOs, numbered 001 to 003, and text on row 1 that shows whether the entry screen
// comes back.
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
  // The dialog offers "OZ", the last word of "59 OZ". With "1*" typed after it, OZ1ABC and OZ1XYZ
  // match but DL1ABC does not.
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
  // The results page that awaits N or ESC has the heading on row 2 and the matches on rows 3 and
  // 4. Fewer than 22 matched, so the end mark is below them; the footer is on row 25.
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
  // display is local to this test, so the session must not keep pointing at it.
  s.mainScreen = nullptr;
}

TEST_F(FindQsosTest, MoreThan22MatchesShow22AndNoEndMarkAndNSearchesAgain) {
  for (int i = 1; i <= 24; ++i) Log("OZ" + std::to_string(i) + "AA", 20240512, 1500, "JO65AA");
  // The fifth character must be A. OZ1AA and OZ10AA have it, while OZ1ABC (B) and OZ1XYZ (Y) do
  // not.
  keyboard.Type("OZ??A*");  // the 24 above, not the first three
  keyboard.Enter();
  keyboard.PressChar('n');
  keyboard.Esc();  // in the dialog of the new search

  FindQsos(s, false, "");

  ASSERT_EQ(terminal.shots.size(), 9u);  // the dialog for 7 keys, the results, the dialog
  const std::string results = Shot(7, 1, 25);
  // OZ1AA was logged fourth, hence number 004. Row 24 holds the 22nd match, OZ22AA, logged 25th.
  EXPECT_EQ(Shot(7, 3, 3),
            " 20240512 1500 OZ1AA          59   004 59   001        JO65AA       10   0\n");
  EXPECT_EQ(Shot(7, 24, 24),
            " 20240512 1500 OZ22AA         59   025 59   001        JO65AA       10   0\n");
  // A full screen gets no end mark, and the 23rd match, OZ23AA, is not shown.
  EXPECT_EQ(results.find("/\\/\\"), std::string::npos);
  EXPECT_EQ(results.find("OZ23AA"), std::string::npos);
  EXPECT_EQ(LastShot(12, 12), Golden("                        ║   Input > OZ??A*           ║\n"));
}

TEST_F(FindQsosTest, AnEmptyResultShowsHeadingAndEndMarkAndDoesNotWait) {
  keyboard.Type("QQ*");
  keyboard.Enter();
  // No key after Enter: a wait would end the test with KeysExhausted.
  EXPECT_NO_THROW(FindQsos(s, false, ""));
  // With QSOs in the log, the heading is written even when nothing matches, and the end mark sits
  // on row 3.
  EXPECT_EQ(LastShot(2, 4),
            " Date.... UTC. Callsign...... RST-S-No RST-R-No        WWL..... Points QTF  WDQ\n"
            " - /\\/\\/\\/\\/\\/\\/\\/\\/\\/\\ -\n"
            "\n");
  EXPECT_EQ(Row(1), "the entry screen" + std::string(64, ' '));

  // Without a logged QSO there is no heading either.
  s.log.QsoCount = 1;
  s.run.setup.FindWithoutAsking = true;
  EXPECT_NO_THROW(FindQsos(s, false, "OZ1ABC"));
  // The end mark goes to window row 2 (screen row 3) whether or not the heading was written.
  EXPECT_EQ(LastShot(2, 3), "\n - /\\/\\/\\/\\/\\/\\/\\/\\/\\/\\ -\n");
}

TEST_F(FindQsosTest, WithoutAskingTheFirstSearchTakesTheLastWordAtOnce) {
  s.run.setup.FindWithoutAsking = true;
  keyboard.PressChar('N');
  keyboard.Esc();
  FindQsos(s, false, "59 OZ1XYZ  ");
  // No dialog comes first: there is one shot of the results awaiting N and one of the new dialog
  // awaiting ESC.
  ASSERT_EQ(terminal.shots.size(), 2u);
  EXPECT_EQ(Shot(0, 3, 4),
            " 20240512 1402 OZ1XYZ         59   003 59   001        JO55AA       10   0\n"
            " - /\\/\\/\\/\\/\\/\\/\\/\\/\\/\\ -\n");
  // The new search asks, with the text of the last one.
  EXPECT_EQ(Shot(1, 12, 12), Golden("                        ║   Input > OZ1XYZ           ║\n"));

  // An empty last word, or "*", is asked for all the same.
  for (const char* line : {"", "59 *"}) {
    terminal.shots.clear();
    // Each run closes its single dialog with this ESC.
    keyboard.Esc();
    FindQsos(s, false, line);
    ASSERT_EQ(terminal.shots.size(), 1u) << line;
    EXPECT_NE(Shot(0, 10, 10).find("QSO find"), std::string::npos) << line;
  }
}

TEST_F(FindQsosTest, BearingRangeTypedWithTheSlashKeyDash) {
  // The slash key "-" is also a character of the log search, so slashAllowed is off and "-" types
  // itself.
  ASSERT_EQ(scr.slashKey, '-');
  s.log.Qso(1).Bearing = 310;
  s.log.Qso(2).Bearing = 200;
  s.log.Qso(3).Bearing = 20;
  // The range 300 to 30 goes through north, so 310 and 20 are in it and 200 is not.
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
  // Only the dialog's shot is taken, and the page before the call is restored.
  FindQsos(s, false, "OZ1ABC");
  EXPECT_EQ(terminal.shots.size(), 1u);
  EXPECT_EQ(scr.page, before);
}

}  // namespace
}  // namespace logger

namespace logger {
namespace {

// Assigning the bytes opens the call database, which FindQsos needs for a database search.
struct FindInDatabaseTest : testing::FindFixture {
  void Database(const std::vector<core::NxbRecord>& records) {
    std::string bytes;
    for (const core::NxbRecord& r : records) core::AppendNxbRecord(r, bytes);
    s.callDatabase.Assign(bytes);
  }
};

TEST_F(FindInDatabaseTest, MatchesInColumnsWithTheirSigns) {
  using testing::Station;
  Database({Station("DL1ABC", "JO31XX"), Station("G4XYZ", "IO91WM"), Station("OZ1ABC", "JO65AB"),
            Station("SM7XYZ", "JO65AB")});
  s.run.setup.FindAnywhereInDatabase = true;
  // With FindAnywhereInDatabase, "*" is put before the last word "AB".
  keyboard.Enter();         // takes "*AB" as it is offered
  keyboard.PressChar('X');  // typed while the scan runs: dropped, the scan goes on
  keyboard.Idle(100);       // (ESC there would stop it)
  keyboard.Esc();
  FindQsos(s, true, "59 AB");
  EXPECT_EQ(Shot(0, 10, 12), Golden("                        ╔══ NXB find ════════════════╗\n"
                                    "                        ║                            ║\n"
                                    "                        ║   Input > *AB              ║\n"));
  // G4XYZ matches neither text. The three matches fill rows 3 to 5, and the end mark is on row 6.
  EXPECT_EQ(LastShot(1, 6),
            "\n"
            " Callsign         WWL1    Callsign         WWL1      Callsign         WWL1\n"
            " DL1ABC         < JO31XX\n"
            " OZ1ABC         - JO65AB\n"
            " SM7XYZ         > JO65AB\n"
            " - /\\/\\/\\/\\/\\/\\/\\/\\/\\/\\ -\n");
}

TEST_F(FindInDatabaseTest, ThreeColumnsOf22AndNoMoreThan66) {
  using testing::Station;
  std::vector<core::NxbRecord> records;
  // Every call matches OZ* by callsign only, so each gets '<'.
  for (int i = 1; i <= 70; ++i) records.push_back(Station("OZ" + std::to_string(100 + i), "JO65"));
  Database(records);
  s.run.setup.FindWithoutAsking = true;
  keyboard.Idle(100);
  keyboard.Esc();
  FindQsos(s, true, "OZ*");
  const std::string page = LastShot(1, 25);
  // Matches 1 to 22, 23 to 44 and 45 to 66 go to the columns at x 2, 27 and 54.
  EXPECT_EQ(LastShot(3, 3),
            " OZ101          < JO65    OZ123          < JO65      OZ145          < JO65\n");
  EXPECT_EQ(LastShot(24, 24),
            " OZ122          < JO65    OZ144          < JO65      OZ166          < JO65\n");
  // The 67th station is never read, and with 66 matches no end mark is written.
  EXPECT_EQ(page.find("OZ167"), std::string::npos);
  EXPECT_EQ(page.find("/\\/\\"), std::string::npos);

  // 23 matches: the 23rd heads the second column, the end mark goes below it.
  records.resize(23);
  Database(records);
  keyboard.Idle(100);
  keyboard.Esc();
  FindQsos(s, true, "OZ*");
  // Match 24 maps to column (24-1)/22 = 1, x 27, window row 24-22+1 = 3, which is screen row 4.
  EXPECT_EQ(LastShot(3, 4),
            " OZ101          < JO65    OZ123          < JO65\n"
            " OZ102          < JO65    - /\\/\\/\\/\\/\\/\\/\\/\\/\\/\\ -\n");
}

TEST_F(FindInDatabaseTest, NothingWithoutAnOpenDatabase) {
  const platform::PageCells before = scr.page;
  // With no database open, FindQsos returns before it saves the screen or takes a shot.
  FindQsos(s, true, "OZ1ABC");
  EXPECT_EQ(scr.page, before);
  EXPECT_TRUE(terminal.shots.empty());
}

/// A keyboard on which ESC is pressed while the code polls it for the n-th time,
/// and pressed once more to leave the results.
struct EscAtPoll : platform::fake::FakeKeyboard {
  explicit EscAtPoll(int64_t n) : escAt(n) {}
  bool KeyAvailable() override {
    // Both ESCs are queued before this poll answers, so this very poll already sees the first one.
    if (++polls == escAt) {
      Esc();
      Esc();
    }
    return FakeKeyboard::KeyAvailable();
  }
  int64_t polls = 0;
  int64_t escAt;
};

TEST(FindInLargeDatabaseTest, EscStopsTheScanBeforeTheNextRecord) {
  testing::TempHome home("find_esc");
  EscAtPoll keyboard(150001);  // polled before each record: ESC comes after record 150000
  platform::fake::FakeSpeaker speaker;
  platform::fake::FakeClock clock;
  screen::testing::ShotTerminal terminal;
  screen::Screen scr{keyboard, speaker, clock, &terminal};
  scr.discardTypeAhead = false;
  platform::fake::FakeEnvironment environment;
  platform::fake::FakeDisk disk;
  RunContext run{scr, environment, disk};
  BandSession s{run};
  ASSERT_TRUE(s.callDatabase.Open(testing::BigDatabaseFile(home, 300000)));
  s.run.setup.FindWithoutAsking = true;
  s.run.setup.FindAnywhereInDatabase = true;

  FindQsos(s, true, "59 /P");

  ASSERT_FALSE(terminal.shots.empty());
  const std::string page = screen::testing::PageRows(terminal.shots.back(), 1, 25);
  // DL010000/P .. DL150000/P, and not DL150001/P, the record after the ESC.
  EXPECT_NE(page.find(" DL150000/P     < JO31AA\n - /\\/\\"), std::string::npos) << page;
  // Record 150001 would match, but it was never read.
  EXPECT_EQ(page.find("DL150001/P"), std::string::npos) << page;
  // Both ESCs were read: one stopped the scan and one left the results.
  EXPECT_EQ(keyboard.Pending(), 0u);
}

}  // namespace
}  // namespace logger
