/*
 * Interprets the callsign words for the current QSO. CallWord and CallPartCharacter edit the
 * CallParts saved from the last valid callsign (prefix, home call, suffix, mark), join them, and
 * send the result through CallsignWord, which also takes a whole new callsign. CallsignWord routes
 * words of the wrong length, or without both a letter and a digit, to the keyer words. Otherwise
 * it makes an error QSO, keeps an invalid callsign blinking, or looks the call up and checks
 * whether it was worked before. A repeat opens a prompt whose answer marks, stores, edits or
 * clears the entry.
 */
#include "logger/interpret/interpret_call.h"

#include <string>

#include "core/geography/callsign_check.h"
#include "core/geography/callsign_parts.h"
#include "core/geography/dxcc_lookup.h"
#include "logger/edit/edit_qso.h"
#include "logger/entry/entry_rows.h"
#include "logger/entry/score_refresh.h"
#include "logger/interpret/current_qso.h"
#include "logger/interpret/live_lookup.h"
#include "logger/interpret/new_multipliers.h"
#include "logger/interpret/worked_before.h"
#include "screen/keys.h"
#include "screen/message_box.h"
#include "screen/window.h"

namespace logger::interpret {
namespace {

constexpr size_t kPrefixMax = 5;
constexpr size_t kHomeCallMax = 7;
constexpr size_t kSuffixMax = 5;
constexpr size_t kCallMin = 3;
constexpr uint16_t kAlreadyWorkedHelp = 1128;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return c >= 'A' && c <= 'Z'; }
bool IsMarkLetter(char c) { return c == 'A' || c == 'M' || c == 'P' || c == 'R'; }

/// Set to value, or emptied when it already is value.
void Toggle(std::string& part, const std::string& value) {
  // For example, with Mark "/P", the value "/P" empties it and the value "/M" replaces it.
  part = part == value ? std::string() : value;
}

void Cut(std::string& text, size_t max) {
  if (text.size() > max) text.resize(max);
}

/// The home call without its trailing letters, followed by letters (at most 7).
void ReplaceTrailingLetters(core::CallParts& p, std::string_view letters) {
  while (!p.HomeCall.empty() && IsLetter(p.HomeCall.back())) p.HomeCall.pop_back();
  // For example, home call "OZ1ABC" with letters "XY" is cut to "OZ1" and becomes "OZ1XY", then
  // cut to 7 characters.
  p.HomeCall += letters;
  Cut(p.HomeCall, kHomeCallMax);
}

/// A district digit: set, changed or removed at the end of the suffix, or in front of
/// the "/" of a prefix.
void ApplyDigit(core::CallParts& p, char digit) {
  // Without a prefix the digit works on the suffix. For "/3", digit 5 gives "/5" and digit 3 gives
  // "". For "/A4", digit 4 gives "/A". For "/A", digit 4 gives "/A4". An empty suffix with digit 4
  // becomes "/4".
  if (p.Prefix.empty()) {
    std::string& suffix = p.Suffix;
    if (!suffix.empty() && IsDigit(suffix.back())) {
      if (suffix.back() != digit) {
        suffix.back() = digit;
      } else if (suffix.size() == 2 && suffix[0] == '/') {
        suffix.clear();
      } else {
        suffix.pop_back();
      }
    } else if (!suffix.empty()) {
      suffix += digit;
    } else {
      suffix = std::string("/") + digit;
    }
    Cut(suffix, kSuffixMax);
    return;
  }
  std::string& prefix = p.Prefix;
  // The prefix is not empty here. The digit goes just before a trailing "/": "DL/" with 1 gives
  // "DL1/", 1 again gives "DL/", and 2 on "DL1/" gives "DL2/".
  const size_t slash = prefix.back() == '/' ? prefix.size() - 1 : prefix.size();
  if (slash == 0 || !IsDigit(prefix[slash - 1])) {
    prefix.insert(slash, 1, digit);
  } else if (prefix[slash - 1] == digit) {
    prefix.erase(slash - 1, 1);
  } else {
    prefix[slash - 1] = digit;
  }
  Cut(prefix, kPrefixMax);
}

/// "Already worked! ..." on the entry rows; gives the answer, one of C, E, M, S.
char AskAlreadyWorked(BandSession& s) {
  screen::Screen& scr = s.run.screen;
  const uint8_t attr = scr.state.attr;
  // The frame covers the previous-values row and the two rows below it, so RemoveAlreadyWorkedBox
  // clears those three rows and redraws the previous values.
  screen::DrawFrame(scr, 12, kPreviousRow, 68, kPreviousRow + 2, 2, attr & 0x0F, (attr >> 4) & 7,
                    "");
  screen::WriteAt(scr, 13, kPreviousRow + 1, std::string(55, ' '));
  screen::WriteAt(scr, 14, kPreviousRow + 1,
                  "Already worked! Clear, Edit, Mark or Store [C/E/M/S]?");
  // Only C, E, S and M are taken as answers; C falls to the default branch, which clears the
  // entry.
  return screen::GetKeyFrom(scr, "CESM", false, kAlreadyWorkedHelp);
}

void RemoveAlreadyWorkedBox(BandSession& s) {
  for (int row = kPreviousRow; row <= kPreviousRow + 2; ++row)
    screen::ClearLineFrom(s.run.screen, 1, row);
  ShowPreviousValues(s);
}

void AlreadyWorked(core::QsoRecord& q, BandSession& s, const std::string& call, int workedQso,
                   std::string& restOfLine) {
  EntryState& e = s.entry;
  // StoreAnyway stays true in the S branch, so the duplicate can be stored.
  e.StoreAnyway = true;
  const char answer = AskAlreadyWorked(s);
  switch (answer) {
    case 'M':
      // The rest of the typed line is dropped, and the QSO becomes an error QSO stamped with the
      // clock time.
      restOfLine.clear();
      TakeMissingDateTime(q, s, true);
      MakeErrorQso(q, s);
      break;
    case 'S': {
      TakeMissingDateTime(q, s, true);
      q.SetCallsign(call);
      q.SetQslMark(' ');
      // The Dxcc and RawCallSpan found in CallsignWord stay on the record stored as a duplicate.
      q.SetStatus('D');
      q.SetRover(false);
      // The duplicate is stored as it is: its callsign counts as given.
      e.CallGiven = true;
      ShowCurrentQso(q, s);
      Show(s, kQslColumn, kCurrentRow, "", 1);
      break;
    }
    case 'E':
      // The earlier QSO may be the one that was logged wrongly.
      EditQso(s, true, workedQso);
      // The score is refreshed because the edited earlier QSO may count differently, and the entry
      // being typed is then cleared.
      RefreshScore(s, true);
      restOfLine.clear();
      ClearEntry(s);
      break;
    default:
      restOfLine.clear();
      ClearEntry(s);
      break;
  }
  RemoveAlreadyWorkedBox(s);
}

void KeyerWord(BandSession& s, const std::string& word) {
  // Only TONEON and TONEOFF are handled; any other word that reaches here beeps.
  if (word == "TONEOFF" || word == "TONEON") {
    // The keyer reads it each time it keys.
    s.run.setup.SidetoneOn = word == "TONEON";
    return;
  }
  screen::Beep(s.run.screen);
}

void ShowCallsign(const core::QsoRecord& q, BandSession& s, bool blinking) {
  EntryState& e = s.entry;
  Show(s, kCallColumn, kPreviousRow, e.Previous.Callsign, core::kCallsignWidth);
  Show(s, kCallColumn, kCurrentRow, q.Callsign.view(), core::kCallsignWidth, blinking);
}

/// A callsign word: an error QSO, a valid callsign with its checks, or an invalid one
/// kept blinking.
void CallsignWord(core::QsoRecord& q, BandSession& s, std::string word, std::string& restOfLine) {
  EntryState& e = s.entry;
  // Words under 3 characters or wider than the callsign field cannot be callsigns.
  if (word.size() < kCallMin || word.size() > core::kCallsignWidth) {
    KeyerWord(s, word);
    return;
  }
  // ERROR makes an error QSO only once something is logged, because it copies the date and time of
  // the last QSO; before that it goes through the checks like any other word.
  if (word == core::kErrorCall && LoggedCount(s) > 0) {
    restOfLine.clear();
    TakeMissingDateTime(q, s, false);
    MakeErrorQso(q, s);
    return;
  }
  if (!core::HasUpperLetter(word) || !core::HasDigit(word)) {
    KeyerWord(s, word);
    return;
  }
  core::CollapseSlashes(word);
  e.CallValid = core::IsValidCallsign(word);
  if (!e.CallValid) {
    // An invalid callsign still replaces the shown one, blinking. With CallGiven false the QSO
    // cannot be stored until a valid callsign is typed.
    e.Previous.Callsign = q.Callsign.str();
    q.SetCallsign(word);
    // What the lookup said belongs to the old callsign.
    q.Dxcc = 0;
    q.RawCallSpan = 0;
    e.CallGiven = false;
    ShowCallsign(q, s, true);
    return;
  }

  const core::CallsignLookup lookup = core::LookupCallsign(s.run.dxcc, word);
  const bool rover = core::IsRoverCall(word);
  const std::string raw = core::RawCallsign(word, lookup.RawCallSpan);
  q.Dxcc = lookup.Dxcc;
  q.RawCallSpan = lookup.RawCallSpan;
  q.SetRover(rover);
  // A callsign without a home call cannot have been worked: an empty raw call would
  // match every error QSO of the log.
  WorkedBeforeResult worked = WorkedBefore(s, !raw.empty(), rover, raw);
  if (raw.empty()) worked.WorkedQso = 0;
  // The insert position found by the worked-before search is kept for the call order.
  e.CallOrderPosition = static_cast<uint16_t>(worked.InsertPosition);
  // The split parts are kept so later part words and characters can edit this callsign.
  e.CallParts = core::SplitCallsign(word, lookup.RawCallSpan);

  if (worked.WorkedQso != 0) {
    // A repeated rover call clears the entry at once, without asking.
    if (rover) {
      restOfLine.clear();
      ClearEntry(s);
      return;
    }
    AlreadyWorked(q, s, word, worked.WorkedQso, restOfLine);
    return;
  }

  const bool showMatches =
      s.run.setup.MatchWhileTyping && !e.CallGiven && e.LogView != LogViewKind::kCallCheck;
  e.Previous.Callsign = q.Callsign.str();
  q.SetCallsign(word);
  ShowCallsign(q, s, false);
  if (showMatches) LiveLookup(s, s.log.QsoCount - 1, word);
  e.CallGiven = true;
  e.NewDxccMark = static_cast<uint16_t>(CheckNewDxcc(s, q.Dxcc));
  // The call database is asked only while no locator is known and locators are used. If the typed
  // call is not found, the raw call is tried when it differs from the word typed.
  if (s.run.setup.CallDatabaseInUse && q.Wwl.empty() && s.defaults.WWLUsed > 0) {
    const bool found = LookUpCallDatabase(s, word);
    if (!found && s.run.setup.LookUpRawCall && !raw.empty() && raw != word)
      LookUpCallDatabase(s, raw);
  }
  e.StoreAnyway = false;
  q.SetStatus(q.Dxcc != 0 ? 'V' : 'I');
  // When reports are used, the report rules check the time stamp; otherwise it is checked here.
  if (s.defaults.RSTUsed != 1) StampTimeIfDue(s);
}

}  // namespace

