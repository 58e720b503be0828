/*
 * Draws the log window's list of worked multipliers, and blanks that window. ShowWorkedList picks
 * a column layout and a 1-based array of first-QSO slots by view kind. It then writes one cell per
 * entry, filling each nine-row column top to bottom before moving right. ClearLogWindow scrolls
 * the same interior blank in the frame colours and selects the main window again.
 */
#include "logger/views/worked_list.h"

#include <algorithm>
#include <string>

#include "core/geography/dxcc_database.h"
#include "logger/entry/entry_colours.h"
#include "screen/window.h"
#include "text/text_helpers.h"

namespace logger {
namespace {

constexpr int kFirstRow = 10;  // screen row of the first entry of a column
constexpr int kListRows = 9;

// Per view: the screen columns from one list column to the next, the screen column of the first
// one, and how many entries fit (15 columns of nine for 135, 11 of nine for 99).
struct ListLayout {
  int columnWidth;
  int firstColumn;
  int limit;
};

}  // namespace

void ClearLogWindow(screen::Screen& s) {
  const ColourPair c = EntryScreenColours(s.colours).Frame;
  screen::ScrollRegion(s, 3, kFirstRow, 78, kFirstRow + kListRows - 1, c.fg, c.bg, 0,
                       screen::kScrollUp);
  s.Window(1, 2, 80, 24);
}

void ShowWorkedList(screen::Screen& s, const core::BandLog& log, const core::DxccDatabase& dxcc,
                    LogViewKind kind, int count) {
  ListLayout layout{};
  const uint16_t* firsts = nullptr;  // QSO slots, indexed from 1
  int capacity = 0;
  switch (kind) {
    case LogViewKind::kDxccs:
      layout = {5, 4, 135};
      firsts = log.NewDxccQsos.data();
      // Element 0 is no slot, so an array of size n holds n - 1 entries.
      capacity = static_cast<int>(log.NewDxccQsos.size()) - 1;
      break;
    case LogViewKind::kSquares:
      layout = {5, 4, 135};
      firsts = log.NewSquareQsos.data();
      capacity = static_cast<int>(log.NewSquareQsos.size()) - 1;
      break;
    case LogViewKind::kExchanges:
      layout = {7, 3, 99};
      firsts = log.NewExchangeQsos.data();
      capacity = static_cast<int>(log.NewExchangeQsos.size()) - 1;
      break;
    default:
      return;
  }
  // The smallest of the three wins: asking for 140 squares shows 135.
  const int shown = std::min({count, layout.limit, capacity});
  const uint8_t attr = EntryScreenColours(s.colours).List.Attr();
  for (int k = 0; k < shown; ++k) {
    const int slot = firsts[k + 1];
    // A slot outside the log is skipped, and its cell keeps what it showed.
    if (slot < 0 || slot > core::kLastQsoSlot) continue;
    const core::QsoRecord& qso = log.Qso(slot);
    std::string text;
    if (kind == LogViewKind::kDxccs) {
      if (qso.Dxcc == 0) continue;  // the cell keeps what it showed
      text = text::PadText(core::DxccName(dxcc, qso.Dxcc), ' ', 4, false);
    } else if (kind == LogViewKind::kSquares) {
      text = qso.Wwl.str().substr(0, 4);
    } else {
      text = text::PadText(qso.OptionalExchange.view(), ' ', 6, false);
    }
    // Entry k (0-based) of the squares, say 134, lands in screen column 4 + (134 / 9) * 5 = 74,
    // row 10 + 134 % 9 = 18.
    PutOnPage(s, layout.firstColumn + (k / kListRows) * layout.columnWidth,
              kFirstRow + k % kListRows, text, attr);
  }
}

}  // namespace logger
