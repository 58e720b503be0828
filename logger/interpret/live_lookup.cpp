/*
 * Searches matches while the entry line is typed and shows them in the log window. LiveLookup cuts
 * the line's last word into a fragment. It then searches the call database when that view is
 * shown, or otherwise the logged QSOs. Both searches hand their matches to ShowMatches, which
 * sorts them by callsign and lays them out in columns of nine rows. LookUpCallDatabase fetches one
 * callsign's record, writes its usable locators as the suggestions DbWwl1 and DbWwl2, and shows
 * the distance and bearing of the first.
 */
#include "logger/interpret/live_lookup.h"

#include <algorithm>

#include "core/geography/locator.h"
#include "core/nxb/nxb_database.h"
#include "core/nxb/nxb_fragment_search.h"
#include "logger/entry/entry_colours.h"
#include "logger/entry/entry_keys.h"
#include "logger/entry/entry_rows.h"
#include "logger/interpret/new_multipliers.h"
#include "logger/views/log_view.h"
#include "logger/views/worked_list.h"
#include "screen/window.h"
#include "text/text_helpers.h"

namespace logger {
namespace {

// Fragments, and callsigns looked up in the database, are cut to this length.
constexpr size_t kFragmentMax = 14;
constexpr int kMatchRow = 9;  // first row of the log window's interior, main window
// Matches fill a column of this many rows before moving to the next column.
constexpr int kMatchRows = 9;
constexpr int kNoAlarm = 32767;

/// The last word of the line without blanks and points at its ends, at most 14 long.
std::string Fragment(std::string_view line) {
  // Only the text after the last blank counts. For "OZ1ABC 59 PA3X." the fragment is "PA3X", once
  // the points at its ends are trimmed.
  const size_t blank = line.find_last_of(' ');
  if (blank != std::string_view::npos) line.remove_prefix(blank + 1);
  return text::TrimChars(" .", line).substr(0, kFragmentMax);
}

bool Holds(std::string_view text, std::string_view fragment) {
  return text.size() >= fragment.size() && text.find(fragment) != std::string_view::npos;
}

std::string Trimmed(std::string_view text) { return text::TrimChars(" ", text); }

/// A database locator counts when its second character is not a blank.
bool UsableLocator(std::string_view wwl) { return wwl.size() >= 2 && wwl[1] != ' '; }

void SearchLog(BandSession& s, int lastSlot, const std::string& fragment) {
  const LogViewKind view = s.entry.LogView;
  // Nothing is searched when lastSlot is below 2. Otherwise the log is only searched in the
  // call-check view, or while matching-while-typing is on and no callsign is given yet.
  if (lastSlot < 2) return;
  if (view != LogViewKind::kCallCheck && !(s.run.setup.MatchWhileTyping && !s.entry.CallGiven))
    return;
  std::vector<MatchEntry> matches;
  if (!fragment.empty()) {
    DrawEntryLine(s);
    // The bound keeps the loop inside the log's slots, and the loop stops once kMaxMatches matches
    // are found.
    lastSlot = std::min(lastSlot, core::kLastQsoSlot);
    for (int i = 1; i <= lastSlot && matches.size() < kMaxMatches; ++i) {
      const core::QsoRecord& qso = s.log.Qso(i);
      // Logged QSOs without points are left out of the matches.
      if (qso.QsoPoints <= 0) continue;
      if (Holds(qso.Callsign.view(), fragment) || Holds(qso.Wwl.view(), fragment) ||
          Holds(qso.OptionalExchange.view(), fragment)) {
        matches.push_back({qso.Callsign.str(), qso.Wwl.str(), qso.OptionalExchange.str()});
      }
    }
  }
  // Outside the call-check view, an empty result, which includes an empty fragment, brings back
  // the usual view. In the call-check view it leaves a cleared window.
  if (matches.empty() && view != LogViewKind::kCallCheck) {
    ShowLogView(s, view);
    return;
  }
  ShowMatches(s, std::move(matches));
}

void SearchCallDatabase(BandSession& s, const std::string& fragment) {
  if (!s.run.setup.CallDatabaseInUse || !s.callDatabase.IsOpen()) return;
  // The fragment must be longer than NxbMinFragment: with a minimum of 2, "PA" searches nothing
  // and "PA3" does.
  if (static_cast<int>(fragment.size()) <= s.run.setup.NxbMinFragment) return;
  platform::Keyboard& keyboard = s.run.screen.keyboard;
  // The search polls the keyboard and stops at a waiting key. Nothing is then drawn, so the old
  // matches stay until the next search.
  const core::NxbFragmentMatches found = core::NxbFindFragment(
      s.callDatabase, fragment, kMaxMatches, [&keyboard] { return keyboard.KeyAvailable(); });
  if (found.Stopped) return;  // the next key brings a new search
  std::vector<MatchEntry> matches;
  matches.reserve(found.Records.size());
  for (const core::NxbRecord& r : found.Records)
    matches.push_back({Trimmed(r.Call), Trimmed(r.Wwl1), Trimmed(r.Wwl2)});
  ShowMatches(s, std::move(matches));
}

}  // namespace

void LiveLookup(BandSession& s, int lastSlot, const std::string& line) {
  const std::string fragment = Fragment(line);
  if (s.entry.LogView == LogViewKind::kCallDatabase) {
    SearchCallDatabase(s, fragment);
  } else {
    SearchLog(s, lastSlot, fragment);
  }
}

void ShowMatches(BandSession& s, std::vector<MatchEntry> matches) {
  screen::Screen& scr = s.run.screen;
  ClearLogWindow(scr);
  // The stable sort keeps the found order among equal callsigns. Up to 18 matches get their two
  // texts in columns 40 wide. With more, only the callsigns are shown, in columns 19 wide. For
  // example, the tenth match goes to x = 45 in the first layout and x = 24 in the second.
  if (matches.size() > kMaxMatches) matches.resize(kMaxMatches);
  std::stable_sort(matches.begin(), matches.end(),
                   [](const MatchEntry& a, const MatchEntry& b) { return a.Call < b.Call; });
  const ColourPair c = EntryScreenColours(scr.colours).List;
  const bool withTexts = matches.size() <= 2 * kMatchRows;
  const int columnStep = withTexts ? 40 : 19;
  for (size_t i = 0; i < matches.size(); ++i) {
    const int x = 5 + static_cast<int>(i / kMatchRows) * columnStep;
    const int y = kMatchRow + static_cast<int>(i % kMatchRows);
    screen::WriteAtColoured(scr, x, y, c.fg, c.bg, matches[i].Call);
    if (withTexts) {
      screen::WriteAtColoured(scr, x + 16, y, c.fg, c.bg, matches[i].Second);
      screen::WriteAtColoured(scr, x + 26, y, c.fg, c.bg, matches[i].Third);
    }
  }
}

bool LookUpCallDatabase(BandSession& s, std::string_view callsign) {
  screen::Screen& scr = s.run.screen;
  EntryState& e = s.entry;
  core::NxbRecord record;
  const bool found = s.callDatabase.IsOpen() &&
                     core::NxbFindCall(s.callDatabase, callsign.substr(0, kFragmentMax), record);
  // The suggestion fields, 19 wide at column 58 on both rows, and the square mark are cleared
  // before the result is known. A failed lookup therefore leaves them blank.
  e.DbWwl1.clear();
  e.DbWwl2.clear();
  const std::string blanks(19, ' ');
  screen::WriteAt(scr, 58, kCurrentRow, blanks);
  screen::WriteAt(scr, 58, kPreviousRow, blanks);
  screen::WriteAt(scr, kSquareMarkColumn, kHeadingRow, " ");
  if (!found) return false;

  // The usable locators of the record, in their order, become the two suggestions.
  for (const std::string* wwl : {&record.Wwl1, &record.Wwl2}) {
    if (!UsableLocator(*wwl)) continue;
    // The first usable locator always goes to DbWwl1, so a record whose Wwl1 is unusable has its
    // Wwl2 shown as the first suggestion.
    std::string& target = e.DbWwl1.empty() ? e.DbWwl1 : e.DbWwl2;
    target = Trimmed(*wwl).substr(0, core::kWwlWidth);
  }
  // The text keeps the background colour of the current attribute, taken from bits 4 to 6.
  const uint8_t bg = static_cast<uint8_t>((scr.state.attr >> 4) & 7);
  if (!e.DbWwl1.empty())
    screen::WriteAtColoured(scr, 58, kCurrentRow, scr.colours.HighlightText, bg, e.DbWwl1 + "    ");
  if (!e.DbWwl2.empty())
    screen::WriteAtColoured(scr, 58, kPreviousRow, scr.colours.HighlightText, bg,
                            e.DbWwl2 + "    ");
  // True is returned only when a first suggestion exists. Only then are its new-square check and
  // its distance and bearing, at columns 67 and 74, shown.
  if (e.DbWwl1.empty()) return false;

  CheckNewSquare(s, e.DbWwl1);
  const core::DistanceBearing db =
      core::DistanceAndBearing(s.log.OwnPosition, s.defaults.OwnWWL.view(), e.DbWwl1, kNoAlarm);
  screen::WriteAt(scr, 67, kCurrentRow, text::PadNumber(db.KmInteger, ' ', 6, true));
  screen::WriteAt(scr, 74, kCurrentRow, text::PadNumber(db.BearingInteger, ' ', 3, true));
  return true;
}

}  // namespace logger
