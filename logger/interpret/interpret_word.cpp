#include "logger/interpret/interpret_word.h"

#include <algorithm>

#include "core/model/calendar.h"
#include "core/model/exchange_kind.h"
#include "core/model/field_text.h"
#include "core/model/rst.h"
#include "logger/entry/entry_rows.h"
#include "logger/entry/log_saving.h"
#include "logger/entry/process_entry.h"
#include "logger/entry/score_refresh.h"
#include "logger/interpret/current_qso.h"
#include "logger/interpret/interpret_call.h"
#include "logger/interpret/interpret_locator.h"
#include "logger/interpret/interpret_report.h"
#include "logger/interpret/new_multipliers.h"
#include "logger/views/worked_list.h"
#include "screen/keys.h"
#include "screen/window.h"
#include "text/text_helpers.h"
#include "text/validation.h"

namespace logger {
namespace interpret {
namespace {

// The rules of the words that need no file of their own, each given the
// current QSO and a word that it takes.

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool AllDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit);
}

/// HH.MM, H.MM or .MM.
bool IsTimeForm(std::string_view word) {
  const size_t n = word.size();
  if (n < 3 || n > 5 || word[n - 3] != '.') return false;
  return word[n - 2] >= '0' && word[n - 2] <= '5' && IsDigit(word[n - 1]) &&
         (n == 3 || AllDigits(word.substr(0, n - 3)));
}

/// A time on a date may be logged: not after the clock on today's date or
/// later, and not before the last logged QSO.
bool TimeFits(BandSession& s, int32_t date, int time) {
  const core::QsoRecord* last = LastLogged(s);
  const bool future = date >= TodayUtc(s) && time > NowUtc(s);
  const bool beforeLast =
      last != nullptr && (date < last->Date || (date == last->Date && time < last->Time));
  return !future && !beforeLast;
}

void QslMarkWord(core::QsoRecord& q, BandSession& s, const std::string& restOfLine) {
  auto toggled = [](char mark) { return mark == 'Q' ? ' ' : 'Q'; };
  const bool lineEnds = text::TrimChars(" ", restOfLine).empty();
  if (LoggedCount(s) > 0 && lineEnds && IsBlankEntry(s)) {
    core::QsoRecord& last = s.log.Qso(s.log.QsoCount - 1);
    last.SetQslMark(toggled(last.QslMark()));
    if (s.entry.LogView == LogViewKind::kLastQsos) {
      ShowLastQsos(s);
    } else if (s.entry.LogView == LogViewKind::kCallCheck) {
      ClearLogWindow(s.run.screen);
    }
    s.entry.Unsaved = true;
    // A stored QSO changed: the file gets it at once, not only when the band is left.
    if (!s.entry.DataFileName.empty()) SaveWholeLog(s);
    return;
  }
  q.SetQslMark(toggled(q.QslMark()));
  Show(s, kQslColumn, kCurrentRow, std::string(1, q.QslMark()), 1);
  s.entry.Unsaved = true;
}

void ExchangeWord(core::QsoRecord& q, BandSession& s, const std::string& exchange) {
  core::BandLog& log = s.log;
  if (s.defaults.OptionalExchangeType.empty() ||
      core::FindExchange(log.ExchangeList, log.ExchangeKind, exchange,
                         s.defaults.InsertOptionalExchange) == 0) {
    screen::Beep(s.run.screen);
    return;
  }
  EntryState& e = s.entry;
  e.Previous.Exchange = q.OptionalExchange.str();
  Show(s, kExchangeColumn, kPreviousRow, e.Previous.Exchange, core::kExchangeWidth);
  q.OptionalExchange = exchange;
  Show(s, kExchangeColumn, kCurrentRow, q.OptionalExchange.view(), core::kExchangeWidth);
  e.ExchangeGiven = true;
  e.NewExchangeMark = static_cast<uint16_t>(CheckNewExchange(s, q.OptionalExchange.view()));
}

void DateWord(core::QsoRecord& q, BandSession& s, const std::string& word) {
  EntryState& e = s.entry;
  const core::QsoRecord* last = LastLogged(s);
  q.Date = std::stoi(word);
  e.DateTyped = true;
  // A date in the future, or one before the last logged QSO, is kept blinking until a
  // better one is typed.
  e.DateGiven = q.Date <= TodayUtc(s) && (last == nullptr || q.Date >= last->Date);
  if (e.DateGiven && s.log.QsoCount == 1 && s.run.setupComponent != nullptr)
    s.run.setupComponent->FirstQsoDated(q.Date);
  Show(s, kDateColumn, kCurrentRow, word, 8, !e.DateGiven);
  if (!e.DateGiven) return;
  if (e.TimeTyped) {
    // The typed time was checked against another date: checked again, it
    // stays, or blinks until a time that fits is typed.
    e.TimeGiven = TimeFits(s, q.Date, q.Time);
    Show(s, kTimeColumn, kCurrentRow, TimeText(q), 5, !e.TimeGiven);
  } else if (e.TimeGiven) {
    // The clock's time belongs to today: it must be typed for this date.
    e.TimeGiven = false;
    e.ClockStamped = false;
    Show(s, kTimeColumn, kCurrentRow, "", 5);
  }
}

void TimeWord(core::QsoRecord& q, BandSession& s, const std::string& word) {
  EntryState& e = s.entry;
  const core::QsoRecord* last = LastLogged(s);
  if (e.ClockStamped || !IsTimeForm(word)) {
    screen::Beep(s.run.screen);
    return;
  }
  std::string text = word;
  text.erase(text.size() - 3, 1);
  if (last != nullptr && text.size() < 4) {
    if (text.size() == 2) {
      // Minutes alone: the hour of the last logged QSO, on its date only.
      if (q.Date != last->Date) {
        screen::Beep(s.run.screen);
        return;
      }
      text = std::to_string(last->Time / 100) + text;
    }
    text.insert(0, 4 - std::min<size_t>(text.size(), 4), '0');
  }
  if (!text::ValidTimeText(text) || !AllDigits(text)) {
    screen::Beep(s.run.screen);
    return;
  }
  if (e.TimeGiven) {
    e.Previous.Time = TimeText(q);
    Show(s, kTimeColumn, kPreviousRow, e.Previous.Time, 5);
  }
  q.Time = static_cast<int16_t>(std::stoi(text));
  e.TimeTyped = true;
  // Without a date of its own the QSO takes the last logged QSO's date (the
  // first QSO of a log today's); the checks are made with the date that it will
  // have. A typed date, even a refused one, stays: the time is checked again
  // when the date is typed anew.
  const bool dateMissing = !e.DateGiven && !e.DateTyped;
  const int32_t date = !dateMissing ? q.Date : last != nullptr ? last->Date : TodayUtc(s);
  e.TimeGiven = TimeFits(s, date, q.Time);
  if (e.TimeGiven && dateMissing) {
    q.Date = date;
    e.DateGiven = true;
    if (s.log.QsoCount == 1 && s.run.setupComponent != nullptr)
      s.run.setupComponent->FirstQsoDated(date);
    Show(s, kDateColumn, kCurrentRow, std::to_string(q.Date), 8);
  }
  Show(s, kTimeColumn, kCurrentRow, TimeText(q), 5, !e.TimeGiven);
}

bool IsSerialWord(const BandSession& s, const std::string& word) {
  // A serial number is digits only: a letter in front would give it no value.
  return s.run.setup.PlainReportIsReceived && (word.size() == 3 || word.size() == 4) &&
         AllDigits(word);
}

void SerialWord(core::QsoRecord& q, BandSession& s, const std::string& word) {
  if (s.defaults.QSOUsed == 0 || word == "000" || word == "0000") {
    screen::Beep(s.run.screen);
    return;
  }
  EntryState& e = s.entry;
  e.Previous.Serial = SerialText(q.QsoNoReceived);
  Show(s, kSerialColumn, kPreviousRow, e.Previous.Serial, 4);
  q.QsoNoReceived = static_cast<int16_t>(std::stoi(word));
  Show(s, kSerialColumn, kCurrentRow, core::FormatSerial(q.QsoNoReceived, true), 4);
  e.SerialGiven = true;
}

}  // namespace
}  // namespace interpret

void InterpretWord(BandSession& s, const std::string& word, std::string& restOfLine) {
  using namespace interpret;
  if (word.empty()) return;
  if (word.size() > kMaxWordLength || s.log.QsoCount < 1 || s.log.QsoCount > core::kLastQsoSlot) {
    screen::Beep(s.run.screen);
    return;
  }
  core::QsoRecord& q = Current(s);
  if (word.size() == 1) {
    if (word[0] == 'Q') {
      QslMarkWord(q, s, restOfLine);
    } else {
      CallPartCharacter(q, s, word[0], restOfLine);
    }
    return;
  }
  if (word.back() == '.') {
    ExchangeWord(q, s, word.substr(0, word.size() - 1));
    return;
  }
  if (text::ValidDateText(word)) {
    DateWord(q, s, word);
    return;
  }
  if (word.find('.') != std::string::npos) {
    TimeWord(q, s, word);
    return;
  }
  if (IsSerialWord(s, word)) {
    SerialWord(q, s, word);
    return;
  }
  if (LocatorWord(q, s, word) || ReportWord(q, s, word) || ReportSerialWord(q, s, word)) return;
  CallWord(q, s, word, restOfLine);
}

}  // namespace logger
