// Keeping a stored log when a whole-file save would replace it.
#include "core/files/data_file_keep.h"

#include <cstdio>

#include "core/files/data_file_reader.h"
#include "text/path_names.h"

namespace core {
namespace {

constexpr int kLastNumber = 999;

/// path with its extension (after the last "." of the file name) replaced.
std::string WithExtension(const std::string& path, const std::string& extension) {
  return text::WithoutExtension(path) + "." + extension;
}

}  // namespace

bool DataFileHoldsQsos(platform::Disk& disk, const std::string& path) {
  const platform::EntryKind kind = disk.KindOf(path, true);
  if (kind == platform::EntryKind::kMissing) return false;
  const std::optional<std::string> bytes = disk.ReadWhole(path);
  if (!bytes) return true;  // cannot tell: keep it
  if (bytes->empty()) return false;
  BandLog log;
  TestDefaults defaults;
  const DxccDatabase noDxcc;
  if (!ParseBandLog(*bytes, log, defaults, noDxcc)) return true;  // not a data file
  return log.QsoCount > 0;
}

bool HoldsAnotherLog(platform::Disk& disk, const std::string& path, std::string_view ours) {
  if (!DataFileHoldsQsos(disk, path)) return false;
  const std::optional<std::string> theirs = disk.ReadWhole(path);
  if (!theirs) return true;
  const DxccDatabase noDxcc;
  BandLog a, b;
  TestDefaults da, db;
  if (!ParseBandLog(*theirs, a, da, noDxcc) || !ParseBandLog(ours, b, db, noDxcc)) return true;
  if (a.QsoCount == 0 || b.QsoCount == 0) return true;
  const QsoRecord& x = a.Qso(1);
  const QsoRecord& y = b.Qso(1);
  return x.Date != y.Date || x.Time != y.Time || x.Callsign != y.Callsign;
}

std::string FreeNameBeside(platform::Disk& disk, const std::string& path) {
  if (disk.KindOf(path, true) == platform::EntryKind::kMissing) return path;
  for (int number = 1; number <= kLastNumber; ++number) {
    char extension[4];
    std::snprintf(extension, sizeof extension, "%03d", number);
    const std::string candidate = WithExtension(path, extension);
    if (disk.KindOf(candidate, true) == platform::EntryKind::kMissing) return candidate;
  }
  return {};
}

std::string KeepDataFileAside(platform::Disk& disk, const std::string& path) {
  for (int number = 1; number <= kLastNumber; ++number) {
    char extension[4];
    std::snprintf(extension, sizeof extension, "%03d", number);
    const std::string candidate = WithExtension(path, extension);
    if (disk.KindOf(candidate, true) != platform::EntryKind::kMissing) continue;
    if (disk.Rename(path, candidate)) return candidate;
    // Rename refuses a name that came into use meanwhile: then the next one;
    // any other failure ends the search.
    if (disk.KindOf(candidate, true) == platform::EntryKind::kMissing) return {};
  }
  return {};
}

}  // namespace core
