/*
 * Tests the statistics window of the entry screen by filling the log directly and reading back the
 * page captured while the window waited for a key. Put writes a QSO into the next log slot, with
 * its points equal to its distance. Shown raises the QSO count by one around the ShowStatistics
 * call, queues Esc so that the call returns, and gives rows 3..22 of the last captured page. The
 * tests cover the summary window, the paged detailed figures of kind 'I', the square map of kind
 * 'D', and the hourly table reaching back over midnight and a month's end.
 */
#include "logger/tools/statistics.h"

#include <string>

#include "logger/tools/tools_fixture.h"

namespace logger {
namespace {

using testing::ToolsTest;

struct StatisticsTest : ToolsTest {
  /// Puts a QSO straight into the next slot of the log.
  void Put(int32_t date, int time, const char* call, int km, char status = 'V') {
    // The count is raised before the slot is taken, so the first Put fills slot 1 and Qso(1) in
    // the tests is the first QSO put.
    core::QsoRecord& q = s.log.Qso(++s.log.QsoCount);
    q.Date = date;
    q.Time = static_cast<int16_t>(time);
    q.SetCallsign(call);
    q.Km = static_cast<int16_t>(km);
    // Points equal the distance, so the sums checked below are the distances added: 310 + 177 + 0
    // + 255 = 742.
    q.QsoPoints = km;
    // A status other than 'V', such as the 'E' used below, keeps a QSO out of the valid count and
    // the hourly table, though the summary still counts it among the QSOs.
    q.SetStatus(status);
  }
  /// Shows the statistics of kind and gives the window as it waited for Esc.
  std::string Shown(char kind) {
    // With four QSOs put, the window shows "QSOs 4" while the count is five, so it leaves the
    // raised last slot out; the count is lowered again after the call.
    s.log.QsoCount = static_cast<uint16_t>(s.log.QsoCount + 1);  // the QSO being typed
    // Esc must be queued before the call, because ShowStatistics waits for a key and only returns
    // once Esc is read.
    w.keyboard.Esc();
    ShowStatistics(s, kind);
    s.log.QsoCount = static_cast<uint16_t>(s.log.QsoCount - 1);
    // Rows 3..22 hold the whole window, from its top border down to the blank row below it.
    return LastShot(3, 22);
  }
};

// The average includes the 'E' QSO with 0 points: 742 / 4 = 185.5. Only three of the four QSOs
// appear in the hourly table, one each at 12, 13 and 14; the 'E' QSO at 14:01 is not counted in
// 14:00.
TEST_F(StatisticsTest, TheWindowForASmallLog) {
  Put(20240504, 1205, "DL0GTH", 310);
  Put(20240504, 1340, "SP6KBL", 177);
  Put(20240504, 1401, "ERROR", 0, 'E');
  Put(20240504, 1410, "OE3KLU", 255);
  // The ODX line comes from the session's OdxKm and OdxQso rather than from the log, so both are
  // set by hand; QSO 1 is shown as "QSO 001".
  s.OdxKm = 310;
  s.OdxQso = 1;
  // Every window row starts after eleven blank columns.
  const std::string pad(11, ' ');
  EXPECT_EQ(Shown(' '),
            screen::testing::Cp437(
                pad + "╔══ Statistics ═════════════════════════════════════════╗\n" + pad +
                "║                                                       ║\n" + pad +
                "║  QSOs ............. 4                                 ║\n" + pad +
                "║  QSO points ....... 742                               ║\n" + pad +
                "║  Average points ... 185.5                             ║\n" + pad +
                "║  Total points ..... 742                               ║\n" + pad +
                "║  ODX .............. DL0GTH 310 km (QSO 001)           ║\n" + pad +
                "║                                                       ║\n" + pad +
                "║  QSOs per hour (UTC), last 12 hours:                  ║\n" + pad +
                "║                                                       ║\n" + pad +
                "║    03:00     0         09:00     0                    ║\n" + pad +
                "║    04:00     0         10:00     0                    ║\n" + pad +
                "║    05:00     0         11:00     0                    ║\n" + pad +
                "║    06:00     0         12:00     1                    ║\n" + pad +
                "║    07:00     0         13:00     1                    ║\n" + pad +
                "║    08:00     0         14:00     1                    ║\n" + pad +
                "║                                                       ║\n" + pad +
                "║  ESC-return                                           ║\n" + pad +
                "╚═══════════════════════════════════════════════════════╝\n" + "\n"));
}

// Kind 'I' fills more lines than fit in the window, so its figures are split over two pages.
TEST_F(StatisticsTest, KindIShowsTheDetailedFiguresInPages) {
  // Registers "DL" at the next entity index so that QSO 1 can refer to it. The valid QSOs that
  // have no entity are counted under "?": SP6KBL and OE3KLU give 2.
  s.run.dxcc.EntityNames[++s.run.dxcc.EntityCount] = "DL";
  const int16_t dl = static_cast<int16_t>(s.run.dxcc.EntityCount);
  Put(20240504, 1205, "DL0GTH", 310);
  s.log.Qso(1).Wwl = "JO50VI";
  s.log.Qso(1).Bearing = 290;
  s.log.Qso(1).Dxcc = dl;
  Put(20240504, 1340, "SP6KBL", 177);
  s.log.Qso(2).Wwl = "JO81DF";
  s.log.Qso(2).Bearing = 45;
  Put(20240504, 1401, "ERROR", 0, 'E');
  Put(20240504, 1410, "OE3KLU", 255);
  // The first page, then any key shows the second, and Esc leaves.
  s.log.QsoCount = static_cast<uint16_t>(s.log.QsoCount + 1);
  // The space turns to the second page, and the Esc queued after it leaves.
  w.keyboard.Type(" ");
  w.keyboard.Esc();
  ShowStatistics(s, 'I');
  // There are at least two captured pages: the first page waiting for the space and the second
  // waiting for Esc.
  ASSERT_GE(terminal.shots.size(), 2u);
  const std::string first =
      screen::testing::PageRows(terminal.shots[terminal.shots.size() - 2], 5, 18);
  const std::string second = LastShot(5, 18);
  const std::string pad(11, ' ');
  // Only hours that hold QSOs get a row. A large square is the first four characters of the
  // locator; OE3KLU has no locator, so there are 2 squares.
  EXPECT_EQ(first, screen::testing::Cp437(
                       pad + "║  Valid QSOs 3, QSO points 742                         ║\n" + pad +
                       "║                                                       ║\n" + pad +
                       "║  Hour (UTC)         QSOs  Points                      ║\n" + pad +
                       "║  2024-05-04 12:00      1     310                      ║\n" + pad +
                       "║  2024-05-04 13:00      1     177                      ║\n" + pad +
                       "║  2024-05-04 14:00      1     255                      ║\n" + pad +
                       "║                                                       ║\n" + pad +
                       "║  QSOs per DXCC entity                                 ║\n" + pad +
                       "║  ?        2   DL       1                              ║\n" + pad +
                       "║                                                       ║\n" + pad +
                       "║  QSOs per large square (2 squares)                    ║\n" + pad +
                       "║  JO50     1   JO81     1                              ║\n" + pad +
                       "║                                                       ║\n" + pad +
                       "║  QSOs per bearing sector                              ║\n"));
  // Bearings fall into twelve 30-degree sectors: 45 falls in 30-59 and 290 in 270-299. OE3KLU,
  // with 255 km but no locator, is not among the longest QSOs listed.
  EXPECT_EQ(second, screen::testing::Cp437(
                        pad + "║    0- 29    0       30- 59    1       60- 89    0     ║\n" + pad +
                        "║   90-119    0      120-149    0      150-179    0     ║\n" + pad +
                        "║  180-209    0      210-239    0      240-269    0     ║\n" + pad +
                        "║  270-299    1      300-329    0      330-359    0     ║\n" + pad +
                        "║                                                       ║\n" + pad +
                        "║  ODX and the longest QSOs                             ║\n" + pad +
                        "║   1. DL0GTH         JO50VI      310 km  QSO 001       ║\n" + pad +
                        "║   2. SP6KBL         JO81DF      177 km  QSO 002       ║\n" + pad +
                        "║                                                       ║\n" + pad +
                        "║                                                       ║\n" + pad +
                        "║                                                       ║\n" + pad +
                        "║                                                       ║\n" + pad +
                        "║                                                       ║\n" + pad +
                        "║                                                       ║\n"));
}

// The own locator JO70FD is marked '@' even though OK1XY was worked in JO70, the worked JO50 is
// marked '#', and JO60 between them is '.'. The header rows give the field's first letter and the
// square digits, and "O0" labels the row.
TEST_F(StatisticsTest, KindDShowsTheMapOfWorkedSquares) {
  s.defaults.OwnWWL = "JO70FD";
  Put(20240504, 1205, "DL0GTH", 310);
  s.log.Qso(1).Wwl = "JO50VI";
  Put(20240504, 1340, "OK1XY", 17);
  s.log.Qso(2).Wwl = "JO70AA";
  const std::string shown = Shown('D');
  EXPECT_NE(shown.find("Worked squares"), std::string::npos) << shown;
  EXPECT_NE(shown.find(screen::testing::Cp437(
                "║     J                                                 ║")),
            std::string::npos)
      << shown;
  EXPECT_NE(shown.find(screen::testing::Cp437(
                "║     567                                               ║")),
            std::string::npos)
      << shown;
  EXPECT_NE(shown.find(screen::testing::Cp437(
                "║  O0 #.@                                               ║")),
            std::string::npos)
      << shown;
}

// At 01:10 on 1 March the twelve hours run from 14:00 on 29 February to 01:00. The 13:00 QSO falls
// outside them, 23:59 counts in 23:00, 00:01 in 00:00, and 01:10 in 01:00.
TEST_F(StatisticsTest, TheHoursReachBackOverMidnightAndTheMonthsEnd) {
  w.clock.now = {2024, 3, 1, 1, 10, 0, 0};
  Put(20240229, 1300, "DL0GTH", 310);  // thirteen hours ago: not shown
  Put(20240229, 1400, "SP6KBL", 177);
  Put(20240229, 2359, "OE3KLU", 255);
  Put(20240301, 1, "OK1ABC", 100);
  Put(20240301, 110, "OK1ABD", 100);
  const std::string shown = Shown(' ');
  EXPECT_NE(shown.find("14:00     1         20:00     0"), std::string::npos) << shown;
  EXPECT_NE(shown.find("19:00     0         01:00     1"), std::string::npos) << shown;
  EXPECT_NE(shown.find("18:00     0         00:00     1"), std::string::npos) << shown;
  EXPECT_NE(shown.find("17:00     0         23:00     1"), std::string::npos) << shown;
}

}  // namespace
}  // namespace logger
