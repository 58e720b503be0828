// The Alt layer: quick actions on the QSO being typed.
#include <string>

#include "core/geography/locator.h"
#include "logger/edit/browse_edit.h"
#include "logger/entry/entry_keys.h"
#include "logger/entry/entry_rows.h"
#include "logger/entry/process_entry.h"
#include "logger/entry/score_refresh.h"
#include "logger/find/find_qsos.h"
#include "logger/layers/layer_frame.h"
#include "logger/layers/modifier_layers.h"
#include "logger/tools/alt_switch.h"
#include "logger/tools/calculator.h"
#include "logger/tools/call_information.h"
#include "logger/tools/delete_qso.h"
#include "logger/tools/edit_messages.h"
#include "logger/tools/prep_menu.h"
#include "logger/tools/send_bearing.h"
#include "logger/tools/statistics.h"
#include "logger/tools/tune_transmitter.h"
#include "logger/views/log_view.h"
#include "screen/window.h"
#include "text/text_helpers.h"

namespace logger {
namespace {

// Only entries 1, 2, 6, 7 and 8 are named; Prep is live only with at most one QSO logged, Msgs
// with any keyer port or kind, and Tune only on a keying port (1, 2 or 4) without KeyerKind 3.
KeyLegend AltLegend(const BandSession& s) {
  const SetupValues& setup = s.run.setup;
  KeyLegend legend;
  legend.Names.fill("     ");
  legend.Enabled.fill(false);
  legend.Names[1] = "Prep ";
  legend.Enabled[1] = s.log.QsoCount <= 1;
  legend.Names[2] = "Msgs ";
  legend.Enabled[2] = setup.KeyerPort > 0 || setup.KeyerKind > 0;
  legend.Names[6] = "Del Q";
  legend.Enabled[6] = true;
  legend.Names[7] = "Tune ";
  legend.Enabled[7] = (setup.KeyerPort == 1 || setup.KeyerPort == 2 || setup.KeyerPort == 4) &&
                      setup.KeyerKind != 3;
  legend.Names[8] = "Calc ";
  legend.Enabled[8] = true;
  return legend;
}

/// The letter of an Alt+letter key (the keyboard's scan code of the letter,
/// or the letter itself where the modifier is reported apart); 0 for others.
char AltLetter(platform::KeyPair key) {
  if (key.ch != 0) {
    const char c = text::UpperChar(key.ch);
    return c >= 'A' && c <= 'Z' ? c : 0;
  }
  // Scan codes 16..50 laid out by keyboard row, with NUL in the gaps so non-letters give 0; for
  // example code 16 gives 'Q', 30 gives 'A' and 50 gives 'M'.
  static constexpr char kRows[] = "QWERTYUIOP\0\0\0\0ASDFGHJKL\0\0\0\0\0ZXCVBNM";
  const int code = static_cast<uint8_t>(key.scan);
  if (code < 16 || code > 50) return 0;
  return kRows[code - 16];
}

/// Alt+1 .. Alt+0, Alt+- and Alt+=: 0..10; -1 for other keys.
int AltPresetIndex(platform::KeyPair key) {
  if (key.ch == 0) {
    const int code = static_cast<uint8_t>(key.scan);
    const int first = static_cast<uint8_t>(platform::scan::kAlt1);
    // Twelve codes from Alt+1 onwards map to 0..11.
    return code >= first && code <= first + 11 ? code - first : -1;
  }
  static constexpr std::string_view kKeys = "1234567890-=";
  const size_t at = kKeys.find(key.ch);
  // Index 11 is Alt+=; any character outside the string gives -1.
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

/// Takes a word into the QSO as though typed: a line already typed is
/// processed first, then the word.
void TakeWord(BandSession& s, const std::string& word) {
  // Processing the typed line first keeps it from being lost when the word replaces it.
  if (!s.entry.EntryLine.empty()) ProcessEntry(s, s.entry.EntryLine);
  s.entry.EntryLine = word;
  ProcessEntry(s, s.entry.EntryLine);
  screen::WriteAt(s.run.screen, 18, kEntryRow, ">");
  s.entry.EntryCursor = kFirstLineColumn;
  // The call database locators are cleared once a word has been taken.
  s.entry.DbWwl1.clear();
  s.entry.DbWwl2.clear();
  DrawEntryLine(s);
}

/// The call database's second locator becomes the first, with its distance
/// and bearing.
void SwapDatabaseLocators(BandSession& s) {
  EntryState& e = s.entry;
  std::swap(e.DbWwl1, e.DbWwl2);
  screen::Screen& scr = s.run.screen;
  // The background is bits 4..6 of the current attribute, so the rewritten locators keep the row's
  // background.
  const uint8_t bg = static_cast<uint8_t>((scr.state.attr >> 4) & 7);
  screen::WriteAtColoured(scr, 58, kCurrentRow, scr.colours.HighlightText, bg, e.DbWwl1 + "    ");
  screen::WriteAtColoured(scr, 58, kPreviousRow, scr.colours.HighlightText, bg, e.DbWwl2 + "    ");
  const core::DistanceBearing d = core::DistanceAndBearing(
      s.log.OwnPosition, s.defaults.OwnWWL.view(), e.DbWwl1, s.bandSettings.kmBell);
  screen::WriteAt(scr, 67, kCurrentRow, text::PadNumber(d.KmInteger, ' ', 6, true));
  screen::WriteAt(scr, 74, kCurrentRow, text::PadNumber(d.BearingInteger, ' ', 3, true));
}

void ShowView(BandSession& s, LogViewKind view) {
  // Asking for the view already shown redraws nothing.
  if (s.entry.LogView == view) return;
  s.entry.LogView = view;
  ShowLogView(s, view);
}

void HandleAltLetter(BandSession& s, char letter) {
  EntryState& e = s.entry;
  // q is the record at index QsoCount; A, B and C read it.
  const core::QsoRecord& q = s.log.Qso(s.log.QsoCount);
  switch (letter) {
    case 'Q':
      ShowView(s, LogViewKind::kLastQsos);
      break;
    case 'W':
      if (s.defaults.WWLUsed > 0) ShowView(s, LogViewKind::kSquares);
      break;
    case 'O':
      if (!s.defaults.OptionalExchangeType.empty()) ShowView(s, LogViewKind::kExchanges);
      break;
    case 'D':
      ShowView(s, LogViewKind::kDxccs);
      break;
    case 'E':
      SelectEditQso(s);
      break;
    case 'F':
      FindQsos(s, false, e.EntryLine);
      break;
    case 'P':
      ShowStatistics(s, 'I');
      break;
    case 'L':
      ShowStatistics(s, 'D');
      break;
    case 'T':
      TuneTransmitter(s);
      break;
    case 'I':
      AltIKey(s);
      break;
    case 'S':
      AltSwitch(s, 0);
      break;
    case 'N':
      AltSwitch(s, 1);
      break;
    case 'A':
    case 'B':
      // A and B send the same bearing, with 0 as the third argument for A and 1 for B.
      SendBearing(s, 1, letter == 'B' ? 1 : 0, q.Bearing);
      break;
    case 'X':
      if (!e.DbWwl1.empty()) TakeWord(s, e.DbWwl1);
      break;
    case 'C':
      // C takes the previous callsign only when the record at QsoCount already has a callsign.
      if (!q.Callsign.empty() && !e.Previous.Callsign.empty()) TakeWord(s, e.Previous.Callsign);
      break;
    case 'V':
      // The previous QSO's locator wins; only without it are the two database locators swapped.
      if (!e.Previous.Wwl.empty()) {
        TakeWord(s, e.Previous.Wwl);
      } else if (!e.DbWwl2.empty()) {
        SwapDatabaseLocators(s);
      }
      break;
    default:
      break;
  }
}

void HandleAltKey(BandSession& s, platform::KeyPair key) {
  const int preset = AltPresetIndex(key);
  // Twelve keys and eleven bearings: Alt+= has none.
  if (preset >= static_cast<int>(s.run.setup.BearingPresets.size())) return;
  if (preset >= 0) {
    // Presets 0..4 pass 0 as the third argument and 5..10 pass 1.
    SendBearing(s, 1, preset < 5 ? 0 : 1, s.run.setup.BearingPresets[static_cast<size_t>(preset)]);
    return;
  }
  const int f = FunctionKeyIndex(key, platform::scan::kAltF1);
  // Not a function key: the key is tried as an Alt letter, and ignored if it is none.
  if (f < 0) {
    const char letter = AltLetter(key);
    if (letter != 0) HandleAltLetter(s, letter);
    return;
  }
  // The same legend the layer shows decides which function keys act, so a greyed key does nothing.
  if (!AltLegend(s).Enabled[static_cast<size_t>(f)]) return;
  switch (f) {
    case 1:
      PrepMenu(s);
      break;
    case 2:
      EditMessages(s, key.scan);
      break;
    case 6:
      // The score is redrawn only when DeleteQso reports a deletion.
      if (DeleteQso(s)) RefreshScore(s, true);
      break;
    case 7:
      TuneTransmitter(s);
      break;
    case 8:
      Calculator(s);
      break;
    default:
      break;
  }
}

}  // namespace

void AltLayer(BandSession& s, std::optional<platform::KeyPair> firstKey) {
  // The legend is built once, on entry; RunLayer passes each Alt key to HandleAltKey.
  RunLayer(s, platform::kAltHeld, AltLegend(s), firstKey, HandleAltKey);
}

}  // namespace logger
