/*
 * Gives the version of the build as the string from the compile-time macro MIRVAK_VERSION.
 */
#include "core/export/program_version.h"

namespace core {

std::string_view ProgramVersion() { return MIRVAK_VERSION; }

}  // namespace core
