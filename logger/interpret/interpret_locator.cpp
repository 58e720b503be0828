/*
 * Decides whether a word is a locator for the current QSO and fills in the locator, distance and
 * bearing. Short forms are completed with field letters from the band settings, or from the own
 * locator when they say AUTO. The result is checked against the band's field ranges and the
 * contest's locator type. A false return leaves the word to the other rules, such as reports; a
 * true return means the word is used up, even when it is refused with a beep.
 */
#include "logger/interpret/interpret_locator.h"

#include <string>

#include "core/geography/locator.h"
#include "logger/entry/entry_rows.h"
#include "logger/interpret/current_qso.h"
#include "logger/interpret/new_multipliers.h"
#include "screen/keys.h"
#include "screen/message_box.h"
#include "text/text_helpers.h"

namespace logger::interpret {
namespace {

constexpr uint16_t kWarningHelp = 9;
constexpr int kAlarmHz = 1000;

/// The distance alarm: 1000 Hz for 50 ms, a 50 ms pause, 1000 Hz for 100 ms.
void SoundDistanceAlarm(screen::Screen& scr) {
  scr.speaker.Tone(kAlarmHz);
  scr.clock.SleepMs(50);
  scr.speaker.Off();
  scr.clock.SleepMs(50);
  scr.speaker.Tone(kAlarmHz);
  scr.clock.SleepMs(100);
  scr.speaker.Off();
}

bool IsAutoCompletion(const BandSession& s) { return s.bandSettings.PreWWL == "AUTO"; }

std::string OwnField(const BandSession& s) { return s.defaults.OwnWWL.str().substr(0, 2); }

/// Whether the word, alone or behind the field letters the band settings give, is a
/// locator of the contest's minimum type.
bool CouldBeLocator(const BandSession& s, const std::string& word) {
  const char type = s.defaults.WWLType;
  if (core::IsValidWwl(type, word)) return true;
  if (IsAutoCompletion(s)) return core::IsValidWwl(type, OwnField(s) + word);
  return core::IsValidWwl(type, s.bandSettings.PreWWL + word);
}

/// 59AR and the like: a locator square or a report with a suffix and a received mark.
bool CouldBeReport(const BandSession& s, const std::string& word) {
  const std::string& suffixes = s.entry.ReportSuffixes;
  // A word such as "59AR" has a first digit from 3 to 5, a band suffix letter third and R or S
  // last, so it also reads as a locator square.
  return word.size() == 4 && word[0] >= '3' && word[0] <= '5' &&
         suffixes.find(word[2]) != std::string::npos && (word[3] == 'R' || word[3] == 'S') &&
         s.entry.SuffixesAllowed;
}

/// A locator typed without its field letters, completed.
std::string WithField(BandSession& s, const std::string& word) {
  if (!IsAutoCompletion(s)) return s.bandSettings.PreWWL + word;
  // The setup component completes the locator when there is one; otherwise the first two letters
  // of the own locator are put in front.
  if (s.run.setupComponent != nullptr) return s.run.setupComponent->CompleteLocator(word);
  return OwnField(s) + word;
}

bool InRange(char c, char low, char high) { return c >= low && c <= high; }

}  // namespace

bool LocatorWord(core::QsoRecord& q, BandSession& s, const std::string& word) {
  const size_t n = word.size();
  if ((n != 4 && n != 6 && n != 8) || !CouldBeLocator(s, word)) return false;
  if (CouldBeReport(s, word)) {
    // When locators are not used, an ambiguous word goes to the report rule without asking.
    if (s.defaults.WWLUsed == 0) return false;
    screen::Beep(s.run.screen);
    const char answer = screen::MessageBox(s.run.screen, true, screen::kWarningScheme, "LR",
                                           "Warning", "Is input " + word + " a WWL or a RST?",
                                           "L:WWL   R: Report", kWarningHelp);
    // R hands the word back so that the report rule can read it.
    if (answer == 'R') return false;
  }
  // A clear locator while locators are not used is refused but still used up.
  if (s.defaults.WWLUsed == 0) {
    screen::Beep(s.run.screen);
    return true;
  }

  // Completion.
  std::string text = word;
  bool converted = false;
  // Four characters ending in a letter A to X, or six starting with a digit, lack the field
  // letters; for example, with field letters "JO", "65HP" becomes "JO65HP".
  const bool tail =
      (n == 4 && word[3] >= 'A' && word[3] <= 'X') || (n == 6 && word[0] >= '0' && word[0] <= '9');
  if (tail) {
    text = WithField(s, word);
  } else if (n == 4 && s.defaults.ShortToNormal) {
    const std::string own = s.defaults.OwnWWL.str();
    text = word == own.substr(0, 4) ? own : core::ClosestNormalWwl(s.log.OwnPosition, word);
    converted = true;
  }

  // Acceptance.
  const core::BandSettings& band = s.bandSettings;
  // The first letter must lie between WWLCh1Left and WWLCh1Right, and the second between
  // WWLCh2Bottom and WWLCh2Top.
  if (text.size() < 2 || !InRange(text[0], band.WWLCh1Left, band.WWLCh1Right) ||
      !InRange(text[1], band.WWLCh2Bottom, band.WWLCh2Top) ||
      !core::IsValidWwl(s.defaults.WWLType, text)) {
    screen::Beep(s.run.screen);
    return true;
  }
  EntryState& e = s.entry;
  e.Previous.Wwl = q.Wwl.str();
  Show(s, kWwlColumn, kPreviousRow, e.Previous.Wwl, core::kWwlWidth);
  q.Wwl = text;
  q.SetWwlConverted(converted);
  Show(s, kWwlColumn, kCurrentRow, q.Wwl.view(), core::kWwlWidth);
  e.WwlGiven = true;
  e.DbWwl1.clear();
  e.DbWwl2.clear();
  e.NewSquareMark = static_cast<uint16_t>(CheckNewSquare(s, q.Wwl.view()));
  // Distance and bearing are worked out only for a QSO with status V and a locator longer than 3
  // characters; otherwise the 10-wide blank at column 67 clears both fields.
  if (q.Status() == 'V' && q.Wwl.size() > 3) {
    const core::DistanceBearing d = core::DistanceAndBearing(
        s.log.OwnPosition, s.defaults.OwnWWL.view(), q.Wwl.view(), s.bandSettings.kmBell);
    if (d.BeyondBell) SoundDistanceAlarm(s.run.screen);
    q.Km = d.KmInteger;
    q.Bearing = d.BearingInteger;
    e.KmReal = d.Km;
    Show(s, kKmColumn, kCurrentRow, text::PadNumber(q.Km, ' ', 6, true), 6);
    Show(s, kBearingColumn, kCurrentRow, text::PadNumber(q.Bearing, ' ', 3, true), 3);
  } else {
    Show(s, kKmColumn, kCurrentRow, "", 10);
  }
  return true;
}

}  // namespace logger::interpret
