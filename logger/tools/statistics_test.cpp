#include "logger/tools/statistics.h"

#include <string>

#include "logger/tools/tools_fixture.h"

namespace logger {
namespace {

using testing::ToolsTest;

struct StatisticsTest : ToolsTest {
  /// Puts a QSO straight into the next slot of the log.
  void Put(int32_t date, int time, const char* call, int km, char status = 'V') {
    core::QsoRecord& q = s.log.Qso(++s.log.QsoCount);
    q.Date = date;
    q.Time = static_cast<int16_t>(time);
    q.SetCallsign(call);
    q.Km = static_cast<int16_t>(km);
    q.QsoPoints = km;
    q.SetStatus(status);
  }
  /// Shows the statistics of kind and gives the window as it waited for Esc.
  std::string Shown(char kind) {
    s.log.QsoCount = static_cast<uint16_t>(s.log.QsoCount + 1);  // the QSO being typed
    w.keyboard.Esc();
    ShowStatistics(s, kind);
    s.log.QsoCount = static_cast<uint16_t>(s.log.QsoCount - 1);
    return LastShot(3, 22);
  }
};

TEST_F(StatisticsTest, TheWindowForASmallLog) {
  Put(20240504, 1205, "DL0GTH", 310);
  Put(20240504, 1340, "SP6KBL", 177);
  Put(20240504, 1401, "ERROR", 0, 'E');
  Put(20240504, 1410, "OE3KLU", 255);
  s.OdxKm = 310;
  s.OdxQso = 1;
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
  // Kinds I and D show the same figures under their own titles.
  EXPECT_NE(Shown('I').find("Statistics I"), std::string::npos);
  EXPECT_NE(Shown('D').find("Statistics D"), std::string::npos);
}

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
