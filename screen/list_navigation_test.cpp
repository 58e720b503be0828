/*
 * Table tests for ScrollView and MoveSelection. Each case gives the key and the starting view or
 * selection, then the action and the positions expected. A final test covers lists shorter than a
 * page and lists of one entry.
 */
#include "screen/list_navigation.h"

#include <gtest/gtest.h>

#include "platform/keyboard.h"

namespace screen {
namespace {
namespace scan = platform::scan;

// Every case uses a 15-row page over 40 lines, so 26..40 is the last full page.
TEST(ScrollViewTest, MovesThePageAndSaysWhatToRedraw) {
  struct Case {
    int pageRows, count;
    char key;
    int top, bottom;
    ViewAction want;
    int wantTop, wantBottom;
  } cases[] = {
      {15, 40, scan::kDown, 1, 15, ViewAction::kMovedUp, 2, 16},
      {15, 40, scan::kDown, 26, 40, ViewAction::kNothing, 26, 40},
      {15, 40, scan::kUp, 2, 16, ViewAction::kMovedDown, 1, 15},
      {15, 40, scan::kUp, 1, 15, ViewAction::kNothing, 1, 15},
      {15, 40, scan::kPgDn, 1, 15, ViewAction::kRedrawPage, 16, 30},
      {15, 40, scan::kPgDn, 16, 30, ViewAction::kRedrawPage, 26, 40},  // as End
      {15, 40, scan::kPgDn, 26, 40, ViewAction::kNothing, 26, 40},
      {15, 40, scan::kPgUp, 26, 40, ViewAction::kRedrawPage, 11, 25},
      {15, 40, scan::kPgUp, 11, 25, ViewAction::kRedrawPage, 1, 15},  // as Home
      {15, 40, scan::kPgUp, 16, 30, ViewAction::kRedrawPage, 1, 15},
      {15, 40, scan::kHome, 1, 15, ViewAction::kNothing, 1, 15},
      {15, 40, scan::kHome, 7, 21, ViewAction::kRedrawPage, 1, 15},
      {15, 40, scan::kEnd, 7, 21, ViewAction::kRedrawPage, 26, 40},
      {15, 40, scan::kLeft, 7, 21, ViewAction::kNothing, 7, 21},
  };
  // Each case starts from fresh copies of top and bottom, since ScrollView changes them in place.
  for (const Case& c : cases) {
    int top = c.top, bottom = c.bottom;
    EXPECT_EQ(ScrollView(c.pageRows, c.count, c.key, top, bottom), c.want)
        << int(c.key) << " from " << c.top;
    EXPECT_EQ(top, c.wantTop) << int(c.key) << " from " << c.top;
    EXPECT_EQ(bottom, c.wantBottom) << int(c.key) << " from " << c.top;
  }
}

// With 6 lines and 15 rows, the view 1..6 already shows both ends, so every key, the paging ones
// included, finds nothing to do.
TEST(ScrollViewTest, AListShorterThanAPageNeverMoves) {
  for (char key : {scan::kUp, scan::kDown, scan::kPgUp, scan::kPgDn, scan::kHome, scan::kEnd}) {
    int top = 1, bottom = 6;
    EXPECT_EQ(ScrollView(15, 6, key, top, bottom), ViewAction::kNothing) << int(key);
    EXPECT_EQ(top, 1);
    EXPECT_EQ(bottom, 6);
  }
}

// Selections read {redraw, cursorRow, bottom, current}. A case that starts with redraw true and
// ends false shows that each call clears the flag.
TEST(MoveSelectionTest, MovesTheBarAndThePage) {
  // 25 entries, 10 rows from screen row 5 (rows 5..14).
  struct Case {
    char key;
    Selection from;
    Selection want;
  } cases[] = {
      {scan::kPgDn, {false, 5 + 7, 19, 12}, {true, 5, 25, 16}},
      {scan::kPgDn, {false, 5, 25, 16}, {true, 14, 25, 25}},  // acts as End
      {scan::kPgDn, {false, 5, 10, 1}, {true, 5, 20, 11}},
      {scan::kPgDn, {true, 14, 25, 25}, {false, 14, 25, 25}},
      {scan::kDown, {true, 8, 10, 4}, {false, 9, 10, 5}},
      {scan::kDown, {false, 14, 10, 10}, {true, 14, 11, 11}},
      {scan::kDown, {false, 14, 25, 25}, {false, 14, 25, 25}},
      {scan::kUp, {false, 5, 20, 11}, {true, 5, 19, 10}},
      {scan::kUp, {false, 6, 20, 12}, {false, 5, 20, 11}},
      {scan::kUp, {false, 5, 10, 1}, {false, 5, 10, 1}},
      {scan::kHome, {false, 9, 20, 15}, {true, 5, 10, 1}},
      {scan::kEnd, {false, 9, 20, 15}, {true, 14, 25, 25}},
      {scan::kPgUp, {false, 9, 20, 15}, {true, 14, 10, 10}},
      {scan::kPgUp, {false, 9, 25, 20}, {true, 14, 15, 15}},
      {scan::kPgUp, {false, 7, 12, 5}, {true, 5, 10, 1}},  // as Home
      {scan::kLeft, {true, 9, 20, 15}, {false, 9, 20, 15}},
  };
  // Trace of the first case, PgDn from entry 12: 12 + 10 does not pass 25 but does pass 15, so the
  // last page is shown with the bar on entry 16 at row 5.
  for (const Case& c : cases) {
    Selection sel = c.from;
    MoveSelection(c.key, 25, 5, 10, sel);
    EXPECT_EQ(sel.redraw, c.want.redraw) << int(c.key) << " at " << c.from.current;
    EXPECT_EQ(sel.cursorRow, c.want.cursorRow) << int(c.key) << " at " << c.from.current;
    EXPECT_EQ(sel.bottom, c.want.bottom) << int(c.key) << " at " << c.from.current;
    EXPECT_EQ(sel.current, c.want.current) << int(c.key) << " at " << c.from.current;
  }
}

// Four entries on ten rows: PgDn acts as End with the bar on row 3 + 4 - 1 = 6, and Home keeps
// bottom at the count, 4.
TEST(MoveSelectionTest, ShortListsEndOnTheirLastEntryAndSingleEntriesAreLeftAlone) {
  Selection sel{false, 3, 4, 1};
  MoveSelection(scan::kPgDn, 4, 3, 10, sel);  // fewer entries than rows
  EXPECT_EQ(sel.current, 4);
  EXPECT_EQ(sel.bottom, 4);
  EXPECT_EQ(sel.cursorRow, 6);
  MoveSelection(scan::kHome, 4, 3, 10, sel);
  EXPECT_EQ(sel.bottom, 4);
  EXPECT_EQ(sel.cursorRow, 3);
  // With one entry, the early return leaves even a true redraw flag as it was.
  Selection one{true, 3, 1, 1};
  MoveSelection(scan::kDown, 1, 3, 10, one);
  EXPECT_TRUE(one.redraw);  // not touched at all
}

}  // namespace
}  // namespace screen
