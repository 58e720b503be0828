#pragma once
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/disk.h"
#include "platform/environment.h"
#include "platform/speaker.h"

namespace upgrade {

/// The bands whose data files are converted, in this order.
inline constexpr std::string_view kUpgradeBands = "ABCDEFGHIJKLMN";

/// The title line of the program.
inline constexpr std::string_view kTitle = "Mirvak update program to Mirvak version 1992";

/// What the program runs on. Its text goes to screen as lines; clearScreen
/// says that screen is a terminal to be cleared first.
struct UpgradeSystem {
  platform::Environment& environment;
  platform::Disk& disk;
  platform::Speaker& speaker;
  platform::Clock& clock;
  std::ostream& screen;
  bool clearScreen = false;
};

/// The contest directories of a band directory: the names of its entries
/// that start with "MV" and have no extension, in ascending order; none when
/// the directory cannot be read.
std::vector<std::string> ContestDirectoryNames(platform::Disk& disk,
                                               const std::string& bandDirectory);

/// The program UPGRADE; args are the arguments after the program name. It
/// takes none: "--help" shows the usage, anything else is refused with it.
/// Without arguments it creates UPGRADE.LOG in the current directory, changes
/// to the home directory (the logger's: MIRVAK, else as the logger finds it), loads
/// DATABASE/MIRVAK.DXC and converts the data file of every contest directory
/// of bands A to N to the current format and scoring, keeping each original
/// it rewrites. Every file goes through system.disk. Gives the exit code: 0,
/// 1 when the run stopped on an error that it names, 2 for arguments it
/// refuses.
int RunUpgrade(const std::vector<std::string>& args, UpgradeSystem& system);

}  // namespace upgrade
