#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Whether an executable of this name lies in a directory of PATH.
bool ProgramOnPath(std::string_view name);

/// Runs a program found on PATH with the arguments as they are (no shell:
/// nothing in them is ever read as a command), its output and errors going to
/// /dev/null. Waits at most timeoutMs, then kills it. True when it ran and
/// ended with exit code 0.
bool RunProgram(const std::vector<std::string>& argv, int timeoutMs);

}  // namespace platform
