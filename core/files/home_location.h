#pragma once
#include <string>

#include "platform/disk.h"
#include "platform/environment.h"

namespace core {

/// Where the logger and UPGRADE find the contest files, and where the
/// installed files are that fill a new home.
struct HomeLocation {
  std::string directory;  ///< empty when none can be named
  /// The directory of the files the program ships with (module, help, DXCC
  /// database, demo set-up), set only when the home is the user's own and is
  /// filled from it.
  std::string shippedFiles;
};

/// The home directory: $MIRVAK when set (used unchanged); else the program's
/// own directory when it holds the set-up module and this user may write
/// there (a build or an unpacked copy); else the user's own
/// $XDG_DATA_HOME/mirvak or ~/.local/share/mirvak. An installed program
/// finds its shipped files in ../share/mirvak from its own directory.
HomeLocation LocateHome(platform::Environment& environment, platform::Disk& disk);

}  // namespace core
