#include "setup/mirvak_setup.h"

#include <optional>

#include "core/files/disk_space.h"
#include "core/geography/dxcc_database.h"
#include "screen/files.h"
#include "screen/message_box.h"
#include "setup/edi_files.h"

namespace setup {

std::string MirvakSetup::IniPath() const {
  return run_.HomeDirectory.empty() ? "MIRVAK.INI" : run_.HomeDirectory + "/MIRVAK.INI";
}

void MirvakSetup::StartupStep1(uint8_t& setupByte) {
  if (const std::optional<std::string> text = run_.disk.ReadWhole(IniPath())) {
    ApplySetupText(*text, config_);
  }
  run_.setup = config_.values;
  run_.screen.colours = config_.colours;
  run_.screen.texts = config_.texts;
  run_.screen.overwriteMode = config_.overwriteMode;
  run_.screen.slashKey = config_.slashKey;
  setupByte = 1;
}

void MirvakSetup::LoadDxccTable(uint8_t, uint16_t& word, uint16_t& entryCount) {
  std::string path = run_.HomeDirectory.empty() ? "DATABASE/MIRVAK.DXC"
                                                : run_.HomeDirectory + "/DATABASE/MIRVAK.DXC";
  core::LoadDxccDatabase(run_.disk, path, run_.dxcc);
  entryCount = run_.dxcc.PrefixCount > 0 ? run_.dxcc.EntityCount : 0;
  word = run_.dxcc.PrefixCount;
}

void MirvakSetup::ChangeSetup() {
  // The set-up lives in MIRVAK.INI; the first visit writes the current values
  // there so the operator has every key to edit.
  if (!screen::FileExists(run_.disk, IniPath()) &&
      core::CheckDiskSpace(run_.screen, run_.disk, core::DiskCheck::kIniFile, 0, "",
                           run_.DialogCancelled)) {
    platform::WriteResult written = run_.disk.WriteWhole(IniPath(), SetupText(config_));
    if (!written.ok) {
      screen::MessageBox(run_.screen, true, screen::kWarningScheme, "\x1b",
                         run_.screen.texts.AlertTitle, "MIRVAK.INI not written",
                         written.error.substr(0, 30), 9);
      return;
    }
  }
  screen::MessageBox(run_.screen, true, screen::kNoticeScheme, " ", "Change set-up",
                     "Edit MIRVAK.INI in the Mirvak", "directory; read at next start", 9);
}

void MirvakSetup::EdiFiles() { EdiFilesScreen(run_); }

void MirvakSetup::NotAvailable() {
  screen::MessageBox(run_.screen, true, screen::kNoticeScheme, " ", "Post contest",
                     "This function is not", "available in this version", 16);
}

}  // namespace setup

extern "C" logger::SetupComponent* MirvakCreateSetupComponent(const logger::SetupRunView& run) {
  return new setup::MirvakSetup(run);
}
