/*
 * Handles the entry loop's keys. Line characters, comma, Backspace and Del edit the entry line at
 * the cursor, and Enter processes the line. Function keys open help, the views, the editors and
 * the set-up actions, and Down repeats the last message. EntryCursor is a screen column from
 * kFirstLineColumn to kLastLineColumn, which the edit helpers turn into an index into EntryLine.
 * Each edit reruns the live lookup, and DrawEntryLine redraws the line and brings the cursor back
 * into range.
 */
#include "logger/entry/entry_keys.h"

#include <algorithm>
#include <string>

#include "logger/edit/browse_edit.h"
#include "logger/entry/entry_rows.h"
#include "logger/entry/process_entry.h"
#include "logger/find/find_qsos.h"
#include "logger/find/list_screen.h"
#include "logger/interpret/live_lookup.h"
#include "logger/keyer/cw_message.h"
#include "logger/keyer/tab_ptt.h"
#include "logger/keyer/voice_message.h"
#include "logger/views/log_view.h"
#include "screen/help_display.h"
#include "screen/keys.h"
#include "screen/window.h"
#include "text/text_helpers.h"

namespace logger {
namespace {

/// Index into EntryLine of the cursor's character.
size_t CursorIndex(const BandSession& s) {
  // Clamped to the line's length, so a cursor standing past the text indexes just after the last
  // character.
  return std::min<size_t>(s.entry.EntryCursor - kFirstLineColumn, s.entry.EntryLine.size());
}

void MoveCursor(BandSession& s, int columns) {
  // MoveCursor keeps the cursor within the line's columns but ignores the text length, so Right
  // checks lineEnd before calling it.
  const int column = std::clamp(s.entry.EntryCursor + columns, kFirstLineColumn, kLastLineColumn);
  s.entry.EntryCursor = static_cast<uint8_t>(column);
}

void RunLiveLookup(BandSession& s) { LiveLookup(s, s.log.QsoCount - 1, s.entry.EntryLine); }

/// Inserts text at the cursor; a full line keeps its 40 characters.
void InsertAtCursor(BandSession& s, const std::string& text) {
  std::string& line = s.entry.EntryLine;
  line.insert(CursorIndex(s), text);
  // Inserting into a full line pushes characters off its end: two inserted at the start drop the
  // last two.
  if (line.size() > kEntryLineWidth) line.resize(kEntryLineWidth);
  MoveCursor(s, static_cast<int>(text.size()));
  RunLiveLookup(s);
}

void Backspace(BandSession& s) {
  std::string& line = s.entry.EntryLine;
  // In a full line with the cursor at the last column, the last character is removed and the
  // cursor stays put.
  if (line.size() == kEntryLineWidth && s.entry.EntryCursor == kLastLineColumn) {
    line.pop_back();
  } else {
    const size_t at = CursorIndex(s);
    if (at > 0) {
      line.erase(at - 1, 1);
      MoveCursor(s, -1);
    }
  }
  RunLiveLookup(s);
}

void DeleteUnderCursor(BandSession& s) {
  const size_t at = CursorIndex(s);
  if (at < s.entry.EntryLine.size()) s.entry.EntryLine.erase(at, 1);
  RunLiveLookup(s);
}

bool IsLineCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' || c == ' ' || c == '.';
}

/// The function and cursor keys; false for a key the loop does not take.
bool HandleExtendedKey(BandSession& s, char scanCode) {
  namespace scan = platform::scan;
  SetupComponent* setup = s.run.setupComponent;
  const int lineEnd = kFirstLineColumn + static_cast<int>(s.entry.EntryLine.size());
  screen::CursorOff(s.run.screen);
  switch (scanCode) {
    case scan::kF1:
      screen::HelpKey(s.run.screen, 1104);
      break;
    case scan::kF2:
      if (setup != nullptr) setup->SaveCopy();
      break;
    case scan::kF3:
      ClearEntry(s);
      break;
    case scan::kF4:
      ShowLogInOrder(s);
      break;
    case scan::kF5:
      NextLogView(s);
      break;
    case scan::kF6:
      SelectEditQso(s);
      break;
    case scan::kF7:
      if (setup != nullptr) setup->ChooseMode(s.entry.ModeRequest);
      break;
    case scan::kF8:
      FindQsos(s, false, s.entry.EntryLine);
      break;
    case scan::kF9:
      if (setup != nullptr) setup->DosShell(s.entry.DataFileName);
      break;
    case scan::kF10:
      if (setup != nullptr) setup->ExitMenu(s.EntryExit);
      break;
    case scan::kLeft:
      MoveCursor(s, -1);
      break;
    case scan::kRight:
      if (s.entry.EntryCursor < lineEnd) MoveCursor(s, 1);
      break;
    case scan::kHome:
      s.entry.EntryCursor = kFirstLineColumn;
      break;
    case scan::kEnd:
      s.entry.EntryCursor = static_cast<uint8_t>(std::min(lineEnd, kLastLineColumn));
      break;
    case scan::kDel:
      DeleteUnderCursor(s);
      break;
    case scan::kUp:
      BrowseEditQso(s);
      break;
    case scan::kDown:
      // A blank line keys the message for the last logged QSO (QsoCount-1), otherwise for the QSO
      // being entered (QsoCount).
      SendMessage(s, IsBlankEntry(s) ? s.log.QsoCount - 1 : s.log.QsoCount, s.entry.LastMessageKey);
      break;
    default:
      return false;
  }
  screen::ShowTransmitIndicator(s.run.screen);
  return true;
}

}  // namespace

