#include "logger/tools/delete_qso.h"

#include <string>
#include <vector>

#include "core/model/scoring.h"
#include "logger/tools/tools_fixture.h"
#include "text/text_helpers.h"

namespace logger {
namespace {

using testing::QsoLines;
using testing::ToolsTest;

struct DeleteQsoTest : ToolsTest {
  /// Alt+F7 as the operator answers it: the number, then the confirmation.
  bool Delete(const std::string& number, char answer) {
    w.Line(number);
    w.keyboard.PressChar(answer);
    return DeleteQso(s);
  }
};

TEST_F(DeleteQsoTest, TheQsoBecomesAnErrorQsoWithItsDateTimeAndSentNumber) {
  LogThree();
  ASSERT_EQ(s.OdxQso, 3);
  const std::vector<std::string> before = QsoLines(w.DataFile());

  EXPECT_TRUE(Delete("2", 'Y'));
  EXPECT_TRUE(AnyShotShows("QSO 002  SP6KBL"));
  const core::QsoRecord& q = s.log.Qso(2);
  EXPECT_EQ(q.Callsign, "ERROR");
  EXPECT_EQ(q.Status(), 'E');
  EXPECT_EQ(q.QsoPoints, 0);
  EXPECT_EQ(q.Date, 20240504);
  EXPECT_EQ(q.Time, 1412);
  EXPECT_EQ(core::SentSerial(s.log, 2), 2);
  EXPECT_EQ(core::SentSerial(s.log, 3), 3);
  // The score follows: SP and its square no longer count.
  EXPECT_EQ(s.log.DxccCount, 2);
  EXPECT_EQ(s.log.SquareCount, 2);
  core::CalcTotal(s.log, s.defaults, 3);
  EXPECT_EQ(s.log.TotalQsoPoints, s.log.Qso(1).QsoPoints + s.log.Qso(3).QsoPoints);
  // The file holds the ERROR QSO in its place, the others as they were.
  const std::vector<std::string> lines = QsoLines(w.DataFile());
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], before[0]);
  EXPECT_EQ(lines[1], "20240504;1412;ERROR;0;;2;;;;;0;0;0;0;;;;;E;0");
  EXPECT_EQ(lines[2], before[2]);
  EXPECT_FALSE(s.entry.Unsaved);

  // The ODX QSO deleted: the ODX moves to the longest one left.
  const int firstKm = s.log.Qso(1).Km;
  EXPECT_TRUE(Delete("3", 'Y'));
  EXPECT_EQ(s.OdxQso, 1);
  EXPECT_EQ(s.OdxKm, firstKm);
  // Deleting it again changes nothing.
  EXPECT_FALSE(Delete("3", 'Y'));
}

TEST_F(DeleteQsoTest, NoEscAndNoQsoChangeNothing) {
  w.keyboard.Esc();
  EXPECT_FALSE(DeleteQso(s));
  EXPECT_TRUE(AnyShotShows("No QSO is logged"));

  LogThree();
  const std::vector<std::string> before = QsoLines(w.DataFile());
  EXPECT_FALSE(Delete("2", 'N'));
  w.keyboard.Esc();  // at the number
  EXPECT_FALSE(DeleteQso(s));
  EXPECT_FALSE(Delete("9", 'Y'));  // no such QSO: nothing is asked
  EXPECT_EQ(s.log.Qso(2).Callsign, "SP6KBL");
  EXPECT_EQ(QsoLines(w.DataFile()), before);
}

TEST_F(DeleteQsoTest, AltF7InTheLoopRefreshesTheScore) {
  w.keyboard.SetHeld(std::nullopt);  // a terminal that sends Alt+F7 as one sequence
  w.Line("DL0GTH 59 59001 JO50VI");
  w.Line("SP6KBL 599 599012 JO81DF");
  w.Line("OE3KLU 57 55003 JN88EF");
  w.keyboard.Press({static_cast<char>(platform::scan::kAltF1 + 6), 0}, platform::kAltHeld);
  w.Line("3");
  w.keyboard.PressChar('Y');
  w.keyboard.Idle(2000);
  w.Leave();
  RunEntryLoop(s);
  ASSERT_EQ(s.log.Qso(3).Callsign, "ERROR");
  // The score header as the loop left it: three QSOs, the points of the first two.
  const int points = s.log.Qso(1).QsoPoints + s.log.Qso(2).QsoPoints;
  const std::string figures = screen::testing::PageRows(w.scr.page, 4, 4);
  EXPECT_EQ(figures.substr(4, 4), "   3");
  EXPECT_EQ(figures.substr(10, 10), text::PadNumber(points, ' ', 10, true)) << figures;
  EXPECT_EQ(figures.substr(31, 4), "   2");  // squares: JN88 gone
  EXPECT_EQ(figures.substr(38, 4), "   2");  // DXCCs: OE gone
  EXPECT_EQ(QsoLines(w.DataFile())[2], "20240504;1412;ERROR;0;;3;;;;;0;0;0;0;;;;;E;0");
}

}  // namespace
}  // namespace logger
