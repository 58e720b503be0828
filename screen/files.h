#pragma once
#include <string>

#include "platform/disk.h"
#include "platform/environment.h"

namespace screen {

/// True when name is a regular file. An empty name or one that ends in "/" is
/// never a file.
bool FileExists(platform::Disk& disk, const std::string& name);
/// True when dir is non-empty and names a directory.
bool DirectoryExists(platform::Disk& disk, const std::string& dir);

/// The home directory: the variable envName (name cut to 8 characters) when
/// set and non-empty, otherwise the running program's directory without a
/// trailing "/"; "" when neither is known.
std::string ProgramDirectory(platform::Environment& env, const std::string& envName);

}  // namespace screen
