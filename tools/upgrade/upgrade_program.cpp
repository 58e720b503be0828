#include "tools/upgrade/upgrade_program.h"

#include <algorithm>
#include <memory>

#include "core/files/contest_files.h"
#include "core/files/home_location.h"
#include "core/geography/dxcc_database.h"
#include "core/model/band_table.h"
#include "screen/screen.h"
#include "tools/upgrade/convert_file.h"
#include "tools/upgrade/progress_log.h"
#include "tools/upgrade/quiet_devices.h"
#include "tools/upgrade/rescore.h"

namespace upgrade {

namespace {

constexpr std::string_view kBandRule = "------------------";
constexpr std::string_view kLogDone = "UPGRADE.LOG -> disk";
constexpr std::string_view kRunTimeError = "Runtime error: ";
// The file name at the end of a data file's path.
constexpr size_t kShownPathLength = 12;

std::string JoinPath(const std::string& directory, std::string_view name) {
  if (directory.empty()) return std::string(name);
  if (directory.back() == '/') return directory + std::string(name);
  return directory + "/" + std::string(name);
}

constexpr const char* kUsage[] = {
    "Usage: UPGRADE",
    "",
    "Brings every contest data file of bands A to N below the Mirvak directory",
    "(MIRVAK, else the logger's home) to the current format and",
    "scoring. Each file it rewrites is first kept as NAME.BAK, or as NAME.B01",
    "to NAME.B99 when that name is taken. What was done is written to",
    "UPGRADE.LOG in the current directory.",
};

// The path made absolute from the current directory, with "." and ".." parts
// and repeated or trailing "/" taken out.
std::string AbsolutePath(const std::string& currentDirectory, const std::string& path) {
  const std::string whole = path.starts_with('/') ? path : currentDirectory + "/" + path;
  std::vector<std::string_view> parts;
  std::string_view rest = whole;
  while (!rest.empty()) {
    const size_t slash = rest.find('/');
    const std::string_view part = rest.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
      continue;
    }
    parts.push_back(part);
  }
  std::string normal;
  for (const std::string_view part : parts) (normal += '/') += part;
  return normal.empty() ? "/" : normal;
}

// The logger's home directory as an absolute path without a trailing "/":
// files below it are named from it after the directory change too.
std::string FindHomeDirectory(platform::Environment& environment, platform::Disk& disk) {
  const std::string home = core::LocateHome(environment, disk).directory;
  if (home.empty()) return home;
  return AbsolutePath(environment.CurrentDirectory(), home);
}

// Says how the program is used: --help alone is an answer, anything else a refusal.
int AnswerArguments(const std::vector<std::string>& args, std::ostream& screen) {
  const bool help = args.size() == 1 && (args[0] == "--help" || args[0] == "-h");
  if (!help) screen << "UPGRADE: unknown argument " << args[0] << "\n";
  for (const char* line : kUsage) screen << line << '\n';
  return help ? 0 : 2;
}

std::string_view LastCharacters(std::string_view text, size_t count) {
  return text.substr(text.size() > count ? text.size() - count : 0);
}

}  // namespace

std::vector<std::string> ContestDirectoryNames(platform::Disk& disk,
                                               const std::string& bandDirectory) {
  std::vector<std::string> names;
  for (platform::DirEntry& entry : disk.List(bandDirectory)) {
    if (entry.name.starts_with("MV") && entry.name.find('.') == std::string::npos) {
      names.push_back(std::move(entry.name));
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

int RunUpgrade(const std::vector<std::string>& args, UpgradeSystem& system) {
  if (!args.empty()) return AnswerArguments(args, system.screen);

  // 1. The log file where the program was started, then the home directory.
  const std::string logPath = JoinPath(system.environment.CurrentDirectory(), kLogFileName);
  ProgressLog progress(system.screen, system.disk, logPath);
  if (!progress.Create()) {
    system.screen << kRunTimeError << "cannot create " << logPath << ": " << progress.LogError()
                  << '\n';
    return 1;
  }
  auto stop = [&](const std::string& what) {
    progress.WriteLine(std::string(kRunTimeError) + what);
    return 1;
  };

  const std::string home = FindHomeDirectory(system.environment, system.disk);
  if (home.empty() || system.disk.KindOf(home) != platform::EntryKind::kDirectory ||
      !system.environment.ChangeDirectory(home)) {
    return stop("cannot change to the Mirvak directory " + home);
  }

  // 2. The title.
  if (system.clearScreen) system.screen << "\x1b[H\x1b[2J";
  progress.WriteLine(kTitle);
  progress.WriteLine();

  // 3. The DXCC database and the band log.
  auto dxcc = std::make_unique<core::DxccDatabase>();
  core::LoadDxccDatabase(system.disk, home + "/DATABASE/MIRVAK.DXC", *dxcc);
  auto log = std::make_unique<core::BandLog>();
  core::TestDefaults defaults;
  NoKeyboard keyboard;
  screen::Screen page(keyboard, system.speaker, system.clock);
  page.homeDirectory = home;
  page.disk = &system.disk;
  bool dialogCancelled = false;
  core::ContestFiles files{page, system.disk, home, *log, defaults, *dxcc, dialogCancelled};
  const core::ScoringFactors factors;
  const RescoreContext context{*dxcc, factors};

  // 4. Every contest of bands A to N.
  for (const char band : kUpgradeBands) {
    progress.WriteLine("Converting " + core::BandName(band));
    progress.WriteLine(kBandRule);
    const std::string bandDirectory = core::BandDirectory(home, band);
    for (const std::string& name : ContestDirectoryNames(system.disk, bandDirectory)) {
      const std::string path = bandDirectory + "/" + name + "/" + name + ".DAT";
      // Only a regular file is a data file: a FIFO or a device under that name
      // would hang the read or never end, and a link is not ours to rewrite.
      if (system.disk.KindOf(path, /*noFollow=*/true) != platform::EntryKind::kFile) continue;
      progress.Write(LastCharacters(path, kShownPathLength));
      progress.EndLogLine();
      const ConversionResult result = ConvertDataFile(path, band, files, context, progress);
      progress.EndLine();
      if (result.outcome == Conversion::kFailed) return stop(result.error);
    }
    progress.WriteLine();
    if (!progress.LogOk()) return stop("cannot write " + logPath + ": " + progress.LogError());
  }

  // 5. Done.
  progress.ScreenLine(kLogDone);
  return 0;
}

}  // namespace upgrade
