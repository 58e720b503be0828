/*
 * Shows the logged QSOs full screen as a list that can be scrolled, either in QSO order or in
 * callsign order. ShowLogInOrder and ShowLogByCall build a QsoList of slot numbers and
 * new-multiplier marks, then hand it to BrowseList. BrowseList opens the frame with
 * OpenListScreen, draws the first page and reads keys until ESC. It then gives the saved page back
 * with CloseFullScreenView, which needs the same ScreenCopy that OpenListScreen returned.
 * ScrollView moves top and bottom and says whether to redraw the page or to scroll by one row and
 * draw just the line that comes into view.
 */
#include "logger/find/list_screen.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/files/data_file_writer.h"
#include "core/model/qso_line.h"
#include "logger/entry/entry_colours.h"
#include "logger/interpret/worked_before.h"
#include "logger/views/clock_display.h"
#include "logger/views/list_heading.h"
#include "logger/views/main_screen.h"
#include "screen/list_navigation.h"

namespace logger {
namespace {

constexpr char kEsc = 27;
/// Screen rows of the list lines: below the heading on row 2.
constexpr int kFirstListRow = 3;
// With kListRows at 22 this is 3 + 22 - 1 = 24, so the list fills screen rows 3..24.
constexpr int kLastListRow = kFirstListRow + kListRows - 1;
/// Column of the QSO lines, under the heading's leading blank.
constexpr int kLineColumn = 2;

/// The keys of the list, with the up and down arrows of code page 437.
constexpr std::string_view kListKeys =
    "Home       End       PageUp       PageDown       \x1E       \x1F          ESC";

/// The QSOs of a list in the order shown, with their multiplier marks.
struct QsoList {
  // QSO slot numbers in display order; list index i, counted from 1 as top and bottom are, is
  // slots[i - 1].
  std::vector<int> slots;
  // Indexed by slot number, not list position, so the marks stay with their QSO in either order.
  core::NewMultiplierMarks marks;
};

std::string ListLine(const BandSession& s, const QsoList& list, int index) {
  // Index 1 is slots[0].
  const int slot = list.slots[static_cast<size_t>(index - 1)];
  const auto at = static_cast<size_t>(slot);
  return core::FormatQsoLine(s.log, slot, s.defaults, false,
                             {.firstExchange = list.marks.exchange[at],
                              .firstSquare = list.marks.square[at],
                              .firstDxcc = list.marks.dxcc[at],
                              .show = true});
}

/// Writes entry index of the list on screen row `row`, over whatever the row held.
void DrawListLine(BandSession& s, const QsoList& list, int index, int row) {
  screen::Screen& scr = s.run.screen;
  screen::ClearLineFrom(scr, 1, row - 1);  // the main window starts on screen row 2
  screen::WriteAt(scr, kLineColumn, row - 1, ListLine(s, list, index));
}

void DrawListPage(BandSession& s, const QsoList& list, int top, int bottom) {
  for (int row = kFirstListRow; row <= kLastListRow; ++row) {
    // For example, with top 9, row 3 shows index 9 and row 24 shows index 30.
    const int index = top + row - kFirstListRow;
    // Rows past the last entry are cleared; two QSOs leave rows 5..24 blank.
    if (index <= bottom) {
      DrawListLine(s, list, index, row);
    } else {
      screen::ClearLineFrom(s.run.screen, 1, row - 1);
    }
  }
}

/// Shows the list a page at a time until ESC.
void BrowseList(BandSession& s, const QsoList& list) {
  screen::Screen& scr = s.run.screen;
  screen::ScreenCopy copy = OpenListScreen(s);
  const int count = static_cast<int>(list.slots.size());
  int top = 1;
  // For example, 2 QSOs give bottom 2 and 30 QSOs give bottom 22.
  int bottom = std::min(count, kListRows);
  DrawListPage(s, list, top, bottom);
  for (;;) {
    const platform::KeyPair key = screen::ReadKeyPair(scr);
    if (key.ch == kEsc) break;
    // Only extended keys, which come with character 0, carry the scan codes the navigation uses;
    // other characters are ignored.
    if (key.ch != 0) continue;
    // The current attribute is split into foreground (low four bits) and background (bits 4..6)
    // for ScrollRegion.
    const uint8_t attr = scr.state.attr;
    switch (screen::ScrollView(kListRows, count, key.scan, top, bottom)) {
      case screen::ViewAction::kNothing:
        break;
      case screen::ViewAction::kRedrawPage:
        DrawListPage(s, list, top, bottom);
        break;
      // The rows move up one line, as after Down, and only the new bottom entry is drawn, for
      // example slot 23 when 2..23 shows.
      case screen::ViewAction::kMovedUp:
        screen::ScrollRegion(scr, 1, kFirstListRow, 80, kLastListRow, attr & 0x0F,
                             (attr >> 4) & 0x07, 1, screen::kScrollUp);
        DrawListLine(s, list, bottom, kLastListRow);
        break;
      // The rows move down one line, as after Up, and only the new top entry is drawn on the first
      // list row.
      case screen::ViewAction::kMovedDown:
        screen::ScrollRegion(scr, 1, kFirstListRow, 80, kLastListRow, attr & 0x0F,
                             (attr >> 4) & 0x07, 1, screen::kScrollDown);
        DrawListLine(s, list, top, kFirstListRow);
        break;
    }
  }
  CloseFullScreenView(s, copy);
}

// QsoCount is one past the last logged slot, so slots 1..QsoCount-1 hold QSOs; max keeps an empty
// log at 0.
int LoggedCount(const BandSession& s) { return std::max(0, s.log.QsoCount - 1); }

}  // namespace

void WriteViewFooter(screen::Screen& s, std::string_view labels) {
  const EntryColours colours = EntryScreenColours(s.colours);
  // The bottom row is blanked across its full width first, so that labels shorter than the
  // previous footer leave nothing behind.
  PutOnPage(s, 1, platform::kRows, std::string(platform::kColumns, ' '), colours.Legend.Attr());
  PutOnPage(s, 1, platform::kRows, labels, colours.KeyLabel.Attr());
  // This starts right after the labels, so a label list ending in "ESC" reads as "ESC-" followed
  // by the word.
  PutOnPage(s, static_cast<int>(labels.size()) + 1, platform::kRows, "-" + s.texts.EscMenuWord,
            colours.Legend.Attr());
}

void ClearForQsoList(BandSession& s) {
  screen::Screen& scr = s.run.screen;
  scr.Window(1, 2, 80, 24);
  scr.TextColor(scr.colours.ScreenText);
  scr.TextBackground(scr.colours.ScreenBackground);
  scr.ClrScr();
  scr.GotoXY(1, 1);
  WriteQsoListHeading(s);
}

void WriteQsoListHeading(BandSession& s) {
  const core::TestDefaults& d = s.defaults;
  WriteListHeading(s.run.screen, d.RSTUsed, d.QSOUsed, d.WWLUsed, d.OptionalExchangeType.view(),
                   d.OptionalExchangeType.view());
}

screen::ScreenCopy OpenListScreen(BandSession& s) {
  // The screen is saved before the footer and the clear, so the restore gives back the page as it
  // was.
  screen::ScreenCopy copy = screen::SaveScreen(s.run.screen);
  WriteViewFooter(s.run.screen, kListKeys);
  ClearForQsoList(s);
  return copy;
}

void CloseFullScreenView(BandSession& s, screen::ScreenCopy& copy) {
  screen::RestoreScreen(s.run.screen, copy);
  // The saved page shows the minute of the moment it was saved.
  if (s.mainScreen != nullptr) s.mainScreen->Clock.RememberedMinute = kClockForced;
}

void ShowLogInOrder(BandSession& s) {
  const int n = LoggedCount(s);
  // With an empty log nothing is drawn and no key is read.
  if (n < 1) return;
  QsoList list;
  // The marks are worked out over all n QSOs in log order, including for the call-order list.
  list.marks = core::MarkNewMultipliers(s.log, s.defaults, n);
  for (int slot = 1; slot <= n; ++slot) list.slots.push_back(slot);
  BrowseList(s, list);
}

void ShowLogByCall(BandSession& s) {
  const int n = LoggedCount(s);
  if (n < 1) return;
  // CallOrder is rebuilt when its size no longer equals the logged count, for example after a new
  // QSO.
  if (s.CallOrder.size() != static_cast<size_t>(n)) BuildCallOrder(s, n);
  QsoList list;
  list.marks = core::MarkNewMultipliers(s.log, s.defaults, n);
  // This skips repeats of the previous slot and slots outside 1..n. Error QSOs are left out, so an
  // order of 4,2,5,1,3,6 with slot 4 as the error call lists 2,5,1,3,6.
  int previous = 0;
  for (const uint16_t slot : s.CallOrder) {
    if (slot == previous || slot < 1 || slot > n) continue;
    previous = slot;
    if (s.log.Qso(slot).Callsign == core::kErrorCall) continue;
    list.slots.push_back(slot);
  }
  BrowseList(s, list);
}

}  // namespace logger
