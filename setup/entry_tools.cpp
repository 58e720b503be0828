#include "setup/mirvak_setup.h"

namespace setup {

// Not built yet: these come with the QSO entry loop.
void MirvakSetup::EntrySwitch(uint8_t) {}
void MirvakSetup::OpenCallDatabase(std::string&) {}
void MirvakSetup::PrepareBand(char) {}
void MirvakSetup::FirstQsoDated(int32_t) {}
void MirvakSetup::SaveCopy() {}
void MirvakSetup::ChooseMode(uint8_t&) {}
void MirvakSetup::DosShell(std::string&) {}
void MirvakSetup::ExitMenu(uint8_t&) {}
void MirvakSetup::VoiceMessage(char, const std::string&) {}

}  // namespace setup
