/*
 * Turns mode codes into their fixed names and transmit halves, and fills in a missing mode on
 * request. ModeName reads the QSO's mode and asks the user only when a valid QSO has mode 0.
 * AskQsoMode saves the window state, the cursor and the screen contents, shows the QSO, reads one
 * key of 1..9, and then restores everything it saved. The answer is stored in the log through
 * SetMode, so each QSO is asked about at most once.
 */
#include "core/model/mode_name.h"

#include <string>

#include "core/model/band_log.h"
#include "core/model/field_text.h"
#include "core/model/rst.h"
#include "screen/keys.h"
#include "screen/message_box.h"
#include "screen/window.h"

namespace core {

namespace {

/// Asks for the mode of a QSO whose mode nobody could tell; gives 1..9.
int AskQsoMode(const QsoRecord& qso, screen::Screen& s) {
  // These are saved before anything is drawn, so the caller's window, cursor and page can be put
  // back exactly as they were.
  const screen::WindowState state = screen::GetWindowState(s);
  const int cursorX = s.cursorX, cursorY = s.cursorY;
  const bool cursorWasOn = s.cursorVisible;
  screen::CursorOff(s);
  screen::ScreenCopy copy = screen::SaveScreen(s);

  screen::OpenWindow(s, 19, 5, 60, 20, s.colours.MenuText, s.colours.MenuBackground, "QSO mode");
  screen::WriteAt(s, 3, 2, "Mirvak cannot determin the mode of");
  screen::WriteAt(s, 3, 3, "this QSO, mode code=0. Please select");
  screen::WriteAt(s, 3, 4, "TX mode/RX mode.");
  screen::WriteAt(s, 3, 6, "Date ........... > " + std::to_string(qso.Date));
  screen::WriteAt(s, 3, 7, "Time ........... > " + FormatTime(qso.Time, false));
  screen::WriteAt(s, 3, 8, "Callsign ....... > " + qso.Callsign.str());
  screen::WriteAt(s, 3, 9, "RST sent ....... > " + FormatRst(qso.RstSent, false));
  screen::WriteAt(s, 3, 10, "RST received ... > " + FormatRst(qso.RstReceived, false));
  screen::WriteAt(s, 3, 12, "1-SSB 2-CW 3-SSB/CW 4-CW/SSB");
  screen::WriteAt(s, 3, 13, "5-AM  6-FM 7-RTTY   8-ATV    9-SSTV");
  // Only the keys 1..9 are accepted, so the subtraction below always gives 1..9. For example, '4'
  // gives 4, which is CW/SSB.
  const char answer = screen::GetKeyFrom(s, "123456789", false, 0);

  // The restore runs in reverse order: first the cells, then the window, then the cursor position,
  // and last the cursor's visibility.
  screen::RestoreScreen(s, copy);
  screen::SetWindowState(s, state);
  s.cursorX = cursorX;
  s.cursorY = cursorY;
  if (cursorWasOn) screen::CursorOn(s);
  return answer - '0';
}

}  // namespace

std::string_view ModeNameOf(int code) {
  // A negative code or one of 10 or more falls back to entry 0, which is seven blanks.
  // ModeNameOf(10) therefore gives "       ".
  if (code < 0 || code >= static_cast<int>(kModeNames.size())) return kModeNames[0];
  return kModeNames[static_cast<size_t>(code)];
}

std::string_view TransmitModeName(int code) {
  switch (code) {
    case kModeSsb:
    // The mixed codes name the mode used for sending. SSB/CW (3) gives "SSB" and CW/SSB (4) gives
    // "CW".
    case kModeSsbCw:
      return "SSB";
    case kModeCw:
    case kModeCwSsb:
      return "CW";
    case kModeAm:
      return "AM";
    case kModeFm:
      return "FM";
    case kModeRtty:
      return "RTTY";
    case kModeAtv:
      return "ATV";
    case kModeSstv:
      return "SSTV";
    default:
      return "";
  }
}

std::string_view ModeName(BandLog& log, int slot, screen::Screen& screen) {
  QsoRecord& qso = log.Qso(slot);
  // Only status 'V' triggers the question. Duplicate, error and other records with mode 0 keep
  // their blank name and draw nothing.
  if (qso.Mode() == kModeNone && qso.Status() == 'V') qso.SetMode(AskQsoMode(qso, screen));
  return ModeNameOf(qso.Mode());
}

}  // namespace core
