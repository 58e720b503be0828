#include "logger/entry/process_entry.h"

#include <string>

#include "logger/entry/entry_keys.h"
#include "logger/entry/entry_rows.h"
#include "logger/entry/store_qso.h"
#include "logger/interpret/interpret_word.h"
#include "screen/keys.h"
#include "screen/window.h"
#include "text/text_helpers.h"

namespace logger {
namespace {

/// Takes the first word off the line: blanks at both ends dropped, the word
/// runs to the first blank, which goes with it.
std::string TakeWord(std::string& line) {
  line = text::TrimChars(" ", line);
  const size_t blank = line.find(' ');
  std::string word = line.substr(0, blank);
  line = blank == std::string::npos ? std::string() : line.substr(blank + 1);
  return word;
}

/// May be stored although not complete: an error QSO or a worked-before
/// answer, once date and time are there.
bool StorableAnyway(const EntryState& e) { return e.StoreAnyway && e.DateGiven && e.TimeGiven; }

/// "All input correct": true for the yes key or Enter, false for the no key.
/// Stored messages can be sent while the question waits.
bool ConfirmStore(BandSession& s) {
  screen::Screen& scr = s.run.screen;
  screen::ClearLineFrom(scr, 18, kPreviousRow);
  screen::WriteAt(scr, 12, kEntryRow,
                  "                All input correct " + scr.texts.YesNoPrompt + "        ");
  const std::string& keys = scr.texts.YesNoKeys;
  const char yes = keys.size() > 0 ? text::UpperChar(keys[0]) : 'Y';
  const char no = keys.size() > 1 ? text::UpperChar(keys[1]) : 'N';
  for (;;) {
    const platform::KeyPair key = screen::ReadKeyPair(scr);
    if (key.ch != 0) {
      const char c = text::UpperChar(key.ch);
      if (c == 13 || c == yes) return true;
      if (c == no) return false;
      continue;
    }
    const int code = static_cast<uint8_t>(key.scan);
    if (code >= platform::scan::kCtrlF1 && code < platform::scan::kCtrlF1 + 10) {
      s.entry.LastMessageKey = key.scan;
      SendMessage(s, s.log.QsoCount, key.scan);
    } else if (key.scan == platform::scan::kDown) {
      SendMessage(s, s.log.QsoCount, s.entry.LastMessageKey);
    }
  }
}

void FinishEntry(BandSession& s) {
  screen::CursorOn(s.run.screen);
  s.entry.EntryLine.clear();
}

}  // namespace

bool IsCompleteEntry(const BandSession& s) {
  const EntryState& e = s.entry;
  return e.DateGiven && e.TimeGiven && e.CallGiven && e.RstSentGiven && e.RstReceivedGiven &&
         e.SerialGiven && e.WwlGiven && e.ExchangeGiven;
}

bool IsBlankEntry(const BandSession& s) {
  const EntryState& e = s.entry;
  const core::TestDefaults& d = s.defaults;
  if (e.DateGiven || e.TimeGiven || e.CallGiven) return false;
  if (d.RSTUsed == 1 && (e.RstSentGiven || e.RstReceivedGiven)) return false;
  if (d.QSOUsed == 1 && e.SerialGiven) return false;
  if (d.WWLUsed == 1 && e.WwlGiven) return false;
  const bool exchangeDemanded =
      !s.defaults.OptionalExchangeType.empty() && s.defaults.InsertOptionalExchange;
  if (exchangeDemanded && e.ExchangeGiven) return false;
  return true;
}

void ProcessEntry(BandSession& s, std::string line) {
  EntryState& e = s.entry;
  bool store = false;
  const bool storeOnEmpty = s.run.setup.StoreOnEmptyEnter;
  if (storeOnEmpty && line.empty() && (IsCompleteEntry(s) || StorableAnyway(e))) {
    store = true;
  } else {
    while (!line.empty()) {
      const std::string word = TakeWord(line);
      if (word.empty()) break;
      InterpretWord(s, word, line);
    }
    if (!IsCompleteEntry(s) && !StorableAnyway(e)) return FinishEntry(s);
    // An error QSO has no callsign of its own to give, yet is stored.
    const bool isError = s.log.Qso(s.log.QsoCount).Status() == 'E';
    if (!e.CallGiven && !isError) return FinishEntry(s);
    if (!storeOnEmpty) {
      const char status = s.log.Qso(s.log.QsoCount).Status();
      const bool ask =
          s.run.setup.ConfirmBeforeStore && (status == 'D' || status == 'I' || status == 'V');
      store = ask ? ConfirmStore(s) : true;
    }
  }
  if (store || s.log.Qso(s.log.QsoCount).Status() == 'E') {
    StoreQso(s);
  } else {
    ShowPreviousValues(s);
  }
  FinishEntry(s);
}

}  // namespace logger
