#include "logger/tools/insert_qso.h"

#include <string>

#include "core/geography/derived_exchange.h"
#include "core/geography/locator.h"
#include "core/model/recheck.h"
#include "core/model/scoring.h"
#include "logger/entry/entry_rows.h"
#include "logger/entry/log_saving.h"
#include "logger/entry/process_entry.h"
#include "logger/entry/store_qso.h"
#include "logger/interpret/interpret_word.h"
#include "logger/interpret/worked_before.h"
#include "logger/start/ask_qso_number.h"
#include "screen/message_box.h"
#include "screen/window.h"
#include "text/text_helpers.h"

namespace logger {
namespace {

constexpr uint16_t kInsertHelp = 1131;

void Notice(BandSession& s, std::string_view line1, std::string_view line2) {
  screen::MessageBox(s.run.screen, true, screen::kNoticeScheme, "\x1b", "Insert QSO", line1, line2,
                     kInsertHelp);
}

/// The words still on the entry line go into the current QSO, as Enter would
/// put them, but nothing is stored.
void TakeEntryLine(BandSession& s) {
  std::string line = s.entry.EntryLine;
  s.entry.EntryLine.clear();
  s.entry.EntryCursor = kFirstLineColumn;
  while (!line.empty()) {
    line = text::TrimChars(" ", line);
    const size_t blank = line.find(' ');
    const std::string word = line.substr(0, blank);
    line = blank == std::string::npos ? std::string() : line.substr(blank + 1);
    if (word.empty()) break;
    InterpretWord(s, word, line);
  }
}

/// A complete QSO counts with its points; otherwise it is kept as invalid.
void Rate(BandSession& s, int slot) {
  core::QsoRecord& q = s.log.Qso(slot);
  if (core::IsComplete(s.log, s.defaults, slot)) {
    q.SetStatus('V');
    q.QsoPoints = QsoPointsAt(s, slot, SetQsoDistance(s, q));
  } else {
    q.SetStatus('I');
  }
}

/// The whole log checked again for its first n QSOs: which QSO of a callsign
/// is the duplicate may change when an earlier one comes in, and marking
/// only ever adds duplicates, so every complete duplicate counts again first.
void RecheckAll(BandSession& s, int n) {
  core::BandLog& log = s.log;
  screen::ScreenCopy copy = screen::SaveScreen(s.run.screen);
  screen::StatusBox(s.run.screen, "Sorting and checking data");
  for (int i = 1; i <= n; ++i) {
    if (log.Qso(i).Status() == 'D') Rate(s, i);
  }
  core::MarkDuplicates(log, s.defaults, n);
  core::CountDxccs(log, s.run.dxcc, n);
  if (!s.defaults.OptionalExchangeType.empty()) core::CountExchanges(log, s.defaults, n);
  if (s.defaults.WWLUsed > 0) core::CountSquares(log, n);
  BuildCallOrder(s, n);
  const core::LongestQsoResult odx = core::LongestQso(log, s.defaults);
  s.OdxKm = static_cast<uint16_t>(odx.km);
  s.OdxQso = static_cast<uint16_t>(odx.slot);
  screen::RestoreScreen(s.run.screen, copy);
}

}  // namespace

bool InsertQso(BandSession& s) {
  core::BandLog& log = s.log;
  const int current = log.QsoCount;
  if (current < 2) {
    Notice(s, "No QSO is logged", "");
    return false;
  }
  // The serials sent on the air follow the order of the log; a QSO put in
  // between would have to shift them.
  if (s.defaults.QSOUsed > 0) {
    Notice(s, "Not while QSO numbers", "are exchanged");
    return false;
  }
  if (current >= core::kLastQsoSlot) {
    Notice(s, "You have reached the internal", "limits of Mirvak");
    return false;
  }
  TakeEntryLine(s);
  const bool isError = log.Qso(current).Status() == 'E';
  if (isError || !s.entry.CallGiven || !IsCompleteEntry(s)) {
    Notice(s, "The QSO on the entry line", "is not complete");
    return false;
  }
  const int b = AskQsoNumber(s.run.screen, log, "Insert before QSO", kInsertHelp);
  if (b == 0) return false;

  // The new QSO as typed, in its place in time: it was worked between the
  // QSOs around it, so it takes the date and time of the one before it (the
  // first QSO's when it goes first), which keeps the log in time order.
  core::QsoRecord qso = log.Qso(current);
  const core::QsoRecord& before = log.Qso(b > 1 ? b - 1 : b);
  qso.Date = before.Date;
  qso.Time = before.Time;
  qso.SetMode(core::AutoMode(qso, s.entry.ModeRequest));
  qso.SetOperatorIndex(log.CurrentOperator);

  // Every QSO keeps the serial it was logged with, wherever it now stands;
  // the new one gets the number after the QSO before it.
  for (int i = b; i < current; ++i) {
    log.Qso(i).SentSerial = static_cast<int16_t>(core::SentSerial(log, i));
  }
  qso.SentSerial = static_cast<int16_t>(core::SentSerial(log, b - 1) + 1);

  // Later QSOs move up one slot; the current QSO's slot becomes the last logged one.
  for (int i = current; i > b; --i) log.Qso(i) = log.Qso(i - 1);
  log.Qso(b) = qso;
  log.QsoCount = static_cast<uint16_t>(current + 1);
  const int n = current;  // QSOs logged now

  core::QsoRecord& inserted = log.Qso(b);
  core::DeriveExchange(log, b, log.ExchangeKind, s.defaults.OptionalExchangeType,
                       s.defaults.InsertOptionalExchange, s.run.dxcc, inserted.OptionalExchange);
  Rate(s, b);
  RecheckAll(s, n);

  s.entry.Unsaved = true;
  SaveWholeLog(s);
  PrintQso(s, b, "--- Inserted QSO ---");
  ClearEntry(s);
  return true;
}

}  // namespace logger
