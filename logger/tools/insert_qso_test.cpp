#include "logger/tools/insert_qso.h"

#include <string>
#include <vector>

#include "core/model/scoring.h"
#include "logger/tools/tools_fixture.h"

namespace logger {
namespace {

using testing::QsoLines;
using testing::ToolsTest;

struct InsertQsoTest : ToolsTest {
  /// Three QSOs without serial numbers, five minutes apart.
  void LogThreeWithoutSerials() {
    s.defaults.QSOUsed = 0;
    Log({"DL0GTH 59 59R JO50VI", "SP6KBL 599 599R JO81DF", "OE3KLU 57 55R JN88EF"});
    ASSERT_EQ(s.log.QsoCount, 4);
    for (int slot = 1; slot <= 3; ++slot) {
      s.log.Qso(slot).Time = static_cast<int16_t>(1400 + 5 * slot);
    }
  }
  /// Shift+F7 with the line typed but not entered, before QSO number.
  bool Insert(const std::string& line, const std::string& number) {
    s.entry.EntryLine = line;
    w.Line(number);
    return InsertQso(s);
  }
};

TEST_F(InsertQsoTest, LaterQsosMoveUpAndTheFileHoldsTheNewOrder) {
  LogThreeWithoutSerials();
  const int serial2 = core::SentSerial(s.log, 2), serial3 = core::SentSerial(s.log, 3);
  EXPECT_TRUE(Insert("OK1ABC 59 57R JO60AA", "2"));

  ASSERT_EQ(s.log.QsoCount, 5);
  const char* calls[] = {"", "DL0GTH", "OK1ABC", "SP6KBL", "OE3KLU"};
  for (int slot = 1; slot <= 4; ++slot) EXPECT_EQ(s.log.Qso(slot).Callsign, calls[slot]) << slot;
  // Worked between QSOs 1 and 2: dated like QSO 1, the log stays in time order.
  const core::QsoRecord& q = s.log.Qso(2);
  EXPECT_EQ(q.Date, 20240504);
  EXPECT_EQ(q.Time, 1405);
  EXPECT_EQ(q.Status(), 'V');
  EXPECT_EQ(q.Km, 173);
  EXPECT_GT(q.QsoPoints, 0);
  // The QSOs that moved keep the serials they were logged with.
  EXPECT_EQ(core::SentSerial(s.log, 3), serial2);
  EXPECT_EQ(core::SentSerial(s.log, 4), serial3);
  // The counts and the worked-before order take the new QSO in.
  EXPECT_EQ(s.log.DxccCount, 4);
  EXPECT_EQ(s.log.SquareCount, 4);
  EXPECT_EQ(s.CallOrder, (std::vector<uint16_t>{1, 4, 2, 3}));  // DL0GTH OE3KLU OK1ABC SP6KBL
  core::CalcTotal(s.log, s.defaults, 4);
  int32_t sum = 0;
  for (int slot = 1; slot <= 4; ++slot) sum += s.log.Qso(slot).QsoPoints;
  EXPECT_EQ(s.log.TotalQsoPoints, sum);
  EXPECT_EQ(s.OdxQso, 4);

  const std::vector<std::string> lines = QsoLines(w.DataFile());
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[1].substr(0, 25), "20240504;1405;OK1ABC;1;59");
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(lines[static_cast<size_t>(i)].substr(14, 6), std::string(calls[i + 1])) << i;
  }
  EXPECT_FALSE(s.entry.Unsaved);
  // The entry starts anew on the slot after the last QSO.
  EXPECT_TRUE(s.entry.EntryLine.empty());
  EXPECT_FALSE(s.entry.CallGiven);
  EXPECT_TRUE(s.log.Qso(5).Callsign.empty());
}

TEST_F(InsertQsoTest, BeforeTheFirstQsoItTakesTheFirstQsosTime) {
  LogThreeWithoutSerials();
  EXPECT_TRUE(Insert("OK1ABC 59 57R JO60AA", "1"));
  EXPECT_EQ(s.log.Qso(1).Callsign, "OK1ABC");
  EXPECT_EQ(s.log.Qso(1).Time, 1405);
  EXPECT_EQ(s.log.Qso(2).Callsign, "DL0GTH");
  EXPECT_EQ(QsoLines(w.DataFile()).size(), 4u);
}

TEST_F(InsertQsoTest, RefusedCasesLeaveLogAndFileAlone) {
  LogThreeWithoutSerials();
  const std::vector<std::string> before = QsoLines(w.DataFile());
  const struct {
    int serials;
    const char* line;
    const char* message;
  } cases[] = {
      {0, "OK1ABC 59", "is not complete"},
      {0, "", "is not complete"},
      {1, "OK1ABC 59 57R JO60AA", "are exchanged"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    s.defaults.QSOUsed = static_cast<uint8_t>(c.serials);
    s.entry.EntryLine = c.line;
    w.keyboard.Esc();  // the message
    EXPECT_FALSE(InsertQso(s));
    EXPECT_TRUE(AnyShotShows(c.message));
    EXPECT_EQ(s.log.QsoCount, 4);
  }
  s.defaults.QSOUsed = 0;
  // Esc at the number.
  s.entry.EntryLine = "OK1ABC 59 57R JO60AA";
  w.keyboard.Esc();
  EXPECT_FALSE(InsertQso(s));
  EXPECT_EQ(s.log.QsoCount, 4);
  EXPECT_EQ(QsoLines(w.DataFile()), before);
}

TEST_F(InsertQsoTest, ShiftF7InTheLoopInsertsTheTypedLine) {
  s.defaults.QSOUsed = 0;
  w.keyboard.SetHeld(std::nullopt);  // a terminal that sends Shift+F7 as one sequence
  w.Line("DL0GTH 59 59R JO50VI");
  w.Line("SP6KBL 599 599R JO81DF");
  w.keyboard.Type("OK1ABC 59 57R JO60AA");
  w.keyboard.Press({static_cast<char>(platform::scan::kShiftF1 + 6), 0}, platform::kShiftHeld);
  w.Line("1");
  w.keyboard.Idle(2000);
  w.Leave();
  RunEntryLoop(s);
  ASSERT_EQ(s.log.QsoCount, 4);
  EXPECT_EQ(s.log.Qso(1).Callsign, "OK1ABC");
  EXPECT_EQ(s.log.Qso(2).Callsign, "DL0GTH");
  EXPECT_EQ(s.log.Qso(3).Callsign, "SP6KBL");
  EXPECT_EQ(screen::testing::PageRows(w.scr.page, 4, 4).substr(4, 4), "   3");
  EXPECT_EQ(QsoLines(w.DataFile()).size(), 3u);
}

}  // namespace
}  // namespace logger
