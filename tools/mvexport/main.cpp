/*
 * Runs mvexport on the real environment and disk with the arguments after the program name,
 * flushing standard output before returning the exit code.
 */
#include <iostream>
#include <string>
#include <vector>

#include "platform/posix_disk.h"
#include "platform/posix_environment.h"
#include "tools/mvexport/mvexport_program.h"

int main(int argc, char** argv) {
  platform::PosixEnvironment environment;
  platform::PosixDisk disk;
  mvexport::ExportSystem system{environment, disk, std::cout, std::cerr};
  const int code = mvexport::RunMvexport(std::vector<std::string>(argv + 1, argv + argc), system);
  std::cout.flush();
  return code;
}
