/*
 * Tests the console model of Screen: wrapping and scrolling at the window's end, window-relative
 * positioning, attribute bits, and the refresh that comes before a key read.
 */
#include "screen/screen.h"

#include <gtest/gtest.h>

#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_keyboard.h"
#include "platform/fake/fake_speaker.h"
#include "platform/fake/fake_terminal.h"

namespace screen {
namespace {

struct ScreenTest : ::testing::Test {
  platform::fake::FakeKeyboard keyboard;
  platform::fake::FakeSpeaker speaker;
  platform::fake::FakeClock clock;
  platform::fake::FakeTerminal terminal;
  Screen s{keyboard, speaker, clock, &terminal};
};

TEST_F(ScreenTest, WritingThePastLastCellOfTheWindowScrollsIt) {
  s.Window(10, 5, 12, 6);
  s.TextColor(14);
  s.TextBackground(1);
  s.ClrScr();
  // Window 10..12 x 5..6 holds six cells; writing F wraps from the last cell, so the window
  // scrolls up and DEF lands on row 5, leaving row 6 blank.
  s.Write("ABCDEF");  // fills both rows; the cursor wraps past the last cell
  EXPECT_EQ(s.RowText(5).substr(9, 3), "DEF");
  EXPECT_EQ(s.RowText(6).substr(9, 3), "   ");
  // TextColor(14) followed by TextBackground(1) combine to 0x1E.
  EXPECT_EQ(s.At(10, 5).attr, 0x1E);
  EXPECT_EQ(s.At(9, 5).ch, ' ');  // outside the window: untouched
  EXPECT_EQ(s.At(9, 5).attr, 7);
}

TEST_F(ScreenTest, GotoIsRelativeToTheWindowAndClrEolStopsAtItsEdge) {
  s.Window(5, 3, 20, 10);
  s.GotoXY(2, 2);
  EXPECT_EQ(s.cursorX, 6);
  EXPECT_EQ(s.cursorY, 4);
  s.Write("XYZ");
  s.GotoXY(2, 2);
  s.ClrEol();
  EXPECT_EQ(s.RowText(4).substr(4, 17), std::string(17, ' '));
  // Relative column 17 maps to absolute column 21, past the right edge at 20.
  s.GotoXY(17, 1);  // outside the window: the cursor stays
  EXPECT_EQ(s.cursorX, 6);
}

TEST_F(ScreenTest, BlinkingForegroundKeepsBackground) {
  s.TextBackground(7);
  s.TextColor(128 + 4);
  // Background 7 gives 0x77; foreground 132 keeps the 0x70 bits and adds colour 4 with the blink
  // bit, giving 0xF4.
  EXPECT_EQ(s.state.attr, 0xF4);
}

TEST_F(ScreenTest, ReadKeyPairShowsThePageBeforeWaiting) {
  keyboard.PressScan(platform::scan::kF10);
  s.Write("Hi");
  auto key = ReadKeyPair(s);
  EXPECT_EQ(key, (platform::KeyPair{platform::scan::kF10, 0}));
  EXPECT_EQ(terminal.shown[0].ch, 'H');
  // The scripted keyboard has no keys left, so the second read throws.
  EXPECT_THROW(ReadKeyPair(s), platform::fake::KeysExhausted);
}

}  // namespace
}  // namespace screen
