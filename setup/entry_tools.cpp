// The set-up component's tools of the entry loop: the call database, the
// band's settings, the backup copy (F2), the mode (F7), the shell (F9) and the
// exit menu (F10).
#include <string>

#include "core/files/band_settings.h"
#include "core/files/data_file_keep.h"
#include "core/model/band_table.h"
#include "core/model/mode_name.h"
#include "screen/files.h"
#include "screen/menu.h"
#include "screen/message_box.h"
#include "setup/home_path.h"
#include "setup/mirvak_setup.h"
#include "text/path_names.h"
#include "text/text_helpers.h"

namespace setup {
namespace {

constexpr uint16_t kCallDatabaseHelp = 22;
constexpr uint16_t kBackupHelp = 23;
constexpr uint16_t kModeHelp = 24;
constexpr uint16_t kExitHelp = 25;
constexpr uint16_t kFirstDateHelp = 26;
constexpr size_t kMaxFileName = 255;
constexpr uint8_t kAutomaticMode = 255;
constexpr uint8_t kLeaveContest = 3;

/// Where the backup of a data file goes: the same place below the backup
/// directory as below the home directory, so that the logs of two bands of
/// the same date do not overwrite each other there.
std::string BackupTarget(const logger::SetupRunView& run, const std::string& dataFile) {
  const std::string& home = run.HomeDirectory;
  const std::string root = HomePath(run, run.setup.BackupDirectory);
  const std::string prefix = home + "/";
  if (!home.empty() && dataFile.starts_with(prefix)) {
    return root + "/" + dataFile.substr(prefix.size());
  }
  return root + "/" + text::FileNameOf(dataFile);
}

/// The last characters of a path that fit a message line.
std::string Tail(const std::string& text) {
  constexpr size_t kLine = 30;
  return text.size() <= kLine ? text : text.substr(text.size() - kLine);
}

}  // namespace

void MirvakSetup::EntrySwitch(uint8_t value) {
  // 0 comes once as the program ends: nothing of a contest stays open (the
  // call database otherwise closes with its band session).
  if (value == 0 && band_ != nullptr) band_->callDatabase.Close();
}

void MirvakSetup::OpenCallDatabase(std::string& fileName) {
  fileName = HomePath(run_, run_.setup.CallDatabaseFile).substr(0, kMaxFileName);
  if (band_ == nullptr) return;
  band_->callDatabase.Close();
  if (band_->callDatabase.Open(fileName)) return;
  screen::MessageBox(run_.screen, true, screen::kWarningScheme, " ", "Warning",
                     "Call database not found:", Tail(fileName), kCallDatabaseHelp);
}

void MirvakSetup::PrepareBand(char band) {
  if (band_ == nullptr) return;
  band_->bandSettings = core::LoadBandSettings(run_.disk, run_.HomeDirectory, band);
}

void MirvakSetup::FirstQsoDated(int32_t date) {
  // A new log takes its file name from the date of its first QSO; a log of
  // the same band and date stored before is renamed aside by the first save.
  if (band_ == nullptr || !band_->DataFileName.empty()) return;
  const std::string file = core::ContestFileName(run_.HomeDirectory, band_->Band, date, "DAT");
  if (!core::DataFileHoldsQsos(run_.disk, file)) return;
  screen::MessageBox(run_.screen, true, screen::kWarningScheme, " ", "Warning",
                     "A log of this date exists:", "the first save keeps it aside", kFirstDateHelp);
}

void MirvakSetup::SaveCopy() {
  const std::string& backup = run_.setup.BackupDirectory;
  if (backup.empty()) return;
  screen::Screen& s = run_.screen;
  if (band_ == nullptr) return;
  const std::string& dataFile = band_->DataFileName;
  if (dataFile.empty() || !screen::FileExists(run_.disk, dataFile)) {
    screen::MessageBox(s, true, screen::kNoticeScheme, " ", "Backup copy",
                       "No QSO stored yet:", "there is no data file to copy", kBackupHelp);
    return;
  }
  const std::string target = BackupTarget(run_, dataFile);
  run_.disk.MakeDirectories(target.substr(0, target.rfind('/')));
  platform::WriteResult written;
  const std::optional<std::string> bytes = run_.disk.ReadWhole(dataFile);
  if (!bytes) {
    written = {false, "data file not readable"};
  } else if (core::HoldsAnotherLog(run_.disk, target, *bytes)) {
    // The copy of another log of this band and date (one kept aside at a new
    // start) is kept too, under the next free number.
    const std::string kept = core::KeepDataFileAside(run_.disk, target);
    if (kept.empty()) {
      written = {false, "another log there"};
    } else {
      screen::MessageBox(s, true, screen::kNoticeScheme, " ", "Backup copy",
                         "Another log's copy is now", text::FileNameOf(kept), kBackupHelp);
    }
  }
  if (written.ok) written = run_.disk.WriteWhole(target, *bytes);
  if (!written.ok) {
    screen::MessageBox(s, true, screen::kWarningScheme, "\x1b", s.texts.AlertTitle,
                       "Backup copy not written", written.error.substr(0, 30), kBackupHelp);
  }
}

void MirvakSetup::ChooseMode(uint8_t& modeRequest) {
  screen::Screen& s = run_.screen;
  screen::MenuItems items;
  items[0] = "123456789A";
  for (int code = 1; code <= 9; ++code) {
    items[static_cast<size_t>(code)] = text::TrimChars(" ", core::ModeNameOf(code));
  }
  items[10] = "Automatic, from the reports";
  const char answer = screen::NumberedMenu(s, items,
                                           {.title = "Mode",
                                            .header = "Mode of the next QSOs",
                                            .footer = "ESC to " + s.texts.EscMenuWord,
                                            .help = kModeHelp});
  if (answer == 27) return;
  modeRequest = answer == 'A' ? kAutomaticMode : static_cast<uint8_t>(answer - '0');
}

void MirvakSetup::DosShell(std::string&) {
  // Every stored QSO is on disk already, so the shell may copy the data file.
  screen::Screen& s = run_.screen;
  if (s.terminal != nullptr) s.terminal->Suspend();
  run_.environment.RunShell();
  if (s.terminal != nullptr) s.terminal->Resume();
  s.Refresh();
}

void MirvakSetup::ExitMenu(uint8_t& entryExit) {
  screen::Screen& s = run_.screen;
  screen::MenuItems items;
  items[0] = "12";
  items[1] = "Back to the main menu";
  items[2] = "Continue logging";
  const char answer = screen::NumberedMenu(s, items,
                                           {.title = "Exit",
                                            .header = "Leave the log of this band?",
                                            .footer = "ESC to " + s.texts.EscMenuWord,
                                            .help = kExitHelp});
  if (answer == '1') entryExit = kLeaveContest;
}

}  // namespace setup
