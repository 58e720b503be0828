/*
 * Tests the mode names and the on-screen question for a missing mode, using the screen fixture's
 * scripted keyboard and captured terminal. The fixture's slot 3 starts with mode 0 and status V,
 * which is exactly the case that asks. The tests check that a known mode, or an invalid QSO, draws
 * nothing. They also check that the answer is stored, and that the page, window state and cursor
 * come back unchanged. The last test reaches the question through the wide printer line.
 */
#include "core/model/mode_name.h"

#include <gtest/gtest.h>

#include "core/model/band_log.h"
#include "core/model/qso_line.h"
#include "screen/keys.h"
#include "screen/screen_fixture.h"

namespace core {
namespace {

using screen::testing::Cp437;

class ModeNameTest : public screen::testing::ScreenFixture {
 protected:
  // QsoCount is 4, so slot 3 lies inside the log. The flag word starts at 0, which gives status V
  // and mode 0.
  ModeNameTest() {
    QsoRecord& q = log.Qso(3);
    q.Date = 20050704;
    q.Time = 7;
    q.SetCallsign("DL/PA3ABC/P");
    q.RstSent = 599;
    q.RstReceived = 590;
    log.QsoCount = 4;
  }
  BandLog log;
};

TEST_F(ModeNameTest, NamesOfTheCodes) {
  EXPECT_EQ(ModeNameOf(0), "       ");
  EXPECT_EQ(ModeNameOf(2), "CW/CW  ");
  EXPECT_EQ(ModeNameOf(7), "2x RTTY");
  EXPECT_EQ(ModeNameOf(10), "       ");
  // Every name is seven characters wide. This keeps the columns of the wide QSO line fixed
  // whatever the mode.
  for (std::string_view name : kModeNames) EXPECT_EQ(name.size(), 7u);
}

TEST_F(ModeNameTest, KnownModeAsksNothing) {
  log.Qso(3).SetMode(kModeSsbCw);
  EXPECT_EQ(ModeName(log, 3, s), "SSB/CW ");
  log.Qso(3).SetMode(kModeNone);
  log.Qso(3).SetStatus('D');  // only valid QSOs are asked about
  EXPECT_EQ(ModeName(log, 3, s), "       ");
  // No captured frames means the question box was never drawn.
  EXPECT_TRUE(terminal.shots.empty());
}

TEST_F(ModeNameTest, MissingModeIsAskedForAndStored) {
  s.Write("entry screen");
  s.Window(2, 3, 70, 20);
  s.GotoXY(4, 5);
  screen::CursorOn(s);
  const platform::PageCells before = s.page;
  const screen::WindowState state = s.state;
  // The keys 0, x and Esc are all outside 1..9. The expected result of 4, with nothing left
  // pending, shows that these keys are read and dropped until the 4 arrives.
  keyboard.Type("0x");
  keyboard.Esc();
  keyboard.Type("4");
  EXPECT_EQ(ModeName(log, 3, s), "CW/SSB ");
  EXPECT_EQ(log.Qso(3).Mode(), kModeCwSsb);
  EXPECT_EQ(keyboard.Pending(), 0u);
  // RstReceived 590 is shown as 59 and Time 7 as 0007 in the box.
  EXPECT_EQ(ShotRows(3, 5, 20),
            Cp437("                  ╔══ QSO mode ════════════════════════════╗\n"
                  "                  ║                                        ║\n"
                  "                  ║  Mirvak cannot determin the mode of    ║\n"
                  "                  ║  this QSO, mode code=0. Please select  ║\n"
                  "                  ║  TX mode/RX mode.                      ║\n"
                  "                  ║                                        ║\n"
                  "                  ║  Date ........... > 20050704           ║\n"
                  "                  ║  Time ........... > 0007               ║\n"
                  "                  ║  Callsign ....... > DL/PA3ABC/P        ║\n"
                  "                  ║  RST sent ....... > 599                ║\n"
                  "                  ║  RST received ... > 59                 ║\n"
                  "                  ║                                        ║\n"
                  "                  ║  1-SSB 2-CW 3-SSB/CW 4-CW/SSB          ║\n"
                  "                  ║  5-AM  6-FM 7-RTTY   8-ATV    9-SSTV   ║\n"
                  "                  ║                                        ║\n"
                  "                  ╚════════════════════════════════════════╝\n"));
  // The screen cells, the window state, the cursor position and the cursor's visibility all match
  // what was saved before the question.
  EXPECT_EQ(s.page, before);
  EXPECT_EQ(s.state, state);
  EXPECT_EQ(s.WhereX(), 4);
  EXPECT_EQ(s.WhereY(), 5);
  EXPECT_TRUE(s.cursorVisible);
}

TEST_F(ModeNameTest, WideLineAsksForAMissingMode) {
  keyboard.Type("9");
  TestDefaults d;
  const std::string line = FormatWideQsoLine(log, 3, d, {}, s);
  // Columns 47..54 of the wide line hold a blank and the 7-character mode name. The name is filled
  // in from the answer given during formatting.
  EXPECT_EQ(line.substr(46, 8), " 2x SSTV");
  EXPECT_EQ(log.Qso(3).Mode(), kModeSstv);
}

}  // namespace
}  // namespace core