void DrawEntryLine(BandSession& s) {
  screen::Screen& scr = s.run.screen;
  screen::WriteAt(scr, 18, kEntryRow, ">");
  screen::CursorOn(scr);
  const uint8_t attr = scr.state.attr;
  scr.TextColor(scr.colours.MenuText);
  scr.TextBackground(scr.colours.DialogText);
  screen::WriteAt(scr, kFirstLineColumn, kEntryRow,
                  text::PadText(s.entry.EntryLine, ' ', kEntryLineWidth, false));
  scr.state.attr = attr;
  // An empty line always puts the cursor back at the first column.
  if (s.entry.EntryCursor < kFirstLineColumn || s.entry.EntryLine.empty()) {
    s.entry.EntryCursor = kFirstLineColumn;
  }
  if (s.entry.EntryCursor > kLastLineColumn) s.entry.EntryCursor = kLastLineColumn;
  scr.GotoXY(s.entry.EntryCursor, kEntryRow);
}

void HandleEntryKey(BandSession& s, platform::KeyPair key) {
  // Once a handler has set EntryExit, further keys are ignored until the loop ends.
  if (s.EntryExit != 0) return;
  if (key.ch == 0) {
    HandleExtendedKey(s, key.scan);
    return;
  }
  const char c = key.ch;
  // Only backspace (8), Enter (13), comma and line characters get through; lowercase letters are
  // dropped, not converted.
  if (c != 8 && c != 13 && c != ',' && !IsLineCharacter(c)) return;
  screen::CursorOff(s.run.screen);
  switch (c) {
    case 8:
      Backspace(s);
      break;
    case 13:
      ProcessEntry(s, s.entry.EntryLine);
      break;
    case ',':
      // Comma inserts at most the first two characters of the configured CommaText.
      InsertAtCursor(s, s.run.setup.CommaText.substr(0, 2));
      break;
    default:
      InsertAtCursor(s, std::string(1, c));
      break;
  }
}

void SendMessage(BandSession& s, int qsoNumber, char key) {
  namespace scan = platform::scan;
  const int code = static_cast<uint8_t>(key);
  // Nothing is keyed unless the key is Ctrl+F1..Ctrl+F10 and a keyer port is set up.
  if (code < scan::kCtrlF1 || code >= scan::kCtrlF1 + 10 || s.run.setup.KeyerPort <= 0) return;
  screen::Screen& scr = s.run.screen;
  // With the link keyer the transmit indicator is cleared. Otherwise Tab PTT is removed while the
  // message is keyed and installed again at the end.
  const bool viaLink = s.run.setup.KeyerKind == 3;
  if (viaLink) {
    scr.transmitting = false;
    screen::ShowTransmitIndicator(scr);
  } else {
    RemoveTabPtt(s);
  }
  const bool cursorWasOn = scr.cursorVisible;
  screen::CursorOff(scr);
  // Ctrl+F1..Ctrl+F4 send voice messages; Ctrl+F5..Ctrl+F10 send CW.
  if (code < scan::kCtrlF1 + 4) {
    VoiceMessage(s, key);
  } else {
    SendCwMessage(s, key, qsoNumber);
  }
  // Afterwards the entry window (rows 2..24) and the cursor on the entry line are set again.
  scr.Window(1, 2, 80, 24);
  scr.GotoXY(s.entry.EntryCursor, kEntryRow);
  if (cursorWasOn) screen::CursorOn(scr);
  if (!viaLink) InstallTabPtt(s);
}

}  // namespace logger
