/*
 * Checks the fixed columns of QSO lines and list headers. Expected texts are compared by 1-based
 * column ranges through Cols, or as whole lines. The fixture's Add fills a slot with a set date,
 * time and callsign, and raises QsoCount so that the slot lies inside the log. Each test then
 * changes the defaults, marks or record fields that drive one group of columns.
 */
#include "core/model/qso_line.h"

#include <gtest/gtest.h>

namespace core {
namespace {

/// Columns a..b (1-based) of a line.
std::string Cols(const std::string& line, size_t a, size_t b) {
  // a and b are 1-based and inclusive, so Cols(line, 1, 14) is the first 14 characters.
  return line.substr(a - 1, b - a + 1);
}

class QsoLineTest : public ::testing::Test {
 protected:
  QsoRecord& Add(int slot, std::string_view call) {
    QsoRecord& q = log.Qso(slot);
    q.Date = 19930605;
    q.Time = 1412;
    q.SetCallsign(call);
    // This only raises QsoCount, so adding a lower slot after a higher one keeps the larger count.
    if (log.QsoCount <= slot) log.QsoCount = static_cast<uint16_t>(slot + 1);
    return q;
  }
  BandLog log;
  TestDefaults d;
};

TEST_F(QsoLineTest, ReportAndSlotColumns) {
  QsoRecord& q = Add(7, "N0CALL");
  q.RstSent = 590;
  q.RstReceived = 599;
  std::string line = FormatQsoLine(log, 7, d, false, {});
  EXPECT_EQ(Cols(line, 1, 14), "19930605 1412 ");
  EXPECT_EQ(Cols(line, 15, 29), "N0CALL         ");
  // RstSent 590 prints as "59". The zero tone digit marks a report without a tone.
  EXPECT_EQ(Cols(line, 30, 33), "59  ");
  EXPECT_EQ(Cols(line, 34, 38), " 007 ");
  EXPECT_EQ(Cols(line, 39, 42), "599 ");

  d.RSTUsed = 0;
  line = FormatQsoLine(log, 7, d, false, {});
  EXPECT_EQ(Cols(line, 30, 33), "    ");
  EXPECT_EQ(Cols(line, 34, 37), " 007");  // the slot number stays
  EXPECT_EQ(Cols(line, 39, 42), "    ");
}

TEST_F(QsoLineTest, SerialExchangeAndLocatorColumns) {
  QsoRecord& q = Add(1, "PA3ABC");
  q.QsoNoReceived = 42;
  q.OptionalExchange = "B22";
  q.Wwl = "JO22PD";
  d.QSOUsed = 1;
  d.OptionalExchangeType = "DOK";
  std::string line = FormatQsoLine(log, 1, d, false, {});
  // The received serial 42 prints as "042" in columns 44..46, after a blank in column 43.
  EXPECT_EQ(Cols(line, 43, 46), " 042");
  EXPECT_EQ(Cols(line, 47, 53), " B22   ");
  EXPECT_EQ(Cols(line, 54, 62), " JO22PD  ");

  d.QSOUsed = 0;
  d.OptionalExchangeType = "";
  d.WWLUsed = 0;
  line = FormatQsoLine(log, 1, d, false, {});
  // With serials, exchange and locators all off, columns 43..62 are blank. Later columns do not
  // move.
  EXPECT_EQ(Cols(line, 43, 62), std::string(20, ' '));
}

TEST_F(QsoLineTest, PointsAndBearingColumns) {
  QsoRecord& q = Add(2, "OK1ABC");
  q.QsoPoints = 1590;
  q.Bearing = 28;
  q.Wwl = "JN79";
  std::string line = FormatQsoLine(log, 2, d, false, {});
  // Columns 64..69 hold the points right-aligned in 6 characters, and columns 71..73 hold the
  // bearing in 3.
  EXPECT_EQ(Cols(line, 63, 74), "   1590  28 ");

  q.Wwl = "";  // no locator: blank bearing, points still shown
  line = FormatQsoLine(log, 2, d, false, {});
  EXPECT_EQ(Cols(line, 63, 74), "   1590     ");
  // With the marks off, only the QSL mark (column 75) follows the bearing.
  EXPECT_EQ(line.size(), 75u);  // QSL mark column only
}

TEST_F(QsoLineTest, MarkColumns) {
  QsoRecord& q = Add(3, "F5ABC");
  q.QsoPoints = 0;
  q.Dxcc = 0;
  struct Case {
    QsoLineMarks marks;
    int32_t points;
    int16_t dxcc;
    const char* columns;  // 75..78
  };
  // Each case sets points and Dxcc before formatting. Only columns 75 onwards are compared: the
  // three marks and the QSL mark, or just the QSL mark when show is false.
  const Case cases[] = {
      {{true, true, true, true}, 10, 5, "OWD "},
      {{false, false, false, true}, 10, 5, "    "},
      {{false, false, true, true}, 0, 0, "  D "},  // Dxcc 0 and no points: the flag
      {{false, false, false, true}, 0, 0, "    "},
      {{false, false, true, true}, 10, 0, "  ? "},  // Dxcc 0 with points: "?"
      {{true, true, true, false}, 10, 0, " "},      // no marks asked for
  };
  for (const Case& c : cases) {
    q.QsoPoints = c.points;
    q.Dxcc = c.dxcc;
    const std::string line = FormatQsoLine(log, 3, d, false, c.marks);
    EXPECT_EQ(line.substr(74), c.columns) << c.columns;
  }
  // A mark that CountQslMarks counts as other still prints as its own character.
  q.SetQslMark('\\');
  EXPECT_EQ(FormatQsoLine(log, 3, d, false, {}).substr(74), "\\");
}

TEST_F(QsoLineTest, FullLines) {
  QsoRecord& a = Add(7, "N0CALL");
  a.RstSent = 599;
  a.RstReceived = 579;
  a.QsoNoReceived = 45;
  a.Wwl = "JO55WM";
  a.QsoPoints = 123;
  a.Bearing = 245;
  a.Dxcc = 5;
  a.SetMode(kModeCw);
  a.SetOperatorIndex(1);
  log.Operators[1] = "DL1XYZ";

  // At slot 1234 the sent serial column shows 1234 in four digits.
  QsoRecord& b = Add(1234, "DL/PA3ABC/P");
  b.Date = 20050704;
  b.Time = 7;
  b.OptionalExchange = "B22";
  b.SetMode(kModeSsbCw);
  b.SetOperatorIndex(3);
  b.SetQslMark('Q');
  log.Operators[3] = "PA3XYZ";

  QsoRecord& c = Add(12, "G4ABC");
  c.RstSent = 590;
  c.RstReceived = 550;
  c.Wwl = "IO91";
  c.SetWwlConverted(true);
  // The converted flag is a bit in Flags and does not depend on the locator text. Replacing the
  // text with the full locator keeps the '*' in the wide line.
  c.Wwl = "IO91WM";
  c.QsoPoints = 922;
  c.Bearing = 298;
  c.Dxcc = 9;

  TestDefaults all;
  all.QSOUsed = 1;
  // This has no reports and an exchange type, so the report columns are blank and the exchange B22
  // is shown.
  TestDefaults exchange;
  exchange.RSTUsed = 0;
  exchange.OptionalExchangeType = "DOK";

  struct Case {
    int slot;
    const TestDefaults* defaults;
    bool wide;
    QsoLineMarks marks;
    const char* line;
  };
  // clang-format off
  const Case cases[] = {
      {7, &all, false, {false, true, true, true},
       "19930605 1412 N0CALL         599  007 579  045        JO55WM      123 245  WD "},
      {7, &all, true, {false, true, true, true},
       "19930605 1412 N0CALL         599  007 579  045 CW/CW          JO55WM       123 245  WD  DL1XYZ"},
      {1234, &exchange, false, {true, false, false, true},
       "20050704 0007 DL/PA3ABC/P        1234          B22                  0     O  Q"},
      {1234, &exchange, true, {true, false, false, true},
       "20050704 0007 DL/PA3ABC/P        1234          SSB/CW  B22                   0     O  Q PA3XYZ"},
      {12, &all, true, {}, 
       "19930605 1412 G4ABC          59   012 55                      IO91WM  *    922 298   "},
  };
  // clang-format on
  for (const Case& k : cases) {
    // The whole line is compared, so a shift in any column fails the case.
    EXPECT_EQ(FormatQsoLine(log, k.slot, *k.defaults, k.wide, k.marks), k.line)
        << k.slot << (k.wide ? " wide" : " narrow");
  }
}

TEST(LogHeaderTest, NarrowForms) {
  const LogHeaderOptions dok{.exchangeType = "DOK", .serialsUsed = true, .locatorsUsed = true};
  EXPECT_EQ(BuildLogHeader(dok),
            "Date.... UTC. Callsign...... RST-S-No RST-R-No DOK    WWL..... Points OWDQ REM");
  // The narrow header is 78 characters and fits within an 80-column screen.
  EXPECT_EQ(BuildLogHeader(dok).size(), 78u);
  // With everything off: "-No" is blanked twice, the exchange title is six blanks, WWL..... is
  // blanked, and the O and W mark titles become blanks.
  EXPECT_EQ(BuildLogHeader({}), "Date.... UTC. Callsign...... RST-S    RST-R" +
                                    std::string(20, ' ') + "Points   DQ REM");
  // A 6-character exchange title fills its column without padding. With locators off, WWL..... and
  // W are blank.
  EXPECT_EQ(BuildLogHeader({.exchangeType = "PREFIX", .serialsUsed = true}),
            "Date.... UTC. Callsign...... RST-S-No RST-R-No PREFIX          Points O DQ REM");
}

TEST(LogHeaderTest, WideForms) {
  EXPECT_EQ(BuildLogHeader({.exchangeType = "DOK",
                            .serialsUsed = true,
                            .locatorsUsed = true,
                            .wide = true,
                            .widePrintStart = "<",
                            .widePrintEnd = ">"}),
            "<Date.... UTC. Callsign...... RST-S-No RST-R-No Modes.. DOK    WWL.....* Points "
            "OWDQ OP.... REM>");
  const std::string header = BuildLogHeader({.serialsUsed = true, .wide = true});
  EXPECT_EQ(header, "Date.... UTC. Callsign...... RST-S-No RST-R-No Modes.." +
                        std::string(18, ' ') + "Points   DQ OP.... REM");
  // In the wide line, points are right-aligned in columns 73..78, so this title stands directly
  // over them.
  EXPECT_EQ(Cols(header, 73, 78), "Points");  // over the points of a wide line
}

}  // namespace
}  // namespace core
