/*
 * Fills a user's home directory from the directory of shipped files, and shortens paths for
 * messages. FillHome first makes DATABASE, then copies a fixed list through CopyShipped. The
 * database and the set-up are copied only when missing. Each .HLP file, and the module last of
 * all, are refreshed whenever their bytes differ. Whether the module was present before the fill
 * decides firstFill.
 */
#include "logger/start/home_directory.h"

#include <optional>
#include <utility>
#include <vector>

namespace logger {
namespace {

constexpr const char* kModule = "MIRVAK.OVR";

// The root gets no doubled slash: Joined("/", "X") is "/X", and Joined("/a", "X") is "/a/X".
std::string Joined(const std::string& directory, const std::string& name) {
  return directory == "/" ? "/" + name : directory + "/" + name;
}

bool HoldsModule(platform::Disk& disk, const std::string& directory) {
  return disk.KindOf(Joined(directory, kModule)) == platform::EntryKind::kFile;
}

std::optional<std::string> Variable(platform::Environment& environment, const char* name) {
  std::optional<std::string> value = environment.Get(name);
  // An unset variable and an empty one are treated alike.
  if (!value || value->empty()) return std::nullopt;
  return value;
}

// Copies one file unless the target is there and, with refresh, the same.
std::string CopyShipped(platform::Disk& disk, const std::string& from, const std::string& to,
                        bool refresh) {
  const platform::EntryKind target = disk.KindOf(to);
  if (target != platform::EntryKind::kMissing && !refresh) return {};
  std::optional<std::string> bytes = disk.ReadWhole(from);
  if (!bytes) return {};  // not shipped: nothing to copy
  // With refresh, equal bytes skip the write. A target that exists but is not a file is still
  // written over.
  if (target == platform::EntryKind::kFile && disk.ReadWhole(to) == bytes) return {};
  platform::WriteResult written = disk.WriteWhole(to, *bytes);
  return written.ok ? std::string() : to + ": " + written.error;
}

}  // namespace

HomeFill FillHome(platform::Disk& disk, const core::HomeLocation& home) {
  HomeFill fill;
  // With either location empty there is nothing to fill, and the default HomeFill reports success.
  if (home.shippedFiles.empty() || home.directory.empty()) return fill;
  fill.firstFill = !HoldsModule(disk, home.directory);
  if (!disk.MakeDirectories(Joined(home.directory, "DATABASE"))) {
    return {.ok = false,
            .firstFill = fill.firstFill,
            .error = "cannot make " + Joined(home.directory, "DATABASE")};
  }
  // The module goes last: a fill that stopped half-way is a first fill again.
  std::vector<std::pair<std::string, bool>> files{{"DATABASE/MIRVAK.DXC", false},
                                                  {"MIRVAK.INI", false}};
  for (const platform::DirEntry& entry : disk.List(home.shippedFiles)) {
    const std::string& name = entry.name;
    // The size check keeps a bare ".HLP" name out of the list.
    if (entry.kind == platform::EntryKind::kFile && name.size() > 4 && name.ends_with(".HLP")) {
      files.emplace_back(name, true);
    }
  }
  files.emplace_back(kModule, true);
  for (const auto& [name, refresh] : files) {
    std::string error =
        CopyShipped(disk, Joined(home.shippedFiles, name), Joined(home.directory, name), refresh);
    // The first failed copy stops the fill, so the files after it, the module included, stay as
    // they were.
    if (!error.empty()) return {.ok = false, .firstFill = fill.firstFill, .error = error};
  }
  return fill;
}

std::string ShortPath(const std::string& path, platform::Environment& environment, size_t width) {
  std::string shown = path;
  if (auto home = Variable(environment, "HOME");
      home && home->size() > 1 && shown.starts_with(*home + "/")) {
    shown = "~" + shown.substr(home->size());
  }
  // A width of 3 or less leaves the path uncut. Otherwise "..." is followed by the last width-3
  // characters, so the result is exactly width long.
  if (shown.size() > width && width > 3) shown = "..." + shown.substr(shown.size() - (width - 3));
  return shown;
}

}  // namespace logger
