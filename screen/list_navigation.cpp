/*
 * Paging arithmetic for lists, with no drawing. ScrollView shifts a visible range top..bottom over
 * count lines and reports what the caller must redraw. MoveSelection moves a selection bar, its
 * entry and the page under it, and flags when the visible entries change. Both leave their state
 * alone for any key other than the six navigation keys.
 */
#include "screen/list_navigation.h"

#include <algorithm>

#include "platform/keyboard.h"

namespace screen {
namespace scan = platform::scan;

ViewAction ScrollView(int pageRows, int count, char key, int& top, int& bottom) {
  auto home = [&] {
    if (top < 2) return ViewAction::kNothing;
    top = 1;
    bottom = pageRows;
    return ViewAction::kRedrawPage;
  };
  auto end = [&] {
    if (bottom >= count) return ViewAction::kNothing;
    // The last full page: with 40 lines and 15 rows, the view becomes 26..40.
    top = count + 1 - pageRows;
    bottom = count;
    return ViewAction::kRedrawPage;
  };
  switch (key) {
    case scan::kUp:
      if (top < 2) return ViewAction::kNothing;
      --top;
      --bottom;
      return ViewAction::kMovedDown;
    case scan::kDown:
      if (bottom >= count) return ViewAction::kNothing;
      ++top;
      ++bottom;
      return ViewAction::kMovedUp;
    case scan::kPgUp:
      // Less than a page above the view goes to the top instead: top 11 with 15 rows gives 1..15,
      // while top 26 gives 11..25.
      if (pageRows >= top) return home();
      top -= pageRows;
      bottom -= pageRows;
      return ViewAction::kRedrawPage;
    case scan::kHome:
      return home();
    case scan::kPgDn:
      // A page that would reach or pass the end lands on the last full page: 16..30 in 40 lines
      // becomes 26..40.
      if (bottom + pageRows >= count) return end();
      top += pageRows;
      bottom += pageRows;
      return ViewAction::kRedrawPage;
    case scan::kEnd:
      return end();
    default:
      return ViewAction::kNothing;
  }
}

void MoveSelection(char key, int count, int firstRow, int pageRows, Selection& sel) {
  // Lists of zero or one entry return with sel untouched, redraw included.
  if (count <= 1) return;
  sel.redraw = false;
  // The screen row of the last visible entry: 4 entries from row 3 with 10 rows end on row 6.
  const int lastRow = count >= pageRows ? firstRow + pageRows - 1 : firstRow + count - 1;
  auto home = [&] {
    sel.current = 1;
    sel.cursorRow = firstRow;
    sel.bottom = count >= pageRows ? pageRows : count;
  };
  auto end = [&] {
    sel.current = sel.bottom = count;
    sel.cursorRow = lastRow;
  };
  switch (key) {
    case scan::kUp:
      if (sel.current < 2) break;
      --sel.current;
      if (--sel.cursorRow < firstRow) {
        sel.cursorRow = firstRow;
        --sel.bottom;
        sel.redraw = true;
      }
      break;
    case scan::kDown:
      if (sel.current >= count) break;
      ++sel.current;
      if (++sel.cursorRow > lastRow) {
        sel.cursorRow = lastRow;
        ++sel.bottom;
        sel.redraw = true;
      }
      break;
    case scan::kHome:
      if (sel.current < 2) break;
      sel.redraw = true;
      home();
      break;
    case scan::kPgUp:
      if (sel.current < 2) break;
      sel.redraw = true;
      if (pageRows >= count || pageRows >= sel.current) {
        home();
      } else {
        // Goes back a page, but never before the first full page, with the bar on the bottom row:
        // bottom 20 with 10 rows gives entry 10 on the last row.
        sel.bottom = std::max(sel.bottom - pageRows, pageRows);
        sel.current = sel.bottom;
        sel.cursorRow = lastRow;
      }
      break;
    case scan::kEnd:
      if (sel.current >= count) break;
      sel.redraw = true;
      end();
      break;
    case scan::kPgDn:
      if (sel.current >= count) break;
      sel.redraw = true;
      if (pageRows >= count || sel.current + pageRows > count) {
        end();
      } else {
        sel.cursorRow = firstRow;
        // When there is no room for a whole new page, the last page is shown with the bar on its
        // first entry: from entry 12 of 25 with 10 rows, the bar goes to entry 16 and bottom to
        // 25.
        if (sel.current + pageRows > count - pageRows) {
          sel.current = count - pageRows + 1;
          sel.bottom = count;
        } else {
          sel.bottom = std::min(sel.bottom + pageRows, count);
          sel.current = sel.bottom - pageRows + 1;
        }
      }
      break;
    default:
      break;
  }
}

}  // namespace screen
