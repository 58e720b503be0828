/*
 * Tests the pop-up helpers against page goldens written with UTF-8 box characters and turned into
 * code page 437 by Cp437. They cover OpenWindow's frame, title and shadow, DrawFrame clipping,
 * nested save and restore, ScrollRegion in both directions, the transmit indicator, ClearWorkArea
 * and WriteAtColoured.
 */
#include "screen/window.h"

#include "screen/screen_fixture.h"

namespace screen {
namespace {

using testing::Cp437;
using WindowTest = testing::ScreenFixture;

TEST_F(WindowTest, OpenWindowDrawsFrameTitleShadowAndLeavesTheInteriorAsWindow) {
  // A marked background shows that the shadow leaves characters alone.
  for (auto& cell : s.page) cell = {'.', 0x17};
  // fg 14 on bg 1 gives the interior attribute 0x1E; the frame covers columns 10 to 30 and rows 5
  // to 9.
  OpenWindow(s, 10, 5, 30, 9, 14, 1, "Title");
  EXPECT_EQ(
      Rows(4, 11),
      Cp437("................................................................................\n"
            ".........╔══ Title ══════════╗..................................................\n"
            ".........║                   ║..................................................\n"
            ".........║                   ║..................................................\n"
            ".........║                   ║..................................................\n"
            ".........╚═══════════════════╝..................................................\n"
            "................................................................................\n"
            "................................................................................\n"));
  // Shadow: the row below from x1+2 to x2+2, and two columns right of rows y1+1..y2+1.
  for (int y = 4; y <= 11; ++y) {
    for (int x = 8; x <= 34; ++x) {
      const bool frame = x >= 10 && x <= 30 && y >= 5 && y <= 9;
      const bool shadow =
          (y == 10 && x >= 12 && x <= 32) || (y >= 6 && y <= 10 && x >= 31 && x <= 32);
      // Frame cells take the new attribute and shadow cells take 8; every other cell keeps 0x17
      // and its dot.
      const uint8_t want = frame ? 0x1E : shadow ? 8 : 0x17;
      EXPECT_EQ(s.At(x, y).attr, want) << "at " << x << "," << y;
    }
  }
  // The interior 11..29 x 6..8 is left as the window.
  EXPECT_EQ(GetWindowState(s), (WindowState{0x1E, 11, 6, 29, 8}));
}

TEST_F(WindowTest, LongTitleIsCutToThirtyCharacters) {
  OpenWindow(s, 1, 1, 50, 4, 15, 0, std::string(40, 'T'));
  // The 40 T's are cut to 30, after three frame characters and a space.
  EXPECT_EQ(s.RowText(1).substr(0, 40), Cp437("╔══ " + std::string(30, 'T') + " ═════"));
}

TEST_F(WindowTest, DrawFrameFillingTheWindowDoesNotScrollAndKeepsTheAttribute) {
  s.Window(5, 3, 20, 6);
  s.TextColor(7);
  s.TextBackground(0);
  s.GotoXY(3, 2);
  s.Write("in");
  // The frame fills the 16 x 4 window exactly, and its bottom-right corner is written without
  // moving the cursor, so nothing scrolls; fg 11 on bg 4 makes 0x4B.
  DrawFrame(s, 1, 1, 16, 4, 1, 11, 4, "Hi");
  EXPECT_EQ(Rows(3, 6), Cp437("    ┌── Hi ────────┐\n"
                              "    │ in           │\n"
                              "    │              │\n"
                              "    └──────────────┘\n"));
  EXPECT_EQ(s.At(5, 3).attr, 0x4B);
  EXPECT_EQ(s.At(7, 4).attr, 0x07);  // the inside is untouched
  EXPECT_EQ(s.state.attr, 0x07);
  // A 3 x 3 double frame with no title overwrites only its own cells: the i at column 7 becomes an
  // edge, while the n and the older frame around it remain.
  DrawFrame(s, 1, 1, 3, 3, 2, 11, 4, "");
  EXPECT_EQ(Rows(3, 5), Cp437("    ╔═╗ Hi ────────┐\n"
                              "    ║ ║n           │\n"
                              "    ╚═╝            │\n"));
}

TEST_F(WindowTest, NestedSaveAndRestoreGiveBackPageAndWindowState) {
  s.Write("base");
  s.Window(2, 2, 40, 10);
  s.TextColor(3);
  const platform::PageCells original = s.page;
  const WindowState originalState = s.state;

  ScreenCopy outer = SaveScreen(s);
  // Each OpenWindow changes the window and attribute, which the matching restore must undo in
  // reverse order.
  OpenWindow(s, 5, 5, 30, 10, 0, 3, "Outer");
  const platform::PageCells withOuter = s.page;
  const WindowState outerState = s.state;

  ScreenCopy inner = SaveScreen(s);
  OpenWindow(s, 20, 8, 50, 12, 15, 4, "Inner");
  RestoreScreen(s, inner);
  EXPECT_EQ(s.page, withOuter);
  EXPECT_EQ(s.state, outerState);
  EXPECT_EQ(inner.page, nullptr);  // released

  RestoreScreen(s, outer);
  EXPECT_EQ(s.page, original);
  EXPECT_EQ(s.state, originalState);
  EXPECT_EQ(outer.page, nullptr);

  // A copy already released only puts the window state back.
  s.Write("after");
  const platform::PageCells now = s.page;
  RestoreScreen(s, outer);
  EXPECT_EQ(s.page, now);
}

TEST_F(WindowTest, ScrollRegionMovesRowsAndFillsTheVacatedOnes) {
  for (int y = 1; y <= 6; ++y) WriteAt(s, 1, y, std::string(8, static_cast<char>('A' + y - 1)));
  // Columns 2..5 of rows 2..5 move up one row and row 5 is blanked in fg 14 on bg 1; columns
  // outside the rectangle stay untouched.
  ScrollRegion(s, 2, 2, 5, 5, 14, 1, 1, kScrollUp);
  EXPECT_EQ(Rows(1, 6),
            "AAAAAAAA\n"
            "BCCCCBBB\n"
            "CDDDDCCC\n"
            "DEEEEDDD\n"
            "E    EEE\n"
            "FFFFFFFF\n");
  EXPECT_EQ(s.At(2, 5).attr, 0x1E);
  EXPECT_EQ(s.At(1, 5).attr, 7);
  // Moving two rows down, row 5 gets row 3 and row 4 gets row 2, while rows 2 and 3 are blanked in
  // 0x20.
  ScrollRegion(s, 2, 2, 5, 5, 0, 2, 2, kScrollDown);
  EXPECT_EQ(Rows(2, 5),
            "B    BBB\n"
            "C    CCC\n"
            "DCCCCDDD\n"
            "EDDDDEEE\n");
  EXPECT_EQ(s.At(3, 3).attr, 0x20);
  ScrollRegion(s, 2, 2, 5, 5, 0, 2, 0, kScrollUp);  // 0 lines blanks the rectangle
  EXPECT_EQ(Rows(2, 5), "B    BBB\nC    CCC\nD    DDD\nE    EEE\n");
}

TEST_F(WindowTest, TransmitIndicatorTouchesOnlyTheCharacters) {
  s.At(79, 1) = {'a', 0x4F};
  s.At(80, 1) = {'b', 0x4F};
  s.transmitting = true;
  ShowTransmitIndicator(s);
  EXPECT_EQ(s.At(79, 1), (platform::Cell{'T', 0x4F}));
  EXPECT_EQ(s.At(80, 1), (platform::Cell{'X', 0x4F}));
  s.transmitting = false;
  ShowTransmitIndicator(s);
  // Clearing the flag puts blanks in both cells and still keeps attribute 0x4F.
  EXPECT_EQ(s.RowText(1).substr(78), "  ");
  EXPECT_EQ(s.At(80, 1).attr, 0x4F);
}

TEST_F(WindowTest, ClearWorkAreaKeepsRowOneAndLeavesRowsTwoToTwentyFiveAsWindow) {
  for (int y = 1; y <= 25; ++y) WriteAt(s, 1, y, "x");
  s.Window(1, 1, 80, 25);
  s.TextColor(14);
  s.colours.ScreenBackground = 1;
  // Row 1 lies outside the work area and keeps its x; rows 2..25 are cleared in TextColor 14 on
  // ScreenBackground 1.
  ClearWorkArea(s);
  EXPECT_EQ(s.RowText(1)[0], 'x');
  EXPECT_EQ(s.Dump(), "x\n" + std::string(24, '\n'));
  EXPECT_EQ(s.At(1, 2).attr, 0x1E);
  EXPECT_EQ(s.At(80, 25).attr, 0x1E);
  EXPECT_EQ(GetWindowState(s), (WindowState{0x1E, 1, 2, 80, 25}));
}

TEST_F(WindowTest, WriteAtColouredKeepsTheTextAttribute) {
  s.Window(3, 3, 20, 5);
  s.TextColor(7);
  // Relative 2,2 in the window at 3,3 is absolute 4,4; fg 132 on bg 7 gives 0xF4.
  WriteAtColoured(s, 2, 2, 128 + 4, 7, "Warn");
  EXPECT_EQ(s.RowText(4).substr(3, 4), "Warn");
  EXPECT_EQ(s.At(4, 4).attr, 0xF4);  // blinking red on light grey
  EXPECT_EQ(s.state.attr, 0x07);
  // Relative column 3 is absolute column 5, so everything after the W is cleared up to the
  // window's right edge.
  ClearLineFrom(s, 3, 2);
  EXPECT_EQ(s.RowText(4).substr(3, 4), "W   ");
}

}  // namespace
}  // namespace screen
