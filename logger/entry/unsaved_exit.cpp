// Leaving a band whose log is not on disk: a rescue copy, then the choice of
// what to do, so that no QSO is dropped without the operator saying so.
#include "logger/entry/unsaved_exit.h"

#include <optional>
#include <string>
#include <vector>

#include "core/files/data_file_keep.h"
#include "core/files/data_file_writer.h"
#include "core/model/band_table.h"
#include "logger/entry/log_saving.h"
#include "screen/fields.h"
#include "screen/menu.h"
#include "screen/message_box.h"
#include "screen/window.h"
#include "text/path_names.h"

namespace logger {
namespace {

constexpr uint16_t kUnsavedHelp = 27;
constexpr int kPathWidth = 70;
constexpr char kEnter = 13;
constexpr char kEsc = 27;

/// A path cut at the front to fit width, marked with "...".
std::string FittedPath(const std::string& path, size_t width) {
  if (path.size() <= width) return path;
  return "..." + path.substr(path.size() - (width - 3));
}

/// A directory the user typed or configured: "~/" is the user's home, and a
/// relative one lies below the home directory of the program.
std::string ExpandDirectory(BandSession& s, std::string dir) {
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  if (dir == "~" || dir.starts_with("~/")) {
    const std::optional<std::string> home = s.run.environment.Get("HOME");
    if (!home || home->empty()) return {};
    return *home + dir.substr(1);
  }
  if (!dir.empty() && dir[0] != '/' && !s.run.HomeDirectory.empty())
    return s.run.HomeDirectory + "/" + dir;
  return dir;
}

/// Two lines in a window wide enough for a path, closed with SPACE.
void ShowPathNotice(BandSession& s, std::string_view title, std::string_view line,
                    const std::string& path) {
  screen::Screen& scr = s.run.screen;
  screen::ScreenCopy copy = screen::SaveScreen(scr);
  screen::OpenWindow(scr, 3, 9, 78, 15, scr.colours.ScreenBackground, scr.colours.DialogText,
                     title);
  screen::WriteAt(scr, 3, 2, line);
  screen::WriteAt(scr, 3, 3, FittedPath(path, kPathWidth));
  screen::WriteAt(scr, 3, 5, screen::MessagePrompt(scr, " "));
  scr.Refresh();
  screen::GetKeyFrom(scr, " ", false, kUnsavedHelp);
  screen::RestoreScreen(scr, copy);
}

/// Asks for a directory; empty for Esc.
std::string AskDirectory(BandSession& s) {
  screen::Screen& scr = s.run.screen;
  screen::ScreenCopy copy = screen::SaveScreen(scr);
  screen::OpenWindow(scr, 3, 9, 78, 14, scr.colours.MenuText, scr.colours.MenuBackground,
                     "Save to another directory");
  screen::WriteAt(scr, 3, 2, "Directory for the data file:");
  screen::WriteAt(scr, 3, 4, "\x11\xC4\xD9-OK   ESC-" + scr.texts.EscButtonWord);
  std::string allowed;
  for (char c = ' '; c <= '~'; ++c) allowed += c;
  std::string text;
  platform::KeyPair key;
  do {
    key = screen::TextField(scr, 3, 3, text,
                            {.width = kPathWidth, .allowed = allowed, .help = kUnsavedHelp});
  } while (key.ch != kEnter && key.ch != kEsc);
  screen::RestoreScreen(scr, copy);
  if (key.ch == kEsc) return {};
  return ExpandDirectory(s, text);
}

/// Writes the log into another directory, keeping any log stored there
/// under the same name. True when it is on disk there.
bool SaveToDirectory(BandSession& s, const std::string& directory) {
  if (directory.empty()) return false;
  s.run.disk.MakeDirectories(directory);
  const std::string path = directory + "/" + text::FileNameOf(s.entry.DataFileName);
  if (core::DataFileHoldsQsos(s.run.disk, path)) {
    const std::string kept = core::KeepDataFileAside(s.run.disk, path);
    if (kept.empty()) return false;
    ShowKeptAside(s.run.screen, kept);
  }
  core::ContestFiles files = ContestFilesOf(s);
  if (!core::SaveBandLog(files, s.log.QsoCount - 1, path)) return false;
  ShowPathNotice(s, "Log saved", "The log of this band is saved as", path);
  return true;
}

}  // namespace

std::string WriteRescueCopy(BandSession& s) {
  const int n = s.log.QsoCount - 1;
  if (n <= 0) return {};
  std::vector<std::string> places;
  if (!s.run.setup.BackupDirectory.empty())
    places.push_back(ExpandDirectory(s, s.run.setup.BackupDirectory));
  const std::optional<std::string> home = s.run.environment.Get("HOME");
  if (home && !home->empty()) places.push_back(*home);
  places.push_back("/tmp");

  // The band directory's name in front, so that the logs of two bands of the
  // same date do not meet in one place.
  const std::string name =
      text::FileNameOf(core::BandDirectory("", s.log.Band)) + "_" +
      text::FileNameOf(s.entry.DataFileName.empty()
                           ? core::ContestFileName("", s.log.Band, s.log.Qso(1).Date, "DAT")
                           : s.entry.DataFileName);
  const std::string bytes = core::DataFileText(s.log, s.defaults, n);
  // The copy made before is refreshed: it is this log's own, and one file
  // with the whole log is what the operator needs to find.
  if (!s.entry.RescuePath.empty() && s.run.disk.WriteWhole(s.entry.RescuePath, bytes).ok)
    return s.entry.RescuePath;
  for (const std::string& place : places) {
    if (place.empty() || !s.run.disk.MakeDirectories(place)) continue;
    const std::string path = core::FreeNameBeside(s.run.disk, place + "/" + name);
    if (path.empty()) continue;
    if (s.run.disk.WriteWhole(path, bytes).ok) {
      s.entry.RescuePath = path;
      return path;
    }
  }
  return {};
}

bool MayLeaveUnsavedLog(BandSession& s, bool canStay) {
  screen::Screen& scr = s.run.screen;
  const std::string rescue = WriteRescueCopy(s);
  if (rescue.empty()) {
    screen::MessageBox(scr, true, screen::kWarningScheme, "\x1b", scr.texts.AlertTitle,
                       "The log is not saved, and no", "rescue copy could be written",
                       kUnsavedHelp);
  } else {
    ShowPathNotice(s, "Rescue copy", "The log is not saved. A rescue copy is written to", rescue);
  }

  screen::MenuItems items;
  items[0] = canStay ? "1234" : "12-34";
  items[1] = "Try saving again";
  items[2] = "Save to another directory";
  items[3] = "Stay on this band";
  items[4] = "Discard the unsaved QSOs";
  for (;;) {
    const char answer = screen::NumberedMenu(scr, items,
                                             {.title = "Log not saved",
                                              .header = "The data file lacks QSOs",
                                              .footer = canStay ? "ESC to stay" : "",
                                              .help = kUnsavedHelp});
    switch (answer) {
      case '1':
        if (SaveWholeLog(s)) return true;
        break;
      case '2':
        if (SaveToDirectory(s, AskDirectory(s))) return true;
        break;
      case '3':
      case kEsc:
        if (canStay) return false;
        break;
      case '4':
        return true;
      default:
        break;
    }
  }
}

}  // namespace logger
