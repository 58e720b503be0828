#include "logger/find/list_screen.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "core/model/recheck.h"
#include "logger/find/find_fixture.h"
#include "logger/views/main_screen.h"

namespace logger {
namespace {

struct ListScreenTest : testing::FindFixture {
  /// A small contest log with an exchange: new multipliers, a duplicate, an error QSO
  /// and a station without DXCC entity.
  void SmallLog() {
    s.defaults.OptionalExchangeType = "DOK";
    Log("OZ1ABC", 20240512, 1400, "JO65AA", "B36");
    Log("DL1ABC", 20240512, 1401, "JO31AA", "B36");
    Log("OZ9XYZ", 20240512, 1402, "JO65AB");
    Log("ERROR", 20240512, 1403, "");
    Log("DL1ABC", 20240512, 1404, "JO31AA", "F12");
    Log("XX1XX", 20240512, 1405, "JO40AA");
    s.log.Qso(4).QsoPoints = 0;
    s.log.Qso(1).Bearing = 330;
    s.log.Qso(2).Bearing = 245;
    core::RecheckBandLog(s.log, s.defaults, s.run.dxcc, s.log.QsoCount - 1);
  }

  /// The slot numbers of the QSO lines on rows 3..24 of a shot, blank-separated.
  std::string ShownSlots(size_t shot) const {
    std::string out;
    for (int row = 3; row <= 24; ++row) {
      const std::string line = Shot(shot, row, row);
      out += (line.size() > 38 ? line.substr(35, 3) : std::string("---")) + " ";
    }
    return out;
  }
  /// The slot numbers first..last as ShownSlots gives them.
  static std::string Slots(int first, int last) {
    std::string out;
    char number[8];
    for (int slot = first; slot <= last; ++slot) {
      std::snprintf(number, sizeof number, "%03d ", slot);
      out += number;
    }
    return out;
  }
};

TEST_F(ListScreenTest, FirstPageInQsoOrderWithTheMultiplierMarks) {
  SmallLog();
  MainScreenState display;
  s.mainScreen = &display;
  scr.GotoXY(1, 1);
  scr.Write("the entry screen");
  const platform::PageCells before = scr.page;
  keyboard.Esc();

  ShowLogInOrder(s);

  EXPECT_EQ(
      Shot(0, 1, 25),
      Golden("\n"
             " Date.... UTC. Callsign...... RST-S-No RST-R-No DOK    WWL..... Points QTF OWDQ\n"
             " 20240512 1400 OZ1ABC         59   001 59   001 B36    JO65AA       10 330 OWD\n"
             " 20240512 1401 DL1ABC         59   002 59   001 B36    JO31AA       10 245  WD\n"
             " 20240512 1402 OZ9XYZ         59   003 59   001        JO65AB       10   0\n"
             " 20240512 1403 ERROR          59   004 59   001                      0\n"
             " 20240512 1404 DL1ABC         59   005 59   001 F12    JO31AA        0   0\n"
             " 20240512 1405 XX1XX          59   006 59   001        JO40AA       10   0  W?\n" +
             std::string(16, '\n') +
             "Home       End       PageUp       PageDown       ▲       ▼          ESC-return\n"));
  EXPECT_EQ(scr.page, before);
  EXPECT_EQ(display.Clock.RememberedMinute, kClockForced);
  s.mainScreen = nullptr;
}

TEST_F(ListScreenTest, CallOrderWithoutErrorQsos) {
  SmallLog();
  keyboard.Esc();
  ShowLogByCall(s);
  // Each QSO once, in raw-callsign order (ties by QSO number).
  EXPECT_EQ(Shot(0, 2, 8),
            " Date.... UTC. Callsign...... RST-S-No RST-R-No DOK    WWL..... Points QTF OWDQ\n"
            " 20240512 1401 DL1ABC         59   002 59   001 B36    JO31AA       10 245  WD\n"
            " 20240512 1404 DL1ABC         59   005 59   001 F12    JO31AA        0   0\n"
            " 20240512 1400 OZ1ABC         59   001 59   001 B36    JO65AA       10 330 OWD\n"
            " 20240512 1402 OZ9XYZ         59   003 59   001        JO65AB       10   0\n"
            " 20240512 1405 XX1XX          59   006 59   001        JO40AA       10   0  W?\n"
            "\n");
  EXPECT_EQ(s.CallOrder, (std::vector<uint16_t>{4, 2, 5, 1, 3, 6}));
}

TEST_F(ListScreenTest, KeysMoveThroughTheLogAPageOrALineAtATime) {
  for (int i = 1; i <= 30; ++i) Log("OZ" + std::to_string(i) + "AA", 20240512, 1500, "JO65AA");
  namespace scan = platform::scan;
  for (char key : {scan::kDown, scan::kPgDn, scan::kEnd, scan::kUp, scan::kHome, scan::kPgUp})
    keyboard.PressScan(key);
  keyboard.PressChar('X');
  keyboard.Esc();

  ShowLogInOrder(s);

  ASSERT_EQ(terminal.shots.size(), 8u);
  EXPECT_EQ(ShownSlots(0), Slots(1, 22));
  EXPECT_EQ(ShownSlots(1), Slots(2, 23));  // Down: one line up, 23 drawn at the bottom
  EXPECT_EQ(ShownSlots(2), Slots(9, 30));  // PgDn short of a page: the last page
  EXPECT_EQ(ShownSlots(3), Slots(9, 30));  // End: already there
  EXPECT_EQ(ShownSlots(4), Slots(8, 29));  // Up: 8 drawn at the top
  EXPECT_EQ(ShownSlots(5), Slots(1, 22));  // Home
  EXPECT_EQ(ShownSlots(6), Slots(1, 22));  // PgUp at the top
  EXPECT_EQ(ShownSlots(7), Slots(1, 22));  // other keys do nothing
  EXPECT_EQ(Shot(4, 2, 2).substr(0, 15), " Date.... UTC. ");
}

TEST_F(ListScreenTest, ShortListsAndEmptyLogs) {
  const platform::PageCells before = scr.page;
  // Nothing logged: no list, no key read.
  keyboard.PressScan(platform::scan::kDown);
  ShowLogInOrder(s);
  ShowLogByCall(s);
  EXPECT_TRUE(terminal.shots.empty());
  EXPECT_EQ(scr.page, before);
  EXPECT_EQ(keyboard.Pending(), 1u);

  // A list shorter than a page does not move.
  Log("OZ1ABC", 20240512, 1400);
  Log("OZ2ABC", 20240512, 1401);
  keyboard.PressScan(platform::scan::kEnd);
  keyboard.Esc();
  ShowLogInOrder(s);
  ASSERT_EQ(terminal.shots.size(), 3u);
  std::string slots = "001 002 ";
  for (int row = 5; row <= 24; ++row) slots += "--- ";
  EXPECT_EQ(ShownSlots(2), slots);
}

}  // namespace
}  // namespace logger
