/*
 * Tests the F5 view cycle and what each view puts in the log window. Walk presses F5 repeatedly
 * and records, per step, the view's letter, its title from the frame line and the F5 name, so a
 * whole cycle compares as one string. Other tests fill the log and worked counts directly and
 * check the first rows of each view. The last test checks that a main screen's legend keeps the
 * new F5 name.
 */
#include "logger/views/log_view.h"

#include <gtest/gtest.h>

#include "logger/interpret/interpret_fixture.h"
#include "logger/views/main_screen.h"

namespace logger {
namespace {

using testing::EntryFixture;

struct LogViewTest : EntryFixture {
  /// The views F5 walks through from "Q", with the title each shows and the name F5
  /// shows for the next one.
  std::string Walk(int steps) {
    std::string out;
    for (int i = 0; i < steps; ++i) {
      NextLogView(s);
      // Columns 5..22 hold the title and its fill; trailing spaces and fill bytes are stripped to
      // leave the title alone.
      std::string title = Row(8).substr(4, 18);
      title.erase(title.find_last_not_of(" \xCD") + 1);
      // The enum values print as the letters in the expected strings. Columns 36..40 of row 25 are
      // the F5 name after its dash at 35.
      out += std::string(1, static_cast<char>(s.entry.LogView)) + " " + title + " [" +
             scr.RowText(25).substr(35, 5) + "]\n";
    }
    return out;
  }
};

TEST_F(LogViewTest, EveryViewInTurn) {
  s.defaults.OptionalExchangeType = "DOK";
  s.run.setup.CallDatabaseInUse = true;
  EXPECT_EQ(Walk(6),
            "D DXCCs [WWLs ]\n"
            "W WWLs [OpExs]\n"
            "O DOKs [Match]\n"
            "C Match [File ]\n"
            "F File match [QSOs ]\n"
            "Q QSOs [DXCCs]\n");
}

TEST_F(LogViewTest, ViewsSkipWhatTheContestLacks) {
  // With no locators and the fixture's empty exchange type, D goes straight to Match. Without the
  // call database, Match returns to QSOs.
  s.defaults.WWLUsed = 0;
  EXPECT_EQ(Walk(3),
            "D DXCCs [Match]\n"
            "C Match [QSOs ]\n"
            "Q QSOs [DXCCs]\n");
}

TEST_F(LogViewTest, ViewsFillTheLogWindow) {
  Log("OZ1ABC", 20240512, 1400, "JO65AA");
  Log("DL1ABC", 20240512, 1401, "JO31AA");
  // The counts and new-item entries are set directly, so the lists show exactly two DXCCs and one
  // square.
  s.log.DxccCount = 2;
  s.log.NewDxccQsos[1] = 2;
  s.log.NewDxccQsos[2] = 1;
  s.log.SquareCount = 1;
  s.log.NewSquareQsos[1] = 1;
  ShowLogView(s, LogViewKind::kDxccs);
  EXPECT_EQ(Row(9).substr(3, 4), "DL  ");
  EXPECT_EQ(Row(10).substr(3, 4), "OZ  ");
  ShowLogView(s, LogViewKind::kSquares);
  EXPECT_EQ(Row(9).substr(3, 4), "JO65");
  // Only one square is counted, so the second row stays blank although both QSOs carry locators.
  EXPECT_EQ(Row(10).substr(3, 4), "    ");
  ShowLogView(s, LogViewKind::kLastQsos);
  EXPECT_NE(Row(9).find("OZ1ABC"), std::string::npos);
  EXPECT_NE(Row(10).find("DL1ABC"), std::string::npos);
  s.entry.LogView = LogViewKind::kCallCheck;
  // The partial call "DL1" in the entry line matches only the second QSO.
  s.entry.EntryLine = "59 DL1";
  ShowLogView(s, LogViewKind::kCallCheck);
  EXPECT_EQ(Row(9).substr(4, 6), "DL1ABC");
  EXPECT_EQ(Row(10).substr(4, 6), "      ");
}

TEST_F(LogViewTest, LegendKeepsTheNewName) {
  MainScreenState display;
  display.Legend = EntryKeyLegend(s.run.setup);
  s.mainScreen = &display;
  NextLogView(s);
  EXPECT_EQ(display.Legend.Names[4], "WWLs ");
  EXPECT_EQ(scr.RowText(25).substr(34, 6), "-WWLs ");
  // Cleared so the session keeps no pointer to the local display.
  s.mainScreen = nullptr;
}

}  // namespace
}  // namespace logger
