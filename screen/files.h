#pragma once
#include <cstdint>
#include <string>

#include "platform/environment.h"

namespace screen {

/// True when name is a file (not a directory) that can be opened for reading.
/// An empty name or one that ends in "/" is never a file.
bool FileExists(const std::string& name);
/// Size in bytes of an existing file, -1 when FileExists is false.
int64_t FileSizeOf(const std::string& name);
/// True when dir is non-empty and names a directory.
bool DirectoryExists(const std::string& dir);
/// True when a scratch file can be created in the directory (and is removed
/// again). A file that happens to carry the scratch name is never touched.
bool DriveWritable(const std::string& directory);

constexpr int kFileNotFound = 2;
constexpr int kAccessDenied = 5;
/// Erases a file that can be opened for reading: 0 when done, otherwise
/// kFileNotFound or kAccessDenied and nothing is erased.
int EraseFile(const std::string& name);
/// Copies source into a newly created target in blocks. False on any failure
/// (the caller treats it as the fatal I/O error); copying a file onto itself
/// is refused before anything is truncated.
bool CopyFile(const std::string& source, const std::string& target);

/// The home directory: the variable envName (name cut to 8 characters) when
/// set and non-empty, otherwise the running program's directory without a
/// trailing "/"; "" when neither is known.
std::string ProgramDirectory(platform::Environment& env, const std::string& envName);

}  // namespace screen
