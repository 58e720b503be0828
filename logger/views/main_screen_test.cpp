/*
 * Checks the whole entry screen from DrawMainScreen against character goldens for two contest
 * setups. It also checks the clock redraw, the furniture colours, the title text and the
 * mode-setting names. The goldens are written as they look and converted by Golden before
 * comparison with Dump. Their first line is empty because row 1 lies outside the main window and
 * nothing draws there. The title table shares one screen but builds a fresh session per case.
 */
#include "logger/views/main_screen.h"

#include "logger/views/main_screen_fixture.h"

namespace logger {
namespace {

using testing::Golden;

struct MainScreenTest : testing::MainScreenFixture {
  // Kept between draws within a test, holding the legend and clock minute DrawMainScreen sets.
  MainScreenState display;
};

TEST_F(MainScreenTest, ContestWithReportsSerialsExchangeAndLocators) {
  state.defaults.OwnCall = "DL1ABC";
  state.defaults.OwnOptionalExchange = "B36";
  state.defaults.OptionalExchangeType = "DOK";
  state.defaults.OwnWWL = "JO62QM";
  state.defaults.RSTUsed = 1;
  state.defaults.QSOUsed = 1;
  state.defaults.WWLUsed = 2;  // optional locators keep their column as well
  // Band 'C' appears as "144 MHz" in the band box.
  state.log.Band = 'C';
  state.log.Operators[3] = "DL2XYZ";
  // Slot 3 is current, so the title shows that slot's operator rather than slot 0.
  state.log.CurrentOperator = 3;
  // The clock subtracts the offset: 01.30 with 120 minutes wraps back to 23.30, shown at the end
  // of the QSO box's top line.
  state.run.setup.UtcOffsetMinutes = 120;
  clock.now.hour = 1;
  clock.now.minute = 30;

  DrawMainScreen(state, display);

  EXPECT_EQ(
      s.Dump(),
      Golden("\n"
             "╔══ DL1ABC B36 JO62QM (DL2XYZ) ═════════════════════════════╦══ QSO ═══════23.30\n"
             "║   QSOs  QSO-points     DOKs  WWLs  DXCCs   Total-points   ║                  ║\n"
             "║                                                           ║                  ║\n"
             "║   Avg:                                                    ║                  ║\n"
             "╠══ ODX ═════════════════════════════════════╦══ Band ══════╣                  ║\n"
             "║                                            ║   144 MHz    ║                  ║\n"
             "╚════════════════════════════════════════════╩══════════════╩══════════════════╝\n"
             "╔══ QSOs ══════════════════════════════════════════════════════════════════════╗\n"
             "║                                                                              ║\n"
             "║                                                                              ║\n"
             "║                                                                              ║\n"
             "║                                                                              ║\n"
             "║                                                                              ║\n"
             "║                                                                              ║\n"
             "║                                                                              ║\n"
             "║                                                                              ║\n"
             "║                                                                              ║\n"
             "╚══════════════════════════════════════════════════════════════════════════════╝\n"
             "  Date     UTC   Callsign       RST-S-No RST-R-No DOK    WWL      Points QTF Q\n"
             "\n"
             "\n"
             "\n"
             "\n"
             "F1-Help  2-Save  3-Clear 4-Show  5-DXCCs 6-Edit  7-Auto  8-Find  9-DOS   10-Exit\n"));
  // The entry loop draws into the main window, rows 2..24.
  EXPECT_EQ(s.state.x1, 1);
  EXPECT_EQ(s.state.y1, 2);
  EXPECT_EQ(s.state.x2, 80);
  EXPECT_EQ(s.state.y2, 24);
  // The forced draw recorded the minute it showed.
  EXPECT_EQ(display.Clock.RememberedMinute, 30);
  EXPECT_FALSE(display.Legend.Enabled[1]);  // no backup drive: no "Save"
}

TEST_F(MainScreenTest, ContestWithoutReportsSerialsOrLocators) {
  state.defaults.OwnCall = "OE3XYZ";
  state.defaults.OwnOptionalExchange = "B36";  // not shown: the contest has no exchange
  // An empty type also leaves the score label "OptExcs" in place of a padded type.
  state.defaults.OptionalExchangeType = "";
  state.defaults.RSTUsed = 0;
  state.defaults.QSOUsed = 0;
  // With all three unused, the heading keeps only the sent "No" and the title drops the locator.
  state.defaults.WWLUsed = 0;
  // Band 'K' appears as "10 GHz".
  state.log.Band = 'K';
  state.log.Operators[0] = "OE3XYZ";
  // 03.05 minus -300 minutes gives 08.05.
  state.run.setup.UtcOffsetMinutes = -300;
  // A backup directory enables Save, checked at the end.
  state.run.setup.BackupDirectory = "/media/backup";
  clock.now.hour = 3;
  clock.now.minute = 5;

  DrawMainScreen(state, display);

  EXPECT_EQ(
      s.Dump(),
      Golden("\n"
             "╔══ OE3XYZ (OE3XYZ) ════════════════════════════════════════╦══ QSO ═══════08.05\n"
             "║   QSOs  QSO-points  OptExcs  WWLs  DXCCs   Total-points   ║                  ║\n"
             "║                                                           ║                  ║\n"
             "║   Avg:                                                    ║                  ║\n"
             "╠══ ODX ═════════════════════════════════════╦══ Band ══════╣                  ║\n"
             "║                                            ║   10 GHz     ║                  ║\n"
             "╚════════════════════════════════════════════╩══════════════╩══════════════════╝\n"
             "╔══ QSOs ══════════════════════════════════════════════════════════════════════╗\n"
             "║                                                                              ║\n"
             "║                                                                              ║\n"
             "║                                                                              ║\n"
             "║                                                                              ║\n"
             "║                                                                              ║\n"
             "║                                                                              ║\n"
             "║                                                                              ║\n"
             "║                                                                              ║\n"
             "║                                                                              ║\n"
             "╚══════════════════════════════════════════════════════════════════════════════╝\n"
             "  Date     UTC   Callsign             No                          Points QTF Q\n"
             "\n"
             "\n"
             "\n"
             "\n"
             "F1-Help  2-Save  3-Clear 4-Show  5-DXCCs 6-Edit  7-Auto  8-Find  9-DOS   10-Exit\n"));
  EXPECT_TRUE(display.Legend.Enabled[1]);
}

TEST_F(MainScreenTest, DrawingTheScreenAgainRewritesTheClockInTheSameMinute) {
  clock.now.hour = 14;
  clock.now.minute = 7;
  DrawMainScreen(state, display);
  DrawMainScreen(state, display);  // a new band: the border was drawn over the clock
  // The second draw's frame covers the clock cells; forcing RememberedMinute makes UpdateClock
  // write 14.07 again though the minute has not changed.
  EXPECT_EQ(Cells(76, 80, 2), "14.07");
}

TEST_F(MainScreenTest, ColoursOfTheFurniture) {
  DrawMainScreen(state, display);
  const EntryColours c = EntryScreenColours(s.colours);
  EXPECT_EQ(s.At(1, 2).attr, c.Frame.Attr());
  EXPECT_EQ(s.At(61, 6).attr, c.Frame.Attr());   // a junction
  EXPECT_EQ(s.At(40, 12).attr, c.Frame.Attr());  // inside the log window
  EXPECT_EQ(s.At(3, 20).attr, c.Heading.Attr());
  // Column 1 of row 25 is the "F" of "F1", written after the row was blanked, so it carries the
  // label colour.
  EXPECT_EQ(s.At(1, 25).attr, c.KeyLabel.Attr());
}

// The own exchange shows only when both it and the type are non-empty. WWLUsed 2 keeps the locator
// like 1. The last case is cut to 30 characters in the middle of the operator.
TEST(MainTitleText, OwnCallExchangeLocatorAndOperator) {
  struct Case {
    const char* exchangeType;
    const char* ownExchange;
    int wwlUsed;
    const char* call;
    const char* want;
  } cases[] = {
      {"DOK", "B36", 1, "DL1ABC", "DL1ABC B36 JO62QM (DL1OP)"},
      {"", "B36", 1, "DL1ABC", "DL1ABC JO62QM (DL1OP)"},
      {"DOK", "", 1, "DL1ABC", "DL1ABC JO62QM (DL1OP)"},
      {"DOK", "B36", 0, "DL1ABC", "DL1ABC B36 (DL1OP)"},
      {"DOK", "B36XYZ", 2, "DL1ABC/P/MM", "DL1ABC/P/MM B36XYZ JO62QM (DL1"},  // cut to 30
  };
  // One screen on fake devices is shared; each case builds a new RunContext and BandSession so
  // settings do not carry over.
  platform::fake::FakeKeyboard keyboard;
  platform::fake::FakeSpeaker speaker;
  platform::fake::FakeClock clock;
  screen::Screen s(keyboard, speaker, clock);
  platform::fake::FakeEnvironment environment;
  platform::fake::FakeDisk disk;
  for (const Case& c : cases) {
    RunContext run(s, environment, disk);
    BandSession state(run);
    state.defaults.OptionalExchangeType = c.exchangeType;
    state.defaults.OwnOptionalExchange = c.ownExchange;
    state.defaults.WWLUsed = c.wwlUsed;
    state.defaults.OwnCall = c.call;
    state.defaults.OwnWWL = "JO62QM";
    // Slot 0 is filled because CurrentOperator keeps its default, which the expected titles show
    // picks slot 0.
    state.log.Operators[0] = "DL1OP";
    EXPECT_EQ(MainTitleText(state.defaults, state.log), c.want) << c.want;
  }
}

TEST(ModeSettingName, NamesOfTheModeSettings) {
  const struct {
    int code;
    const char* want;
  } cases[] = {{0, "None "},   {1, "2xSSB"},  {2, "2xCW "},  {3, "SsbCw"},  {4, "CwSsb"},
               {5, "2xAM "},   {6, "2xFM "},  {7, "RTTY "},  {8, "SSTV "},  {9, "2xATV"},
               {255, "Auto "}, {10, "keep "}, {-1, "keep "}, {128, "keep "}};
  // Codes 0..9 index the name table, 255 gives "Auto ", and 10, 128 and -1 all return the fallback
  // unchanged.
  for (const auto& c : cases) EXPECT_EQ(ModeSettingName(c.code, "keep "), c.want) << c.code;
}

}  // namespace
}  // namespace logger
