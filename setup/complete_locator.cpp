#include "setup/mirvak_setup.h"

namespace setup {

// Not built yet: comes with the word interpretation.
std::string MirvakSetup::CompleteLocator(const std::string& word) { return word; }

}  // namespace setup
