/*
 * Runs the upgrade. It creates the progress log in the starting directory, then changes to the
 * logger's home directory. It loads the DXCC database and builds one band log, defaults and
 * contest file set, which are shared by every conversion. Then it walks bands in kUpgradeBands
 * order and converts each contest directory's data file, reporting on screen and in the log
 * through one ProgressLog. Any failure ends the run through stop, which names the failure on both
 * outputs and gives exit code 1.
 */
#include "tools/upgrade/upgrade_program.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

#include "core/files/contest_files.h"
#include "core/files/home_location.h"
#include "core/geography/dxcc_database.h"
#include "core/model/band_table.h"
#include "screen/files.h"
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

// An empty directory gives the bare name; "a/" and "a" both give "a/UPGRADE.LOG".
std::string JoinPath(const std::string& directory, std::string_view name) {
  if (directory.empty()) return std::string(name);
  if (directory.back() == '/') return directory + std::string(name);
  return directory + "/" + std::string(name);
}

// The logger's home directory as an absolute path without a trailing "/":
// files below it are named from it after the directory change too.
std::string FindHomeDirectory(platform::Environment& environment, platform::Disk& disk) {
  std::string home = core::LocateHome(environment, disk).directory;
  if (home.empty()) return home;
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(home, error);
  // If the path cannot be made absolute, the located path is kept as it is; trailing slashes are
  // then cut, but a lone "/" stays.
  if (!error) home = absolute.lexically_normal().string();
  while (home.size() > 1 && home.back() == '/') home.pop_back();
  return home;
}

// Keeps the last count characters, or the whole text when it is shorter. For example,
// ".../MV050704/MV050704.DAT" with 12 gives "MV050704.DAT".
std::string_view LastCharacters(std::string_view text, size_t count) {
  return text.substr(text.size() > count ? text.size() - count : 0);
}

}  // namespace

std::vector<std::string> ContestDirectoryNames(const std::string& bandDirectory) {
  std::vector<std::string> names;
  std::error_code error;
  std::filesystem::directory_iterator it(bandDirectory, error);
  // A directory that cannot be opened, or an error while reading it, ends the loop, so the list
  // may be empty or partial.
  for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
    std::string name = it->path().filename().string();
    // The match is case-sensitive and refuses any dot, so "mv050708" and "MV050707.BAK" are passed
    // over.
    if (name.starts_with("MV") && name.find('.') == std::string::npos) {
      names.push_back(std::move(name));
    }
  }
  // Sorting makes the processing and log order independent of how the directory lists its entries.
  std::sort(names.begin(), names.end());
  return names;
}

int RunUpgrade(UpgradeSystem& system) {
  // 1. The log file where the program was started, then the home directory.
  const std::string logPath = JoinPath(system.environment.CurrentDirectory(), kLogFileName);
  // Truncation empties the log left by an earlier run.
  std::ofstream logFile(logPath, std::ios::binary | std::ios::trunc);
  if (!logFile) {
    system.screen << kRunTimeError << "cannot create " << logPath << '\n';
    return 1;
  }
  ProgressLog progress(system.screen, logFile);
  // Every error after this point is written to both the screen and the log before the exit code 1
  // is returned.
  auto stop = [&](const std::string& what) {
    progress.WriteLine(std::string(kRunTimeError) + what);
    return 1;
  };

  const std::string home = FindHomeDirectory(system.environment, system.disk);
  // The checks short-circuit, so the directory is changed only when it was found and exists.
  if (home.empty() || !screen::DirectoryExists(system.disk, home) ||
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
    for (const std::string& name : ContestDirectoryNames(bandDirectory)) {
      const std::string path = bandDirectory + "/" + name + "/" + name + ".DAT";
      // A contest directory without its data file is skipped without a line in either output.
      if (!screen::FileExists(system.disk, path)) continue;
      // The file name stays open on the screen so that a short note can follow it there, while the
      // log line is ended at once and the conversion's notes start on lines of their own.
      progress.Write(LastCharacters(path, kShownPathLength));
      progress.EndLogLine();
      const ConversionResult result = ConvertDataFile(path, band, files, context, progress);
      progress.EndLine();
      // The line is ended before stopping, so the error stands on a line of its own.
      if (result.outcome == Conversion::kFailed) return stop(result.error);
    }
    progress.WriteLine();
    // A log write failure is checked once per band, after that band's blank line.
    if (!progress.LogOk()) return stop("cannot write " + logPath);
  }

  // 5. Done.
  logFile.close();
  // Closing flushes buffered text, so a failure to write it shows only here.
  if (logFile.fail()) return stop("cannot write " + logPath);
  // Only the screen gets this line.
  progress.ScreenLine(kLogDone);
  return 0;
}

}  // namespace upgrade
