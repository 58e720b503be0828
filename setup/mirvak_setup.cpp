#include "setup/mirvak_setup.h"

#include <optional>

#include "core/files/disk_space.h"
#include "core/geography/dxcc_database.h"
#include "screen/files.h"
#include "screen/message_box.h"

namespace setup {

std::string MirvakSetup::IniPath() const {
  return state_.HomeDirectory.empty() ? "MIRVAK.INI" : state_.HomeDirectory + "/MIRVAK.INI";
}

void MirvakSetup::StartupStep1(uint8_t& setupByte) {
  if (const std::optional<std::string> text = state_.disk.ReadWhole(IniPath())) {
    ApplySetupText(*text, config_);
  }
  state_.setup = config_.values;
  state_.screen.colours = config_.colours;
  state_.screen.texts = config_.texts;
  state_.screen.overwriteMode = config_.overwriteMode;
  state_.screen.slashKey = config_.slashKey;
  setupByte = 1;
}

void MirvakSetup::LoadDxccTable(uint8_t, uint16_t& word, uint16_t& entryCount) {
  std::string path = state_.HomeDirectory.empty() ? "DATABASE/MIRVAK.DXC"
                                                  : state_.HomeDirectory + "/DATABASE/MIRVAK.DXC";
  core::LoadDxccDatabase(state_.disk, path, state_.dxcc);
  entryCount = state_.dxcc.PrefixCount > 0 ? state_.dxcc.EntityCount : 0;
  word = state_.dxcc.PrefixCount;
}

void MirvakSetup::ChangeSetup() {
  // The set-up lives in MIRVAK.INI; the first visit writes the current values
  // there so the operator has every key to edit.
  if (!screen::FileExists(state_.disk, IniPath()) &&
      core::CheckDiskSpace(state_.screen, state_.disk, core::DiskCheck::kIniFile, 0, "",
                           state_.DialogCancelled)) {
    platform::WriteResult written = state_.disk.WriteWhole(IniPath(), SetupText(config_));
    if (!written.ok) {
      screen::MessageBox(state_.screen, true, screen::kWarningScheme, "\x1b",
                         state_.screen.texts.AlertTitle, "MIRVAK.INI not written",
                         written.error.substr(0, 30), 9);
      return;
    }
  }
  screen::MessageBox(state_.screen, true, screen::kNoticeScheme, " ", "Change set-up",
                     "Edit MIRVAK.INI in the Mirvak", "directory; read at next start", 9);
}

void MirvakSetup::NotAvailable() {
  screen::MessageBox(state_.screen, true, screen::kNoticeScheme, " ", "Post contest",
                     "This function is not", "available in this version", 16);
}

}  // namespace setup

extern "C" logger::SetupComponent* MirvakCreateSetupComponent(logger::LoggerState& state) {
  return new setup::MirvakSetup(state);
}
