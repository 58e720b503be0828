#pragma once

namespace platform {

/// Whether the program's standard output is a terminal, so that there is a
/// screen to clear; a file or a pipe gets plain text.
bool StandardOutputIsTerminal();

}  // namespace platform
