#pragma once
#include <string>

#include "core/files/home_location.h"
#include "platform/disk.h"
#include "platform/environment.h"

namespace logger {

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
HomeFill FillHome(platform::Disk& disk, const core::HomeLocation& home);

/// The path for a message of at most width characters: the home directory
/// as ~, and a long path cut at its front.
std::string ShortPath(const std::string& path, platform::Environment& environment, size_t width);

}  // namespace logger
