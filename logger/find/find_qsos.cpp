#include "logger/find/find_qsos.h"

#include <algorithm>
#include <string_view>

#include "core/files/data_file_writer.h"
#include "core/model/qso_line.h"
#include "logger/entry/entry_colours.h"
#include "logger/find/database_search.h"
#include "logger/find/list_screen.h"
#include "logger/find/log_search.h"
#include "screen/fields.h"
#include "screen/keys.h"
#include "screen/message_box.h"
#include "screen/window.h"
#include "text/text_helpers.h"

namespace logger {
namespace {

constexpr char kEnter = 13;
constexpr char kEsc = 27;
constexpr size_t kSearchWidth = 14;
constexpr uint16_t kLogFindHelp = 1106;
constexpr uint16_t kDatabaseFindHelp = 1107;
constexpr int kDatabaseColumns = 3;
constexpr int kDatabaseMatches = kDatabaseColumns * kListRows;

constexpr std::string_view kFindKeys =
    "N                                                                   ESC";
constexpr std::string_view kDatabaseHeading =
    " Callsign         WWL1    Callsign         WWL1      Callsign         WWL1";

/// The mark below the last match of a list that did not fill the screen.
std::string EndMark() {
  std::string mark = "- ";
  for (int i = 0; i < 10; ++i) mark += "/\\";
  return mark + " -";
}

/// What one search looks in.
struct FindKind {
  bool database;
  std::string_view title;
  std::string_view allowed;
  uint16_t help;
};

/// The search dialog over the cleared work area; false when it is left with ESC.
bool AskSearchText(screen::Screen& scr, const FindKind& kind, std::string& text) {
  screen::ClearWorkArea(scr);
  screen::OpenWindow(scr, 25, 10, 54, 15, scr.colours.MenuText, scr.colours.MenuBackground,
                     kind.title);
  screen::WriteAt(scr, 4, 2, "Input >");
  screen::WriteAt(scr, 4, 4, "ESC-" + scr.texts.EscButtonWord + "      \x11\xC4\xD9-OK");
  // A slash key that is itself a character of the search (the "-" of a
  // bearing range) stays that character; "/" can always be typed as it is.
  const bool slashAllowed = kind.allowed.find(scr.slashKey) == std::string_view::npos;
  for (;;) {
    const platform::KeyPair key = screen::TextField(scr, 12, 2, text,
                                                    {.width = kSearchWidth,
                                                     .allowed = kind.allowed,
                                                     .slashAllowed = slashAllowed,
                                                     .upper = true,
                                                     .help = kind.help});
    if (key.ch == kEsc) return false;
    if (key.ch == kEnter && !text.empty()) return true;
  }
}

/// The footer of the results and the cleared main window.
void ClearForResults(screen::Screen& scr) {
  WriteViewFooter(scr, kFindKeys);
  PutOnPage(scr, 3, platform::kRows, "-new search", EntryScreenColours(scr.colours).Legend.Attr());
  scr.Window(1, 2, 80, 24);
  scr.TextColor(scr.colours.ScreenText);
  scr.TextBackground(scr.colours.ScreenBackground);
  scr.ClrScr();
}

/// The logged QSOs that match, as list lines below the list heading; gives how many
/// are shown (at most a screen full).
int ShowLogMatches(BandSession& s, const std::string& text) {
  screen::Screen& scr = s.run.screen;
  const int n = std::max(0, s.log.QsoCount - 1);
  if (n > 0) {
    scr.GotoXY(1, 1);
    WriteQsoListHeading(s);
  }
  const LogSearch search = MakeLogSearch(text, s.defaults.WWLType);
  const core::NewMultiplierMarks marks = core::MarkNewMultipliers(s.log, s.defaults, n);
  int shown = 0;
  for (int slot = 1; slot <= n && shown < kListRows; ++slot) {
    if (!QsoMatchesSearch(search, s.log.Qso(slot), s.defaults)) continue;
    ++shown;
    const auto at = static_cast<size_t>(slot);
    screen::WriteAt(scr, 2, shown + 1,
                    core::FormatQsoLine(s.log, slot, s.defaults, false,
                                        {.firstExchange = marks.exchange[at],
                                         .firstSquare = marks.square[at],
                                         .firstDxcc = marks.dxcc[at],
                                         .show = true}));
  }
  if (shown < kListRows) screen::WriteAt(scr, 2, shown + 2, EndMark());
  return shown;
}

/// Where match `number` (1..66) of a call database search goes in the main window.
struct Place {
  int column;
  int row;
};
Place DatabasePlace(int number) {
  static constexpr int kColumns[kDatabaseColumns] = {2, 27, 54};
  const int column = (number - 1) / kListRows;
  return {kColumns[column], number - column * kListRows + 1};
}

/// The call database stations that match, in three columns; the scan stops early at
/// ESC (other keys typed meanwhile are dropped). Gives how many are shown.
int ShowDatabaseMatches(BandSession& s, const std::string& text) {
  screen::Screen& scr = s.run.screen;
  scr.GotoXY(1, 1);
  scr.Write(kDatabaseHeading);
  scr.Refresh();
  auto escPressed = [&scr] {
    while (scr.keyboard.KeyAvailable()) {
      if (scr.keyboard.ReadKey().ch == kEsc) return true;
    }
    return false;
  };
  auto show = [&scr](const DatabaseMatch& match, int number) {
    const Place place = DatabasePlace(number);
    screen::WriteAt(
        scr, place.column, place.row,
        text::PadText(match.record.Call, ' ', 15, false) + match.sign + ' ' + match.record.Wwl1);
    scr.Refresh();
  };
  const DatabaseSearchResult result = SearchCallDatabase(s.callDatabase, MakeSearchPattern(text),
                                                         kDatabaseMatches, escPressed, show);
  if (result.matches < kDatabaseMatches) {
    const Place place = DatabasePlace(result.matches + 1);
    screen::WriteAt(scr, place.column, place.row, EndMark());
  }
  return result.matches;
}

}  // namespace

std::string LastEntryWord(const std::string& entryLine) {
  const std::string line = text::TrimChars(" ", entryLine);
  const size_t blank = line.find_last_of(' ');
  return blank == std::string::npos ? line : line.substr(blank + 1);
}

void FindQsos(BandSession& s, bool database, const std::string& entryLine) {
  if (database && !s.callDatabase.IsOpen()) return;
  screen::Screen& scr = s.run.screen;
  const FindKind kind =
      database
          ? FindKind{true, "NXB find", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/?*", kDatabaseFindHelp}
          : FindKind{false, "QSO find", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/?*-", kLogFindHelp};
  std::string text = LastEntryWord(entryLine);
  if (database && s.run.setup.FindAnywhereInDatabase) text = "*" + text;
  if (text.size() > kSearchWidth) text.resize(kSearchWidth);
  bool ask = !s.run.setup.FindWithoutAsking || text.empty() || text == "*";

  const bool cursorWasOn = scr.cursorVisible;
  screen::ScreenCopy copy = screen::SaveScreen(scr);
  for (;;) {
    if (ask && !AskSearchText(scr, kind, text)) break;
    ask = true;
    screen::CursorOff(scr);
    ClearForResults(scr);
    const int shown = database ? ShowDatabaseMatches(s, text) : ShowLogMatches(s, text);
    if (shown == 0) {
      // Nothing to look at: the empty result is shown, and the search ends.
      scr.Refresh();
      break;
    }
    if (screen::GetKeyFrom(scr, "N", true, kind.help) == kEsc) break;
  }
  CloseFullScreenView(s, copy);
  if (cursorWasOn) screen::CursorOn(scr);
}

}  // namespace logger
