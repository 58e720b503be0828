#pragma once
#include <string>

#include "platform/disk.h"
#include "platform/environment.h"

namespace logger {

/// Where the logger keeps its files, and where the installed files are that
/// fill it.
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

/// What filling a home did.
struct HomeFill {
  bool ok = true;
  bool firstFill = false;  ///< the home had no set-up module before
  std::string error;       ///< what failed, when not ok
};

/// Fills the user's home from the shipped files. The program's own files (the
/// module and the help files) are copied when missing or when they differ
/// from the shipped ones, so that an update of the package reaches the home;
/// the DXCC database and the set-up are copied only when missing, since the
/// user may have changed them.
HomeFill FillHome(platform::Disk& disk, const HomeLocation& home);

/// The path for a message of at most width characters: the home directory
/// as ~, and a long path cut at its front.
std::string ShortPath(const std::string& path, platform::Environment& environment, size_t width);

}  // namespace logger
