#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "platform/disk.h"

namespace nxb {

/// The program NXB: "NXB Command PrimaryFile [SecondaryFile]". args are the arguments
/// after the program name; every file is read and written through disk, messages go to
/// out. Gives the exit code: 0 when the command was done (order and locator errors
/// listed in the .ERR file included), 1 when a file is missing or could not be read or
/// written, 2 for a command line it refuses (an unknown command, an output name it
/// would not use, an output that is the input file). The message says which.
int RunNxb(const std::vector<std::string>& args, std::ostream& out, platform::Disk& disk);

}  // namespace nxb
