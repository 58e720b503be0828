/*
 * Draws the entry screen's score area and, on request, the log window's current view: row 3 holds
 * the QSO count, points, multiplier counts and score, row 4 the per-QSO averages each with a trend
 * mark, and row 6 the longest QSO. RefreshScore recomputes the totals with CalcTotal, updates the
 * ODX from the newest QSO and draws in the frame colours. It then puts back the attribute that was
 * set before. ShowAverage keeps each average it draws in the entry state's ScoreTrends, so the
 * next redraw can compare against it.
 */
#include "logger/entry/score_refresh.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/model/qso_line.h"
#include "core/model/scoring.h"
#include "logger/entry/entry_colours.h"
#include "logger/views/main_screen.h"
#include "screen/window.h"
#include "text/text_helpers.h"

namespace logger {
namespace {

constexpr int kLastQsosShown = 9;
constexpr int kFirstLogRow = 9;  ///< first row of the log window's interior (main window)
constexpr size_t kOdxWidth = 38;
constexpr char kTrendUp = '\xC2';    // a T-piece pointing down: the average rose
constexpr char kTrendDown = '\xC1';  // pointing up: it fell or stayed

// Rounds to the nearest whole number before padding, so 12.5 points shows as 13.
std::string Figure(double value, int width) {
  return text::PadNumber(static_cast<int32_t>(std::llround(value)), ' ', width, true);
}

/// The ODX line: callsign, locator and distance of the longest QSO, with
/// the operator who worked it when there is room.
std::string OdxText(const BandSession& s) {
  const core::QsoRecord& qso = s.log.Qso(s.OdxQso);
  std::string text =
      qso.Callsign.str() + " in " + qso.Wwl.str() + " at " + text::NumberText(s.OdxKm) + " km";
  // Cut to 38 columns. Only text under 29 leaves room for the operator: it is padded to 35 minus
  // the call's length, so with a six-letter call it grows to 29, and " (call)" adds nine, filling
  // exactly 38.
  if (text.size() > kOdxWidth) text.resize(kOdxWidth);
  if (text.size() < 29) {
    // The stored operator index is clamped to the last operator slot, so it never indexes past
    // Operators.
    const size_t op =
        std::min<size_t>(static_cast<size_t>(qso.OperatorIndex()), core::kOperatorCount - 1);
    const std::string opCall = s.log.Operators[op].str();
    const int width = 35 - static_cast<int>(opCall.size());
    text = text::PadText(text, ' ', width, false) + " (" + opCall + ")";
  }
  return text;
}

void ShowAverage(BandSession& s, int column, size_t trend, double average, int width) {
  // ScoreTrends holds the average drawn last time. A rise shows the up mark, an equal or lower
  // value the down mark, and the new value replaces it for the next comparison.
  double& shown = s.entry.ScoreTrends[trend];
  const char mark = average > shown ? kTrendUp : kTrendDown;
  shown = average;
  screen::WriteAt(s.run.screen, column, 4, std::string(1, mark) + Figure(average, width));
}

}  // namespace

void ShowLastQsos(BandSession& s) {
  const int last = s.log.QsoCount - 1;
  // With 20 QSOs logged, the window shows QSOs 12..20 on rows 9..17. With fewer than nine, it
  // starts at QSO 1.
  const int first = std::max(1, last - kLastQsosShown + 1);
  core::QsoLineMarks noMarks;
  for (int slot = first, row = kFirstLogRow; slot <= last; ++slot, ++row) {
    screen::WriteAt(s.run.screen, 3, row,
                    core::FormatQsoLine(s.log, slot, s.defaults, false, noMarks));
  }
}

void RefreshScore(BandSession& s, bool withLogWindow) {
  screen::Screen& scr = s.run.screen;
  // QsoCount is the slot being entered, so n counts the logged QSOs.
  const int n = s.log.QsoCount - 1;

  if (withLogWindow) {
    switch (s.entry.LogView) {
      case LogViewKind::kLastQsos:
        ClearLogWindow(scr);
        ShowLastQsos(s);
        break;
      case LogViewKind::kSquares:
        ShowWorkedList(s.run.screen, s.log, s.run.dxcc, LogViewKind::kSquares, s.log.SquareCount);
        break;
      case LogViewKind::kDxccs:
        ShowWorkedList(s.run.screen, s.log, s.run.dxcc, LogViewKind::kDxccs, s.log.DxccCount);
        break;
      case LogViewKind::kExchanges:
        ShowWorkedList(s.run.screen, s.log, s.run.dxcc, LogViewKind::kExchanges,
                       s.log.ExchangeCount);
        break;
      default:
        break;
    }
  }

  const ColourPair score = EntryScreenColours(scr.colours).Frame;
  // Saved so that the frame colours set here last only for this redraw; it is restored at the end.
  const uint8_t attr = scr.state.attr;
  scr.TextColor(score.fg);
  scr.TextBackground(score.bg);
  // max keeps the count at zero when QsoCount is zero.
  core::CalcTotal(s.log, s.defaults, std::max(n, 0));

  // Only the newest QSO is compared, so OdxKm only grows here. The full re-check on storing sets
  // OdxKm and OdxQso directly.
  if (s.defaults.WWLUsed > 0 && n > 0) {
    if (s.log.Qso(n).Km > s.OdxKm) {
      s.OdxKm = static_cast<uint16_t>(s.log.Qso(n).Km);
      s.OdxQso = static_cast<uint16_t>(n);
    }
  }
  if (s.OdxKm > 0) {
    screen::WriteAt(scr, 5, 6, std::string(kOdxWidth, ' '));
    screen::WriteAt(scr, 5, 6, OdxText(s));
  }

  if (n > 0) {
    screen::WriteAt(scr, 5, 3, text::PadNumber(n, ' ', 4, true));
    screen::WriteAt(scr, 11, 3, Figure(s.log.TotalQsoPoints, 10));
    screen::WriteAt(scr, 23, 3, text::PadNumber(s.log.ExchangeMultiplierCount, ' ', 7, true));
    screen::WriteAt(scr, 32, 3, text::PadNumber(s.log.SquareCount, ' ', 4, true));
    screen::WriteAt(scr, 39, 3, text::PadNumber(s.log.DxccCount, ' ', 4, true));
    screen::WriteAt(scr, 46, 3, Figure(s.log.TotalScore, 12));
  }
  // Averages need at least two QSOs. Multiplier counts are shown per 100 QSOs: for example, 12
  // squares in 40 QSOs shows 30.
  if (n >= 2) {
    ShowAverage(s, 11, 0, s.log.TotalQsoPoints / n, 9);
    ShowAverage(s, 23, 1, 100.0 * s.log.ExchangeMultiplierCount / n, 6);
    ShowAverage(s, 32, 2, 100.0 * s.log.SquareCount / n, 3);
    ShowAverage(s, 38, 3, 100.0 * s.log.DxccCount / n, 4);
    ShowAverage(s, 46, 4, s.log.TotalScore / n, 11);
  }
  scr.state.attr = attr;
}

}  // namespace logger
