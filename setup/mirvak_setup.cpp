/*
 * Runs the set-up component's start-up and menu entries over the run view. MIRVAK.INI below the
 * home directory fills the configuration, its unreadable lines are kept as refused, and the
 * configuration is then applied to the run. The set-up screens may later save it. The C entry
 * point creates the component.
 */
#include "setup/mirvak_setup.h"

#include <optional>

#include "core/files/disk_space.h"
#include "core/geography/dxcc_database.h"
#include "screen/files.h"
#include "screen/message_box.h"
#include "screen/window.h"
#include "setup/edi_files.h"
#include "setup/first_start.h"
#include "setup/home_path.h"
#include "setup/setup_screens.h"

namespace setup {

std::string MirvakSetup::IniPath() const { return HomePath(run_, "MIRVAK.INI"); }

// Without a file, the configuration keeps its defaults and is still applied to the run.
void MirvakSetup::StartupStep1(uint8_t& setupByte) {
  if (const std::optional<std::string> text = run_.disk.ReadWhole(IniPath())) {
    refused_ = ApplySetupText(*text, config_);
  }
  ApplyToRun(run_, config_);
  setupByte = 1;
}

void MirvakSetup::LoadDxccTable(uint8_t, uint16_t& word, uint16_t& entryCount) {
  core::LoadDxccDatabase(run_.disk, HomePath(run_, "DATABASE/MIRVAK.DXC"), run_.dxcc);
  // When no prefixes are loaded, the entry count is zero whatever the entity count is.
  entryCount = run_.dxcc.PrefixCount > 0 ? run_.dxcc.EntityCount : 0;
  word = run_.dxcc.PrefixCount;
}

void MirvakSetup::ChangeSetup() {
  // Once saved over, the refused values are no longer in the file.
  if (RunSetupScreens(run_, config_, refused_, band_)) refused_.clear();
}

void MirvakSetup::SystemMenu() {
  screen::ScreenCopy copy = screen::SaveScreen(run_.screen);
  ChangeSetup();
  screen::RestoreScreen(run_.screen, copy);
}

void MirvakSetup::FirstStart() {
  if (IsFirstStart(run_)) WalkThroughFirstStart(run_, config_);
}

void MirvakSetup::EdiFiles() { EdiFilesScreen(run_); }

}  // namespace setup

// The caller owns the object created here.
extern "C" logger::SetupComponent* MirvakCreateSetupComponent(const logger::SetupRunView& run) {
  return new setup::MirvakSetup(run);
}
