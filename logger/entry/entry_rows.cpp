#include "logger/entry/entry_rows.h"

#include "core/model/calendar.h"
#include "core/model/field_text.h"
#include "logger/entry/entry_colours.h"
#include "logger/entry/score_refresh.h"
#include "logger/interpret/new_multipliers.h"
#include "logger/views/main_screen.h"
#include "screen/keys.h"
#include "screen/window.h"
#include "text/text_helpers.h"

namespace logger {
namespace {

/// The entry rows are written in the colours of the screen around them.
void UseFrameColours(screen::Screen& scr) {
  const ColourPair frame = EntryScreenColours(scr.colours).Frame;
  scr.TextColor(frame.fg);
  scr.TextBackground(frame.bg);
}

/// Blanks a multiplier mark on the heading row, keeping its colour but not
/// its blinking.
void ClearMark(screen::Screen& scr, int column) {
  if (column < 1 || column > 80) return;
  platform::Cell& cell = scr.At(column, kHeadingRow + 1);
  cell.ch = ' ';
  cell.attr = static_cast<uint8_t>(cell.attr & 0x7F);
}

/// The given flags of a QSO that has nothing yet: what the test defaults do
/// not demand counts as given.
void ResetGivenFlags(BandSession& s) {
  EntryState& e = s.entry;
  const core::TestDefaults& d = s.defaults;
  e.DateGiven = false;
  e.TimeGiven = false;
  e.CallGiven = false;
  e.ClockStamped = false;
  e.DateTyped = false;
  e.TimeTyped = false;
  e.RstSentGiven = d.RSTUsed != 1;
  e.RstReceivedGiven = d.RSTUsed != 1;
  e.SerialGiven = d.QSOUsed != 1;
  e.ExchangeGiven = d.OptionalExchangeType.empty() || !d.InsertOptionalExchange;
  e.WwlGiven = d.WWLUsed != 1;
}

}  // namespace

void ShowPreviousValues(BandSession& s) {
  screen::Screen& scr = s.run.screen;
  const PreviousValues& p = s.entry.Previous;
  screen::ClearLineFrom(scr, 3, kPreviousRow);
  screen::WriteAt(scr, 12, kPreviousRow, p.Time);
  screen::WriteAt(scr, 18, kPreviousRow, p.Callsign);
  screen::WriteAt(scr, 33, kPreviousRow, p.RstSent);
  screen::WriteAt(scr, 42, kPreviousRow, p.RstReceived);
  screen::WriteAt(scr, 46, kPreviousRow, p.Serial);
  screen::WriteAt(scr, 51, kPreviousRow, p.Exchange);
  screen::WriteAt(scr, 58, kPreviousRow, p.Wwl);
}

void ClearEntry(BandSession& s) {
  screen::Screen& scr = s.run.screen;
  EntryState& e = s.entry;
  const int slot = s.log.QsoCount;
  core::QsoRecord& qso = s.log.Qso(slot);

  // The slot starts blank, dated like the last logged QSO. Nothing of an
  // abandoned QSO (its QSL mark, mode or rover flag) carries over.
  const int32_t date = slot > 1 ? s.log.Qso(slot - 1).Date : qso.Date;
  qso = core::QsoRecord{};
  qso.Date = date;
  qso.SetStatus('V');

  e.CallParts = {};
  e.CallValid = false;
  e.EntryLine.clear();
  e.EntryCursor = kFirstLineColumn;
  e.Previous = {};
  ResetGivenFlags(s);
  e.StoreAnyway = false;
  e.NewDxccMark = 0;
  e.NewSquareMark = 0;
  e.NewExchangeMark = 0;
  e.KmReal = 0;
  e.DbWwl1.clear();
  e.DbWwl2.clear();
  e.CallOrderPosition = 1;

  UseFrameColours(scr);
  screen::ClearLineFrom(scr, 3, kCurrentRow);
  screen::ClearLineFrom(scr, 3, kPreviousRow);
  ClearMark(scr, kDxccMarkColumn);
  ClearMark(scr, ExchangeMarkColumn(s));
  ClearMark(scr, kSquareMarkColumn);
  if (s.defaults.QSOUsed == 1 || s.defaults.QSOUsed == 2) {
    screen::WriteAt(scr, 37, kCurrentRow, core::FormatSerial(core::SentSerial(s.log, slot), true));
  }
  ShowBigNumber(scr, slot);

  if (e.LogView == LogViewKind::kCallCheck || e.LogView == LogViewKind::kCallDatabase) {
    ClearLogWindow(scr);
  } else if (s.run.setup.MatchWhileTyping) {
    // The match display may have covered the view while the callsign was typed.
    ClearLogWindow(scr);
    if (e.LogView == LogViewKind::kLastQsos) {
      ShowLastQsos(s);
    } else {
      const int count = e.LogView == LogViewKind::kSquares ? s.log.SquareCount
                        : e.LogView == LogViewKind::kDxccs ? s.log.DxccCount
                                                           : s.log.ExchangeCount;
      ShowWorkedList(s.run.screen, s.log, s.run.dxcc, e.LogView, count);
    }
  }
  screen::CursorOn(scr);
}

void StampTime(BandSession& s) {
  screen::Screen& scr = s.run.screen;
  const int slot = s.log.QsoCount;
  core::QsoRecord& qso = s.log.Qso(slot);
  // One reading of the clock, so that date and time agree across midnight.
  const platform::LocalTime now = scr.clock.Now();
  qso.Date = core::UtcDateOf(now, s.run.setup.UtcOffsetMinutes);
  if (slot == 1 && s.run.setupComponent != nullptr) s.run.setupComponent->FirstQsoDated(qso.Date);
  qso.Time = static_cast<int16_t>(core::UtcTimeOf(now, s.run.setup.UtcOffsetMinutes));
  screen::WriteAt(scr, 3, kCurrentRow, text::NumberText(qso.Date));
  screen::WriteAt(scr, 12, kCurrentRow, core::FormatTime(qso.Time, true));
  s.entry.DateGiven = true;
  s.entry.TimeGiven = true;
  s.entry.ClockStamped = true;
}

void StampTimeIfDue(BandSession& s) {
  if (!s.entry.TimeGiven && !s.entry.DateTyped && !s.entry.TimeTyped) StampTime(s);
}

}  // namespace logger
