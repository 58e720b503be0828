/*
 * Fills the log window with one of six views and cycles through them on F5. ShowLogView clears the
 * window and writes the view's title on the frame line. It then hands the body to the live lookup,
 * the worked list or the last-QSO code, and names the view ViewAfter would pick next on the F5
 * legend cell. NextLogView stores that next view before showing it, so the stored view and the
 * shown one agree. The F5 name stays one step ahead.
 */
#include "logger/views/log_view.h"

#include <string>

#include "logger/entry/entry_colours.h"
#include "logger/entry/score_refresh.h"
#include "logger/interpret/live_lookup.h"
#include "logger/views/key_legend.h"
#include "logger/views/main_screen.h"
#include "logger/views/worked_list.h"
#include "screen/window.h"

namespace logger {
namespace {

constexpr int kF5 = 5;

std::string ViewTitle(const BandSession& s, LogViewKind view) {
  switch (view) {
    case LogViewKind::kCallCheck:
      return "Match";
    case LogViewKind::kDxccs:
      return "DXCCs";
    case LogViewKind::kCallDatabase:
      return "File match";
    case LogViewKind::kExchanges:
      // "DOK" gives "DOKs".
      return s.defaults.OptionalExchangeType.str() + "s";
    case LogViewKind::kLastQsos:
      return "QSOs";
    case LogViewKind::kSquares:
      return "WWLs";
  }
  // Reached only for a value outside the enum's cases.
  return "";
}

// The cycle is Q, D, W, O, C, F, back to Q. W needs WWLUsed > 0, O a non-empty exchange type and F
// the call database; a missing step passes on to the next, so without locators or exchange D goes
// straight to C.
LogViewKind ViewAfter(const BandSession& s, LogViewKind view) {
  switch (view) {
    case LogViewKind::kLastQsos:
      return LogViewKind::kDxccs;
    case LogViewKind::kDxccs:
      if (s.defaults.WWLUsed > 0) return LogViewKind::kSquares;
      // Without locators, D takes the same choice as W: exchange view or call check.
      [[fallthrough]];
    case LogViewKind::kSquares:
      return s.defaults.OptionalExchangeType.empty() ? LogViewKind::kCallCheck
                                                     : LogViewKind::kExchanges;
    case LogViewKind::kExchanges:
      return LogViewKind::kCallCheck;
    case LogViewKind::kCallCheck:
      return s.run.setup.CallDatabaseInUse ? LogViewKind::kCallDatabase : LogViewKind::kLastQsos;
    case LogViewKind::kCallDatabase:
      return LogViewKind::kLastQsos;
  }
  return LogViewKind::kLastQsos;
}

/// The name F5 shows for a view.
std::string KeyName(LogViewKind view) {
  switch (view) {
    case LogViewKind::kCallCheck:
      return "Match";
    case LogViewKind::kDxccs:
      return "DXCCs";
    case LogViewKind::kCallDatabase:
      return "File ";
    case LogViewKind::kExchanges:
      return "OpExs";
    case LogViewKind::kLastQsos:
      return "QSOs ";
    case LogViewKind::kSquares:
      return "WWLs ";
  }
  // Names are five wide so the direct write in NameF5 covers all of the previous name.
  return "     ";
}

// With a main screen the name is stored and the whole legend is redrawn, so the enabled flags
// still apply. Without one, only the five cells after F5's dash are written, in the enabled
// colour.
void NameF5(BandSession& s, const std::string& name) {
  if (s.mainScreen != nullptr) {
    // Kept in the legend, so that a later redraw of the bottom row shows it too.
    s.mainScreen->Legend.Names[kF5 - 1] = name;
    DrawKeyLegend(s.run.screen, s.mainScreen->Legend);
    return;
  }
  // LegendNameColumn(5) is 35, the dash, so the name starts at 36.
  PutOnPage(s.run.screen, LegendNameColumn(kF5) + 1, platform::kRows, name,
            EntryScreenColours(s.run.screen.colours).Legend.Attr());
}

}  // namespace

void ShowLogView(BandSession& s, LogViewKind view) {
  screen::Screen& scr = s.run.screen;
  ClearLogWindow(scr);
  const ColourPair frame = EntryScreenColours(scr.colours).Frame;
  // Row 8, column 5 is on the top frame line of the log window in DrawMainScreen's layout.
  screen::WriteAtColoured(scr, 5, 8, frame.fg, frame.bg,
                          ViewTitle(s, view) + " \xCD\xCD\xCD\xCD\xCD\xCD");
  switch (view) {
    case LogViewKind::kCallCheck:
    case LogViewKind::kCallDatabase:
      // LiveLookup gets no view argument, only the last QSO's index, which is -1 for an empty log,
      // and the entry line.
      LiveLookup(s, s.log.QsoCount - 1, s.entry.EntryLine);
      break;
    case LogViewKind::kDxccs:
      // The three worked lists share ShowWorkedList, each passing its own count.
      ShowWorkedList(s.run.screen, s.log, s.run.dxcc, view, s.log.DxccCount);
      break;
    case LogViewKind::kExchanges:
      ShowWorkedList(s.run.screen, s.log, s.run.dxcc, view, s.log.ExchangeCount);
      break;
    case LogViewKind::kSquares:
      ShowWorkedList(s.run.screen, s.log, s.run.dxcc, view, s.log.SquareCount);
      break;
    case LogViewKind::kLastQsos:
      ShowLastQsos(s);
      break;
  }
  // F5 is named after the view it would move to, not the one shown.
  NameF5(s, KeyName(ViewAfter(s, view)));
}

void NextLogView(BandSession& s) {
  // LogView is updated first so the stored view matches the one drawn.
  s.entry.LogView = ViewAfter(s, s.entry.LogView);
  ShowLogView(s, s.entry.LogView);
}

}  // namespace logger