void CallPartCharacter(core::QsoRecord& q, BandSession& s, char c, std::string& restOfLine) {
  EntryState& e = s.entry;
  if (!e.CallValid) {
    screen::Beep(s.run.screen);
    return;
  }
  core::CallParts p = e.CallParts;
  if (IsMarkLetter(c)) {
    // For example, P sets the mark "/P", or removes it when it is already "/P".
    Toggle(p.Mark, std::string("/") + c);
  } else if (IsDigit(c)) {
    ApplyDigit(p, c);
  } else if (c == '/') {
    // A lone "/" keeps only the home call.
    p.Prefix.clear();
    p.Suffix.clear();
    p.Mark.clear();
  } else if (IsLetter(c)) {
    ReplaceTrailingLetters(p, std::string(1, c));
  } else {
    screen::Beep(s.run.screen);
    return;
  }
  CallsignWord(q, s, core::JoinCallsign(p), restOfLine);
}

void CallWord(core::QsoRecord& q, BandSession& s, const std::string& word,
              std::string& restOfLine) {
  EntryState& e = s.entry;
  const size_t n = word.size();
  core::CallParts p = e.CallParts;

  // A portable part: "/P", "/3", "DL/" and the like.
  if (word.front() == '/' || word.back() == '/') {
    const size_t first = word.find_first_not_of('/');
    const size_t last = word.find_last_not_of('/');
    const std::string inner =
        first == std::string::npos ? std::string() : word.substr(first, last - first + 1);
    // The text between the slashes must pass CallsignPartOk, and a valid callsign must already
    // exist to be edited.
    if (!e.CallValid || inner.empty() || !core::CallsignPartOk(inner, 4)) {
      screen::Beep(s.run.screen);
      return;
    }
    const bool mark =
        word[0] == '/' && n >= 2 && IsMarkLetter(word[1]) && (n == 2 || (n == 3 && word[2] == 'M'));
    if (mark) {
      Toggle(p.Mark, word);
    } else if (word.front() == '/') {
      // A suffix and a prefix do not stand together: setting one clears the other.
      Toggle(p.Suffix, word);
      p.Prefix.clear();
    } else {
      Toggle(p.Prefix, word);
      p.Suffix.clear();
    }
    Cut(p.Prefix, kPrefixMax);
    Cut(p.Suffix, kSuffixMax);
    CallsignWord(q, s, core::JoinCallsign(p), restOfLine);
    return;
  }

  // New trailing letters for the home call: XY makes OZ1ABC into OZ1XY.
  if (n >= 2 && n <= 4 && !core::HasDigit(word) && word.find('/') == std::string::npos) {
    if (!e.CallValid) {
      screen::Beep(s.run.screen);
      return;
    }
    ReplaceTrailingLetters(p, word);
    CallsignWord(q, s, core::JoinCallsign(p), restOfLine);
    return;
  }

  // New trailing letters with a mark: XY/P.
  if (n >= 3 && n <= 6 && word[n - 2] == '/' && IsMarkLetter(word[n - 1]) &&
      !core::HasDigit(word) && e.CallValid) {
    ReplaceTrailingLetters(p, std::string_view(word).substr(0, n - 2));
    p.Suffix.clear();
    p.Mark = word.substr(n - 2);
    CallsignWord(q, s, core::JoinCallsign(p), restOfLine);
    return;
  }
  // Anything else is taken as a complete callsign.
  CallsignWord(q, s, word, restOfLine);
}

}  // namespace logger::interpret
