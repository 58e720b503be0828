/*
 * Runs mkdxc against the real disk with the arguments after the program name.
 */
#include <iostream>

#include "platform/posix_disk.h"
#include "tools/mkdxc/mkdxc.h"

int main(int argc, char** argv) {
  platform::PosixDisk disk;
  return mkdxc::RunMkdxc(std::vector<std::string>(argv + 1, argv + argc), disk, std::cout,
                         std::cerr);
}
