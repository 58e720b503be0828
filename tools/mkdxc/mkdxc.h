#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "platform/disk.h"

namespace mkdxc {

/// The program: mkdxc CTY.DAT OUT.DXC. Reads the country file and writes the DXCC database
/// through disk (a temporary file renamed over the old one), and tells on out what it kept
/// and dropped. Gives the exit code: 0 done, 1 failed, 2 wrong arguments.
int RunMkdxc(const std::vector<std::string>& args, platform::Disk& disk, std::ostream& out,
             std::ostream& err);

}  // namespace mkdxc
