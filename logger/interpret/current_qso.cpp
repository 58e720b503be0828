/*
 * Gives the word rules the QSO being typed, which is slot QsoCount of the band log, so the logged
 * QSOs are slots 1 to QsoCount - 1. Show is the one writer to the entry rows: it cuts the text to
 * the field width and pads it, so a shorter value also blanks what stood there before.
 * ShowCurrentQso repaints the whole current row from the record and the entry flags.
 * TakeMissingDateTime and MakeErrorQso change several fields together and then repaint the ones
 * they touched.
 */
#include "logger/interpret/current_qso.h"

#include <algorithm>

#include "core/model/calendar.h"
#include "core/model/field_text.h"
#include "core/model/rst.h"
#include "logger/entry/entry_rows.h"
#include "screen/window.h"
#include "text/text_helpers.h"

namespace logger::interpret {

core::QsoRecord& Current(BandSession& s) { return s.log.Qso(s.log.QsoCount); }

// With QsoCount 1 (nothing logged) this gives 0; max keeps a QsoCount of 0 from giving -1.
int LoggedCount(const BandSession& s) { return std::max(0, s.log.QsoCount - 1); }

const core::QsoRecord* LastLogged(const BandSession& s) {
  // The last logged QSO is the slot just below the current one, e.g. slot 3 when QsoCount is 4.
  return LoggedCount(s) > 0 ? &s.log.Qso(s.log.QsoCount - 1) : nullptr;
}

int TodayUtc(BandSession& s) {
  return core::CurrentUtcDate(s.run.screen.clock, s.run.setup.UtcOffsetMinutes);
}

int NowUtc(BandSession& s) {
  return core::CurrentUtcTime(s.run.screen.clock, s.run.setup.UtcOffsetMinutes);
}

void Show(BandSession& s, int x, int row, std::string_view text, size_t width, bool blinking) {
  screen::Screen& scr = s.run.screen;
  const uint8_t attr = scr.state.attr;
  // Bit 0x80 of the attribute makes the text blink; the saved attribute is put back afterwards so
  // later writes do not blink.
  if (blinking) scr.state.attr = static_cast<uint8_t>(attr | 0x80);
  screen::WriteAt(scr, x, row,
                  text::PadText(text.substr(0, width), ' ', static_cast<int>(width), false));
  scr.state.attr = attr;
}

std::string TimeText(const core::QsoRecord& q) { return core::FormatTime(q.Time, true); }
std::string ReportText(int code) { return core::FormatRst(code, false); }
std::string SerialText(int number) { return core::FormatSerial(number, false); }

void ShowCurrentQso(const core::QsoRecord& q, BandSession& s) {
  const EntryState& e = s.entry;
  // Date and time stay blank until given, so whatever the record holds before that is not shown as
  // if it had been typed.
  Show(s, kDateColumn, kCurrentRow, e.DateGiven ? std::to_string(q.Date) : "", 8);
  Show(s, kTimeColumn, kCurrentRow, e.TimeGiven ? TimeText(q) : "", 5);
  Show(s, kCallColumn, kCurrentRow, q.Callsign.view(), core::kCallsignWidth);
  Show(s, kRstSentColumn, kCurrentRow, ReportText(q.RstSent), 3);
  Show(s, kRstReceivedColumn, kCurrentRow, ReportText(q.RstReceived), 3);
  if (s.defaults.QSOUsed == 1) {
    // The sent serial is not kept in the record but worked out from the log for slot QsoCount.
    Show(s, kSerialSentColumn, kCurrentRow,
         core::FormatSerial(core::SentSerial(s.log, s.log.QsoCount), true), 4);
    Show(s, kSerialColumn, kCurrentRow, core::FormatSerial(q.QsoNoReceived, true), 4);
  }
  // The exchange column is drawn only when the contest defines an optional exchange.
  if (!s.defaults.OptionalExchangeType.empty())
    Show(s, kExchangeColumn, kCurrentRow, q.OptionalExchange.view(), core::kExchangeWidth);
  Show(s, kWwlColumn, kCurrentRow, q.Wwl.view(), core::kWwlWidth);
}

void TakeMissingDateTime(core::QsoRecord& q, BandSession& s, bool fromClock) {
  EntryState& e = s.entry;
  const core::QsoRecord* last = LastLogged(s);
  // Copying from the last QSO needs one to exist; with nothing logged and fromClock false, nothing
  // is changed.
  if (!fromClock && last == nullptr) return;
  // A date or time the operator typed is never replaced; one that was refused
  // must be typed again.
  if (e.DateTyped || e.TimeTyped) return;
  // StampTime does the whole job when neither field is given; returning keeps date and time from
  // being set a second time here.
  if (fromClock && !e.DateGiven && !e.TimeGiven) {
    StampTime(s);
    return;
  }
  if (!e.DateGiven) {
    q.Date = fromClock ? TodayUtc(s) : last->Date;
    e.DateGiven = true;
    Show(s, kDateColumn, kCurrentRow, std::to_string(q.Date), 8);
  }
  if (!e.TimeGiven) {
    q.Time = static_cast<int16_t>(fromClock ? NowUtc(s) : last->Time);
    e.TimeGiven = true;
    // ClockStamped tells whether the time came from the clock; a time copied from the last QSO
    // leaves it false.
    e.ClockStamped = fromClock;
    Show(s, kTimeColumn, kCurrentRow, TimeText(q), 5);
  }
}

void MakeErrorQso(core::QsoRecord& q, BandSession& s) {
  EntryState& e = s.entry;
  q.SetCallsign(core::kErrorCall);
  q.Dxcc = 0;
  q.RawCallSpan = 0;
  q.RstSent = 0;
  q.RstReceived = 0;
  q.QsoNoReceived = 0;
  q.OptionalExchange.clear();
  q.Wwl.clear();
  q.Km = 0;
  q.Bearing = 0;
  q.SetQslMark(' ');
  q.SetStatus('E');
  q.SetRover(false);
  e.StoreAnyway = true;
  // The storing step takes a QSO only with a callsign given; an error QSO counts as one.
  e.CallGiven = true;
  // With CallValid false and CallParts emptied, single characters that edit callsign parts only
  // beep until a valid callsign is typed.
  e.CallValid = false;
  e.CallParts = {};
  ShowCurrentQso(q, s);
  // The km field is 10 wide from column 67, so it also blanks the bearing at columns 74 to 76.
  Show(s, kKmColumn, kCurrentRow, "", 10);
  Show(s, kQslColumn, kCurrentRow, "", 1);
}

}  // namespace logger::interpret
