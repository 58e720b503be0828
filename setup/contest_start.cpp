#include "setup/mirvak_setup.h"

namespace setup {

// Not built yet: the contest starts come with the QSO entry loop.
void MirvakSetup::BeforeEntry() {}
void MirvakSetup::AskComment(std::string&) {}
void MirvakSetup::ChooseOperator(const std::string&, uint8_t&) {}
void MirvakSetup::MultibandPrepare() {}
void MirvakSetup::MultibandKeep() {}

}  // namespace setup
