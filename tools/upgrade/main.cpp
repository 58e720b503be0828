#include <filesystem>
#include <iostream>

#include "platform/posix_disk.h"
#include "platform/posix_environment.h"
#include "platform/system_clock.h"
#include "tools/upgrade/quiet_devices.h"
#include "tools/upgrade/upgrade_program.h"

int main() {
  platform::PosixEnvironment environment;
  platform::PosixDisk disk;
  platform::SystemClock clock;
  upgrade::SilentSpeaker speaker;
  // Only a terminal (a character device) has a screen to clear.
  std::error_code error;
  const bool terminal = std::filesystem::is_character_file("/dev/stdout", error);
  upgrade::UpgradeSystem system{environment, disk, speaker, clock, std::cout, terminal};
  return upgrade::RunUpgrade(system);
}
