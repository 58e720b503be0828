#pragma once
#include <string_view>

namespace core {

/// The version of this build, as the export files name their program.
std::string_view ProgramVersion();

}  // namespace core
