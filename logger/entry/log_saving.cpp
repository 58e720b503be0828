// The whole-file save of the band's log, which never replaces another log.
#include "logger/entry/log_saving.h"

#include <string>

#include "core/files/data_file_keep.h"
#include "core/files/data_file_writer.h"
#include "core/model/band_table.h"
#include "screen/message_box.h"
#include "screen/window.h"

namespace logger {
namespace {

constexpr uint16_t kStoredLogHelp = 26;

std::string FileNameOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string DirectoryOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

}  // namespace

void ShowKeptAside(LoggerState& s, const std::string& keptAs) {
  screen::MessageBox(s.screen, true, screen::kNoticeScheme, " ", "Stored log kept",
                     "The log stored before is now", FileNameOf(keptAs), kStoredLogHelp);
}

bool SaveWholeLog(LoggerState& s) {
  const int n = s.log.QsoCount - 1;
  EntryState& e = s.entry;
  if (n <= 0) return true;
  if (e.DataFileName.empty()) {
    e.DataFileName = core::ContestFileName(s.HomeDirectory, s.log.Band, s.log.Qso(1).Date, "DAT");
  }
  const std::string& name = e.DataFileName;
  // Made again at every save: an earlier attempt may have failed for want of room.
  const std::string directory = DirectoryOf(name);
  if (!directory.empty()) s.disk.MakeDirectories(directory);

  if (!e.DataFileOwned && core::DataFileHoldsQsos(s.disk, name)) {
    const std::string kept = core::KeepDataFileAside(s.disk, name);
    if (kept.empty()) {
      screen::MessageBox(s.screen, true, screen::kWarningScheme, "\x1b", s.screen.texts.AlertTitle,
                         "A stored log of this date", "cannot be kept: not saved", kStoredLogHelp);
      s.DialogCancelled = true;
      e.DataFileBehind = true;
      return false;
    }
    ShowKeptAside(s, kept);
  }

  core::ContestFiles files{s.screen,   s.disk, s.HomeDirectory,  s.log,
                           s.defaults, s.dxcc, s.DialogCancelled};
  screen::ScreenCopy copy = screen::SaveScreen(s.screen);
  screen::StatusBox(s.screen, "Saving QSO data");
  s.screen.Refresh();
  const bool written = core::SaveBandLog(files, n, name);
  screen::RestoreScreen(s.screen, copy);
  if (!written) {
    e.DataFileBehind = true;
    return false;
  }
  e.DataFileOwned = true;
  e.Unsaved = false;
  e.DataFileBehind = false;
  return true;
}

}  // namespace logger
