/*
 * Builds the MIRVAK.INI path from the home directory, using the bare name when none is set. It
 * then runs the disk-space guard and hands the keys to SaveKeyLines.
 */
#include "logger/tools/ini_keys.h"

#include "core/files/disk_space.h"

namespace logger {

platform::WriteResult SaveIniKeys(RunContext& run, const core::KeyLineValues& keys) {
  const std::string path =
      run.HomeDirectory.empty() ? "MIRVAK.INI" : run.HomeDirectory + "/MIRVAK.INI";
  if (!core::CheckDiskSpace(run.screen, run.disk, core::DiskCheck::kIniFile, 0, "",
                            run.DialogCancelled)) {
    return {false, "not enough disk space"};
  }
  return core::SaveKeyLines(run.disk, path, keys);
}

}  // namespace logger
