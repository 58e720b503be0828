#include <iostream>
#include <string>
#include <vector>

#include "platform/posix_disk.h"
#include "tools/nxb/nxb_program.h"

// Runs nxb on the real disk with the arguments after the program name, printing to standard
// output.
int main(int argc, char** argv) {
  platform::PosixDisk disk;
  std::vector<std::string> args(argv + 1, argv + argc);
  int code = nxb::RunNxb(args, std::cout, disk);
  std::cout.flush();
  return code;
}
