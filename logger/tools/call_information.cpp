/*
 * A window, opened with Alt+I, about the callsign being entered: its DXCC entity, its locator with
 * distance and bearing from the own station, and its earlier QSO on this band. AltIKey takes the
 * call from the QSO or the entry line and looks it up in the run's DXCC table. The locator comes
 * from the QSO or the call database, and WorkedBefore is asked for an earlier QSO. Only then is
 * the window drawn; it waits for Esc or Enter and restores the screen.
 */
#include "logger/tools/call_information.h"

#include <string>
#include <string_view>

#include "core/geography/callsign_check.h"
#include "core/geography/dxcc_lookup.h"
#include "core/geography/locator.h"
#include "core/model/field_text.h"
#include "core/model/qso_record.h"
#include "logger/interpret/worked_before.h"
#include "screen/keys.h"
#include "screen/message_box.h"
#include "screen/screen.h"
#include "screen/window.h"
#include "text/text_helpers.h"

namespace logger {
namespace {

constexpr int kLabelWidth = 14;
constexpr int kNoAlarm = 0;

/// The callsign being entered: the current QSO's, or else the last word of
/// the entry line when that is a callsign not yet taken into the QSO.
std::string CallBeingEntered(BandSession& s) {
  const core::QsoRecord& q = s.log.Qso(s.log.QsoCount);
  // The QSO's callsign counts only when CallGiven is set and the callsign is not empty; otherwise
  // the entry line is read.
  if (s.entry.CallGiven && !q.Callsign.empty()) return q.Callsign.str();
  const std::string line = text::TrimChars(" ", s.entry.EntryLine);
  const size_t blank = line.find_last_of(' ');
  // The word after the last blank, or the whole trimmed line when there is none: "59 OK1ABC" gives
  // OK1ABC, returned only if IsValidCallsign accepts it, else empty.
  const std::string word = blank == std::string::npos ? line : line.substr(blank + 1);
  return core::IsValidCallsign(word) ? word : std::string();
}

/// The locator known for the call: typed into the QSO, or from the call database.
std::string KnownLocator(BandSession& s) {
  const core::QsoRecord& q = s.log.Qso(s.log.QsoCount);
  // A typed locator wins over the call database's DbWwl1, which may be empty.
  if (s.entry.WwlGiven && !q.Wwl.empty()) return q.Wwl.str();
  return s.entry.DbWwl1;
}

std::string Label(std::string_view name) {
  // The name and a blank are padded with dots to 14 characters, then a blank is added, so every
  // value starts 15 columns in: "WWL" becomes "WWL " plus ten dots plus a blank.
  return text::PadText(std::string(name) + " ", '.', kLabelWidth, false) + " ";
}

}  // namespace

void AltIKey(BandSession& s) {
  screen::Screen& scr = s.run.screen;
  const std::string call = CallBeingEntered(s);
  // With no callsign found, only a notice box is shown.
  if (call.empty()) {
    screen::MessageBox(scr, true, screen::kNoticeScheme, "\x1b", "Information",
                       "No callsign is being entered", "", 0);
    return;
  }
  const core::CallsignLookup lookup = core::LookupCallsign(s.run.dxcc, call);
  // Dxcc indexes EntityNames only within 1 to EntityCount; 0 or a larger value shows unknown.
  const bool known = lookup.Dxcc > 0 && lookup.Dxcc <= s.run.dxcc.EntityCount;
  const std::string entity =
      known ? s.run.dxcc.EntityNames[static_cast<size_t>(lookup.Dxcc)] : "unknown";

  std::string where = "unknown";
  const std::string wwl = KnownLocator(s);
  // An empty or invalid locator leaves the text unknown; a valid one is measured from the own
  // position and locator.
  if (core::IsValidWwl('S', wwl)) {
    const core::DistanceBearing d =
        core::DistanceAndBearing(s.log.OwnPosition, s.defaults.OwnWWL.view(), wwl, kNoAlarm);
    where = wwl + "  " + text::NumberText(d.KmInteger) + " km  " +
            text::NumberText(d.BearingInteger) + '\xF8';
  }

  std::string worked = "not worked on this band";
  // WorkedBefore gets the raw call taken from the lookup's span; an empty raw call keeps the
  // not-worked text.
  const std::string raw = core::RawCallsign(call, lookup.RawCallSpan);
  if (!raw.empty()) {
    // b is the number of the earlier QSO, and 0 when there is none.
    const int b = WorkedBefore(s, false, core::IsRoverCall(call), raw).WorkedQso;
    if (b > 0) {
      const core::QsoRecord& q = s.log.Qso(b);
      worked = text::NumberText(q.Date) + " " + core::FormatTime(q.Time, false) + " QSO " +
               core::FormatSerial(b, false) + " " + q.Callsign.str();
    }
  }

  // Saved before the window opens so RestoreScreen can put the entry screen back; the cursor is
  // hidden while the box waits.
  screen::ScreenCopy copy = screen::SaveScreen(scr);
  const bool cursorWasOn = scr.cursorVisible;
  screen::CursorOff(scr);
  screen::OpenWindow(scr, 8, 9, 72, 17, scr.colours.MenuText, scr.colours.MenuBackground,
                     "Information");
  screen::WriteAt(scr, 3, 2, Label("Callsign") + call);
  screen::WriteAt(scr, 3, 3, Label("DXCC") + entity);
  screen::WriteAt(scr, 3, 4, Label("WWL") + where);
  screen::WriteAt(scr, 3, 5, Label("Worked") + worked);
  screen::WriteAt(scr, 3, 7, "ESC-" + scr.texts.EscMenuWord);
  for (;;) {
    const char ch = screen::ReadKeyPair(scr).ch;
    // Only Esc (27) or Enter (13) closes the window; other keys are read and dropped.
    if (ch == 27 || ch == 13) break;
  }
  screen::RestoreScreen(scr, copy);
  if (cursorWasOn) screen::CursorOn(scr);
}

}  // namespace logger
