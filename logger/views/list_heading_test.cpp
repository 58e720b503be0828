/*
 * Compares both headings with whole expected strings for mixes of used, optional and unused
 * report, serial and locator columns. It then checks that WriteListHeading writes at the window
 * cursor without starting a new line. Each case is a table row, and the failure message prints its
 * inputs so a failing row can be traced.
 */
#include "logger/views/list_heading.h"

#include "logger/views/main_screen_fixture.h"

namespace logger {
namespace {

TEST(EntryHeadingText, ColumnsOfUnusedExchangesAreBlanked) {
  const struct {
    int rst, qso, wwl;
    const char* type;
    const char* want;
  } cases[] = {
      {1, 1, 1, "DOK",
       "Date     UTC   Callsign       RST-S-No RST-R-No DOK    WWL      Points QTF Q"},
      // Optional (2) keeps a column just as used (1) does.
      {2, 2, 2, "DOK",
       "Date     UTC   Callsign       RST-S-No RST-R-No DOK    WWL      Points QTF Q"},
      // Nothing used: only the sent "No" (positions 37..38) stays of the exchange columns.
      {0, 0, 0, "DOK",
       "Date     UTC   Callsign             No          DOK             Points QTF Q"},
      {0, 1, 1, "", "Date     UTC   Callsign           S-No     R-No        WWL      Points QTF Q"},
      {1, 0, 1, "", "Date     UTC   Callsign       RST-S No RST-R           WWL      Points QTF Q"},
      {1, 1, 0, "LOC",
       "Date     UTC   Callsign       RST-S-No RST-R-No LOC             Points QTF Q"},
      {1, 1, 1, "ABCDEF",
       "Date     UTC   Callsign       RST-S-No RST-R-No ABCDEF WWL      Points QTF Q"},
  };
  // The reports-without-serials case shows the entry heading's "RST-S No": only the dash at 36
  // goes, while "RST-R" loses its whole "-No" (45..47).
  for (const auto& c : cases)
    EXPECT_EQ(EntryHeadingText(c.rst, c.qso, c.wwl, c.type), c.want)
        << c.rst << c.qso << c.wwl << c.type;
}

TEST(ListHeadingText, DottedHeadingWithTheMarksColumn) {
  const struct {
    int rst, qso, wwl;
    const char* type;
    const char* exchangeText;
    const char* want;
  } cases[] = {
      {1, 1, 1, "DOK", "X",
       " Date.... UTC. Callsign...... RST-S-No RST-R-No DOK    WWL..... Points QTF OWDQ"},
      {1, 1, 1, "", "",
       " Date.... UTC. Callsign...... RST-S-No RST-R-No        WWL..... Points QTF  WDQ"},
      {0, 1, 2, "DOK", "X",
       " Date.... UTC. Callsign......     S-No     R-No DOK    WWL..... Points QTF OWDQ"},
      {1, 0, 1, "DOK", "X",
       " Date.... UTC. Callsign...... RST-S    RST-R    DOK    WWL..... Points QTF OWDQ"},
      {0, 0, 0, "DOK", "X",
       " Date.... UTC. Callsign......                   DOK             Points QTF O DQ"},
  };
  // An empty exchangeText drops only the "O"; with every column unused the "W" goes as well,
  // giving "O DQ".
  for (const auto& c : cases)
    EXPECT_EQ(ListHeadingText(c.rst, c.qso, c.wwl, c.type, c.exchangeText), c.want)
        << c.rst << c.qso << c.wwl << c.type << c.exchangeText;
}

struct WriteListHeadingTest : testing::MainScreenFixture {};

TEST_F(WriteListHeadingTest, WritesAtTheCursorWithoutALineEnd) {
  // Window row 1 is screen row 2, which RowText(2) reads below.
  s.Window(1, 2, 80, 24);
  s.GotoXY(1, 1);
  WriteListHeading(s, 1, 1, 1, "DOK", "X");
  EXPECT_EQ(s.RowText(2),
            " Date.... UTC. Callsign...... RST-S-No RST-R-No DOK    WWL..... Points QTF OWDQ ");
  // The 79-character heading fills columns 1..79, so the cursor rests at column 80 of the same row
  // instead of moving down.
  EXPECT_EQ(s.cursorY, 2);
  EXPECT_EQ(s.cursorX, 80);
}

}  // namespace
}  // namespace logger
