/*
 * Runs the upgrade program on the process's environment, disk and clock, with a silent speaker and
 * standard output, and returns RunUpgrade's exit code.
 */
#include <iostream>
#include <string>
#include <vector>

#include "platform/posix_disk.h"
#include "platform/posix_environment.h"
#include "platform/standard_output.h"
#include "platform/system_clock.h"
#include "tools/upgrade/quiet_devices.h"
#include "tools/upgrade/upgrade_program.h"

int main(int argc, char** argv) {
  platform::PosixEnvironment environment;
  platform::PosixDisk disk;
  platform::SystemClock clock;
  upgrade::SilentSpeaker speaker;
  // The last argument tells RunUpgrade whether standard output is a terminal.
  upgrade::UpgradeSystem system{environment, disk,      speaker,
                                clock,       std::cout, platform::StandardOutputIsTerminal()};
  // The program name in argv[0] is left out of the arguments.
  const int code = upgrade::RunUpgrade(std::vector<std::string>(argv + 1, argv + argc), system);
  // Output is flushed before the code is returned.
  std::cout.flush();
  return code;
}
