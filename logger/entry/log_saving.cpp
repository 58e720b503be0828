// The whole-file save of the band's log, which never replaces another log.
#include "logger/entry/log_saving.h"

#include <string>

#include "core/files/data_file_keep.h"
#include "core/files/data_file_writer.h"
#include "core/model/band_table.h"
#include "logger/entry/unsaved_exit.h"
#include "screen/message_box.h"
#include "screen/window.h"
#include "text/path_names.h"

namespace logger {
namespace {

constexpr uint16_t kStoredLogHelp = 26;

}  // namespace

void ShowKeptAside(screen::Screen& s, const std::string& keptAs) {
  screen::MessageBox(s, true, screen::kNoticeScheme, " ", "Stored log kept",
                     "The log stored before is now", text::FileNameOf(keptAs), kStoredLogHelp);
}

bool SaveWholeLog(BandSession& s) {
  // Slot QsoCount holds the QSO being typed, so only slots 1..n are stored QSOs; with QsoCount 5,
  // four QSOs are written, and with none there is nothing to save.
  const int n = s.log.QsoCount - 1;
  EntryState& e = s.entry;
  if (n <= 0) return true;
  // The name comes from the band and the first QSO's date and is chosen once, so later saves reuse
  // it.
  if (e.DataFileName.empty()) {
    e.DataFileName =
        core::ContestFileName(s.run.HomeDirectory, s.log.Band, s.log.Qso(1).Date, "DAT");
  }
  const std::string& name = e.DataFileName;

  // A file this log neither loaded nor wrote is moved aside before being overwritten; if that
  // fails, nothing is written and a rescue copy is made instead.
  if (!e.DataFileOwned && core::DataFileHoldsQsos(s.run.disk, name)) {
    const std::string kept = core::KeepDataFileAside(s.run.disk, name);
    if (kept.empty()) {
      screen::MessageBox(s.run.screen, true, screen::kWarningScheme, "\x1b",
                         s.run.screen.texts.AlertTitle, "A stored log of this date",
                         "cannot be kept: not saved", kStoredLogHelp);
      s.run.DialogCancelled = true;
      e.DataFileBehind = true;
      WriteRescueCopy(s);
      return false;
    }
    ShowKeptAside(s.run.screen, kept);
  }

  core::ContestFiles files = ContestFilesOf(s);
  // The status box covers part of the screen, which is restored whether or not the write
  // succeeded.
  screen::ScreenCopy copy = screen::SaveScreen(s.run.screen);
  screen::StatusBox(s.run.screen, "Saving QSO data");
  s.run.screen.Refresh();
  const bool written = core::SaveBandLog(files, n, name);
  screen::RestoreScreen(s.run.screen, copy);
  // Marking the file behind makes the next stored QSO rewrite the whole file rather than append.
  if (!written) {
    e.DataFileBehind = true;
    WriteRescueCopy(s);
    return false;
  }
  // From now on the file is this log's own, so later saves overwrite it without keeping it aside.
  e.DataFileOwned = true;
  e.Unsaved = false;
  e.DataFileBehind = false;
  return true;
}

}  // namespace logger
