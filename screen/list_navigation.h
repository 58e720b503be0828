#pragma once
#include <cstdint>

namespace screen {

/// What the caller of ScrollView redraws.
enum class ViewAction : uint8_t {
  kNothing = 0,
  kRedrawPage = 1,
  kMovedUp = 2,    ///< the text moved up one line: draw the new bottom line
  kMovedDown = 3,  ///< the text moved down one line: draw the new top line
};

/// Moves the visible lines top..bottom of a read-only list of count lines
/// for the navigation key scan (Up, Down, PgUp, PgDn, Home, End).
ViewAction ScrollView(int pageRows, int count, char scan, int& top, int& bottom);

/// The selection bar of a list of count entries shown on screen rows
/// firstRow onward, pageRows at a time; entries bottom - pageRows + 1 ..
/// bottom are visible, cursorRow is the bar's row and current its entry.
/// redraw tells that the visible entries changed.
struct Selection {
  bool redraw = false;
  int cursorRow = 0;
  int bottom = 0;
  int current = 0;
};
void MoveSelection(char scan, int count, int firstRow, int pageRows, Selection& sel);

}  // namespace screen
