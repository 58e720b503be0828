/*
 * Runs the port utility on the command-line arguments, using the system's real port code and the
 * default device paths, and printing to standard output.
 */
#include <iostream>
#include <string>
#include <vector>

#include "platform/port_init.h"
#include "tools/wakeio/wakeio.h"

int main(int argc, char** argv) {
  platform::SystemPortInit ports;
  // argv + 1 drops the program's name; with no arguments the range is empty and the syntax help is
  // shown.
  const int code = wakeio::RunWakeio(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                                     ports, wakeio::PortDevices{});
  std::cout.flush();
  return code;
}
