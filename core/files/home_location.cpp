/*
 * Chooses the contest-file home in a fixed order: a non-empty $MIRVAK taken as it is; else the
 * executable's directory when it holds MIRVAK.OVR as a regular file and is writable; else an
 * absolute XDG_DATA_HOME or HOME data directory. For the last case shippedFiles is set to the
 * first of ../share/mirvak and the program directory that holds the module. The result is empty
 * when the executable path has no slash or no absolute data variable exists.
 */
#include "core/files/home_location.h"

#include <filesystem>
#include <optional>

namespace core {
namespace {

std::string Joined(const std::string& directory, const std::string& name) {
  // Avoids a doubled slash when the directory is the root.
  return directory == "/" ? "/" + name : directory + "/" + name;
}

bool HoldsModule(platform::Disk& disk, const std::string& directory) {
  // Only a regular file counts; a directory or other entry of that name does not.
  return disk.KindOf(Joined(directory, "MIRVAK.OVR")) == platform::EntryKind::kFile;
}

std::optional<std::string> Variable(platform::Environment& environment, const char* name) {
  std::optional<std::string> value = environment.Get(name);
  // An empty value is treated as unset, so MIRVAK="" falls through to the other choices.
  if (!value || value->empty()) return std::nullopt;
  return value;
}

// The user's data directory; empty when the environment names none.
std::string UserDataDirectory(platform::Environment& environment) {
  // A relative XDG_DATA_HOME is passed over and HOME is used instead.
  if (auto xdg = Variable(environment, "XDG_DATA_HOME"); xdg && xdg->front() == '/') {
    return Joined(*xdg, "mirvak");
  }
  if (auto home = Variable(environment, "HOME"); home && home->front() == '/') {
    return Joined(*home, ".local/share/mirvak");
  }
  return {};
}

}  // namespace

HomeLocation LocateHome(platform::Environment& environment, platform::Disk& disk) {
  if (auto variable = Variable(environment, "MIRVAK")) return {.directory = *variable};
  const std::string program = environment.ExecutablePath();
  const size_t slash = program.rfind('/');
  if (slash == std::string::npos) return {};
  // A program at "/mirvak" gives "/" rather than an empty directory.
  const std::string programDirectory = slash == 0 ? "/" : program.substr(0, slash);
  if (HoldsModule(disk, programDirectory) && environment.DirectoryWritable(programDirectory)) {
    return {.directory = programDirectory};
  }
  HomeLocation home{.directory = UserDataDirectory(environment)};
  if (home.directory.empty()) return home;
  const std::string installed =
      std::filesystem::path(Joined(programDirectory, "../share/mirvak")).lexically_normal();
  // The installed tree is tried first, so it wins over a read-only program directory that also
  // holds the module.
  for (const std::string& candidate : {installed, programDirectory}) {
    if (HoldsModule(disk, candidate)) {
      home.shippedFiles = candidate;
      break;
    }
  }
  return home;
}

}  // namespace core
