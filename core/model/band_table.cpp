/*
 * Maps band letters "A".."P" to names and directories through kBands. It builds contest paths as
 * home directory + band directory + "/MV" + a six-digit date stamp. Directories are created
 * through platform::Disk only when the home directory already exists.
 */
#include "core/model/band_table.h"

#include <cstdio>

namespace core {

namespace {

// The index letter - 'A' relies on kBands holding the bands in letter order.
const BandInfo* FindBand(char letter) {
  if (!IsBandLetter(letter)) return nullptr;
  return &kBands[static_cast<size_t>(letter - 'A')];
}

}  // namespace

bool IsBandLetter(char letter) { return letter >= 'A' && letter <= 'P'; }

std::string BandName(char letter) {
  const BandInfo* band = FindBand(letter);
  return band ? std::string(band->name) : std::string();
}

std::string BandDirectory(std::string_view homeDirectory, char letter) {
  std::string path(homeDirectory);
  if (const BandInfo* band = FindBand(letter)) path += band->directory;
  return path;
}

std::string ContestDateStamp(int32_t date) {
  // The remainder keeps yymmdd, and a negative date is made positive. For example 20050704 gives
  // 50704, which "%06ld" pads to "050704".
  long stamp = date % 1000000L;
  if (stamp < 0) stamp = -stamp;
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%06ld", stamp);
  return buffer;
}

std::string ContestFileName(std::string_view homeDirectory, char letter, int32_t date,
                            std::string_view extension) {
  const std::string stamp = ContestDateStamp(date);
  // For example "/h", 'C', 20050704, "DAT" gives "/h/MV_C_144/MV050704/MV050704.DAT".
  std::string path = BandDirectory(homeDirectory, letter) + "/MV" + stamp + "/MV" + stamp;
  if (!extension.empty()) {
    path += '.';
    path += extension.substr(0, 3);
  }
  return path;
}

bool EnsureBandDirectories(platform::Disk& disk, std::string_view homeDirectory, char letter,
                           int32_t date) {
  // The home directory is never made here: a missing one is a fault to report.
  if (disk.KindOf(std::string(homeDirectory)) != platform::EntryKind::kDirectory) return false;
  const std::string band = BandDirectory(homeDirectory, letter);
  // Without a date, only the band directory is made. For a letter outside "A".."P", the band path
  // is the home directory itself.
  if (date <= 0) return disk.MakeDirectories(band);
  return disk.MakeDirectories(band + "/MV" + ContestDateStamp(date));
}

}  // namespace core
