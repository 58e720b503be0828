#include <iostream>

#include "platform/posix_disk.h"
#include "platform/standard_output.h"
#include "tools/dxcccheck/dxcc_check.h"

int main() {
  platform::PosixDisk disk;
  // Only a terminal has a screen to clear; a file or pipe gets the plain text.
  const int code = dxcccheck::RunDxccCheck(disk, "MIRVAK.DXC", std::cin, std::cout,
                                           platform::StandardOutputIsTerminal());
  std::cout.flush();
  return code;
}
