/*
 * Answers existence questions through the injected platform::Disk, and finds the program's home
 * directory from an environment variable or, failing that, from the directory part of the
 * executable path.
 */
#include "screen/files.h"

namespace screen {

bool FileExists(platform::Disk& disk, const std::string& name) {
  if (name.empty() || name.back() == '/') return false;
  return disk.KindOf(name) == platform::EntryKind::kFile;
}

bool DirectoryExists(platform::Disk& disk, const std::string& dir) {
  return !dir.empty() && disk.KindOf(dir) == platform::EntryKind::kDirectory;
}

std::string ProgramDirectory(platform::Environment& env, const std::string& envName) {
  if (auto value = env.Get(envName.substr(0, 8)); value.has_value() && !value->empty())
    return *value;
  const std::string path = env.ExecutablePath();
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return "";
  // For "/mirvak" the slash is at index 0, so this prefix is "" as well.
  return path.substr(0, slash);
}

}  // namespace screen
