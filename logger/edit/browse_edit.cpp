/*
 * Offers two ways into editing a logged QSO: asking for its number, or moving a highlighted bar
 * over the log window. The browse first shows the last QSOs with ShowLogView. It then keeps a
 * screen::Selection (current slot, bottom slot of the page, cursor row) that MoveSelection updates
 * from each extended key. When MoveSelection sets redraw the whole page is drawn again; otherwise
 * only the old and new lines are rewritten. Enter hands the current slot to EditQso and then
 * RefreshScore, and setup.StayInBrowseAfterEdit decides whether the loop goes on. On leaving, the
 * earlier log view and the cursor state are put back.
 */
#include "logger/edit/browse_edit.h"

#include <algorithm>
#include <string>

#include "core/model/field_text.h"
#include "core/model/qso_line.h"
#include "logger/edit/edit_qso.h"
#include "logger/entry/score_refresh.h"
#include "logger/start/ask_qso_number.h"
#include "logger/views/log_view.h"
#include "screen/keys.h"
#include "screen/list_navigation.h"
#include "screen/window.h"
#include "text/text_helpers.h"

namespace logger {
namespace {

constexpr int kFirstRow = 9;  ///< the log window's first row in the main window
// The page holds nine QSO rows, window rows 9 to 17.
constexpr int kPageRows = 9;
// Each line is cut or padded to 76 columns and written from column 3.
constexpr int kLineWidth = 76;

/// A QSO as the browse shows it: its list line with the time as "hh.mm".
std::string BrowseLine(const BandSession& s, int slot) {
  std::string line = core::FormatQsoLine(s.log, slot, s.defaults, false, core::QsoLineMarks{});
  // The four time digits at index 9 are replaced by the dotted form, which is one character
  // longer: "1412" becomes "14.12". The substr below cuts the line back to 76 columns.
  line.replace(9, 4, core::FormatTime(s.log.Qso(slot).Time, true));
  return text::PadText(line.substr(0, kLineWidth), ' ', kLineWidth, false);
}

// A selected line is written in the bar's two colours; any other line is written without them.
void DrawLine(BandSession& s, int slot, int row, bool selected) {
  screen::Screen& scr = s.run.screen;
  if (selected) {
    screen::WriteAtColoured(scr, 3, row, scr.colours.MenuText, scr.colours.DialogText,
                            BrowseLine(s, slot));
  } else {
    screen::WriteAt(scr, 3, row, BrowseLine(s, slot));
  }
}

/// The QSOs of the page that ends with sel.bottom, the selected one in the bar.
void DrawPage(BandSession& s, const screen::Selection& sel) {
  // The page ends at sel.bottom and reaches nine slots back, but never before slot 1. Bottom 12
  // draws slots 4..12 on rows 9..17; bottom 3 draws slots 1..3 on rows 9..11.
  const int first = std::max(1, sel.bottom - kPageRows + 1);
  for (int slot = first, row = kFirstRow; slot <= sel.bottom; ++slot, ++row) {
    DrawLine(s, slot, row, slot == sel.current);
  }
}

}  // namespace

void SelectEditQso(BandSession& s) {
  // A result of 0 means no QSO was chosen; then nothing is edited and the score is not refreshed.
  const int b = AskQsoNumber(s.run.screen, s.log, "Select edit QSO");
  if (b == 0) return;
  EditQso(s, false, b);
  RefreshScore(s, true);
}

void BrowseEditQso(BandSession& s) {
  // QsoCount counts the empty slot of the next QSO, so n is the number of logged QSOs.
  const int n = s.log.QsoCount - 1;
  if (n < 1) return;
  // With a single QSO there is nothing to choose, so the bar is skipped and that QSO is edited at
  // once.
  if (n == 1) {
    EditQso(s, false, 1);
    RefreshScore(s, true);
    return;
  }
  screen::Screen& scr = s.run.screen;
  // The cursor state is remembered so it can be restored at the end; the bar is drawn with the
  // cursor hidden.
  const bool cursorWasOn = scr.cursorVisible;
  screen::CursorOff(scr);
  scr.Window(1, 2, 80, 24);
  ShowLogView(s, LogViewKind::kLastQsos);
  screen::Selection sel;
  sel.current = sel.bottom = n;
  // The last QSO sits on the bar. With fewer than nine QSOs it is on row n+8: for n = 3 that is
  // window row 11, which is screen row 12 under the window set above. Otherwise it is on the
  // bottom row, 17.
  sel.cursorRow = n < kPageRows ? n + kFirstRow - 1 : kFirstRow + kPageRows - 1;
  // ShowLogView has already drawn the other lines, so only the last one is drawn again,
  // highlighted.
  DrawLine(s, n, sel.cursorRow, true);
  bool refreshed = false;
  for (;;) {
    const platform::KeyPair key = screen::ReadKeyPair(scr);
    // Esc ends the browse without a further score refresh.
    if (key.ch == 27) break;
    if (key.ch == 13) {
      EditQso(s, false, sel.current);
      if (!s.run.setup.StayInBrowseAfterEdit) {
        RefreshScore(s, true);
        refreshed = true;
        break;
      }
      // When the browse stays open, the score is refreshed with false and the page is drawn again,
      // so the bar shows the edited values.
      RefreshScore(s, false);
      DrawPage(s, sel);
      continue;
    }
    // Other character keys are ignored; only extended keys (ch 0) move the bar.
    if (key.ch != 0) continue;
    // The old slot and row are kept so that line can be redrawn without the bar.
    const int before = sel.current;
    const int beforeRow = sel.cursorRow;
    screen::MoveSelection(key.scan, n, kFirstRow, kPageRows, sel);
    if (sel.redraw) {
      DrawPage(s, sel);
    } else if (sel.current != before) {
      DrawLine(s, before, beforeRow, false);
      DrawLine(s, sel.current, sel.cursorRow, true);
    }
  }
  // The earlier view comes back, and with it the last QSOs at the end.
  if (!refreshed || s.entry.LogView != LogViewKind::kLastQsos) ShowLogView(s, s.entry.LogView);
  // The cursor is turned back on only if it was visible before; it is never hidden here.
  if (cursorWasOn) screen::CursorOn(scr);
}

}  // namespace logger
