#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "platform/disk.h"

namespace nxb {

/// The program NXB: "NXB Command PrimaryFile [SecondaryFile]". args are the arguments
/// after the program name; messages go to out and output files through disk. Gives the
/// exit code: 0, or 1 when a file could not be read or written (the message says which).
int RunNxb(const std::vector<std::string>& args, std::ostream& out, platform::Disk& disk);

}  // namespace nxb
