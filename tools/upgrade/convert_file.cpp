#include "tools/upgrade/convert_file.h"

#include <cstdio>
#include <optional>

#include "core/files/data_file_reader.h"
#include "core/files/data_file_writer.h"
#include "core/files/text_lines.h"
#include "core/model/exchange_kind.h"
#include "text/path_names.h"
#include "text/text_helpers.h"
#include "tools/upgrade/old_data_file.h"

namespace upgrade {

namespace {

// The first line of a current data file starts with this.
constexpr std::string_view kCurrentDataFileMark = "[Mirvak Data]";
// The line after which a current data file holds its QSOs, one a line.
constexpr std::string_view kQsoSection = "[QSORecords]";
// Lines of a data file are read up to this length.
constexpr size_t kLineLength = 255;
// Backups beyond NAME.BAK: NAME.B01 to NAME.B99.
constexpr int kMaxNumberedBackups = 99;

std::string_view FirstLine(std::string_view bytes) {
  return core::TextLines(bytes, bytes.size()).Next();
}

// The QSO lines of a current data file, counted as its reader takes them: the
// non-empty lines after the QSO section line.
int CurrentQsoLines(std::string_view bytes) {
  core::TextLines lines(bytes, kLineLength);
  while (!lines.AtEnd() && lines.Next() != kQsoSection) {
  }
  int count = 0;
  while (!lines.AtEnd()) {
    if (!lines.Next().empty()) ++count;
  }
  return count;
}

// Every file starts from nothing: a clear log and the internal test defaults,
// so that no setting of the file converted before leaks into this one.
void ResetBandLog(core::ContestFiles& files, char band) {
  files.log = core::BandLog{};
  files.log.Band = band;
  files.defaults = core::TestDefaults{};
}

// The exchange kind of the file's settings, decided as a load of the current
// format decides it.
void DecideExchange(core::ContestFiles& files) {
  const std::string_view type = files.defaults.OptionalExchangeType;
  if (type.empty()) return;
  files.log.ExchangeKind = core::DecideExchangeKind(files.disk, files.homeDirectory, type);
  if (files.log.ExchangeKind == core::kExchangeList) {
    core::LoadExchangeList(files.disk, files.homeDirectory, type, files.log.ExchangeList,
                           files.log.ExchangeKind);
  }
}

}  // namespace

std::string BackupName(platform::Disk& disk, const std::string& dataFile) {
  const std::string stem = text::WithoutExtension(dataFile);
  auto isFree = [&disk](const std::string& name) {
    return disk.KindOf(name, /*noFollow=*/true) == platform::EntryKind::kMissing;
  };
  if (isFree(stem + ".BAK")) return stem + ".BAK";
  for (int n = 1; n <= kMaxNumberedBackups; ++n) {
    char extension[8];
    std::snprintf(extension, sizeof extension, ".B%02d", n);
    if (isFree(stem + extension)) return stem + extension;
  }
  return {};
}

ConversionResult ConvertDataFile(const std::string& path, char band, core::ContestFiles& files,
                                 const RescoreContext& context, ProgressLog& progress) {
  const std::optional<std::string> original = files.disk.ReadWhole(path);
  if (!original) return {Conversion::kFailed, "cannot read " + path};
  const std::string& bytes = *original;
  const std::string_view firstLine = FirstLine(bytes);
  const bool oldFormat = IsOldDataFile(firstLine);
  if (!oldFormat && firstLine.substr(0, kCurrentDataFileMark.size()) != kCurrentDataFileMark) {
    progress.Write(kSkippedMessage);
    return {Conversion::kSkipped, {}};
  }

  ResetBandLog(files, band);
  int leftOut = 0;
  if (oldFormat) {
    leftOut = ReadOldDataFile(bytes, files.dxcc, files.log, files.defaults);
  } else if (core::ParseBandLog(bytes, files.log, files.defaults, files.dxcc)) {
    leftOut = CurrentQsoLines(bytes) - files.log.QsoCount;
  }
  DecideExchange(files);

  RescoreQsos(files.log, files.defaults, context, oldFormat);
  if (AnyDxccMissing(files.log)) {
    progress.Write(kDxccMissingMessage);
    progress.EndLogLine();
  }
  if (files.log.QsoCount == 0) return {Conversion::kEmpty, {}};

  RecheckConvertedLog(files.log, files.defaults, files.dxcc);
  const std::string converted = core::DataFileText(files.log, files.defaults, files.log.QsoCount);
  // A file that comes out as it was needs no backup: the rewrite changes nothing.
  std::string backup;
  if (converted != bytes) {
    backup = BackupName(files.disk, path);
    if (backup.empty()) {
      return {Conversion::kFailed,
              "no free name to keep the original of " + path + " (.BAK and .B01 to .B99 exist)"};
    }
    const platform::WriteResult kept = files.disk.WriteWhole(backup, bytes);
    if (!kept.ok)
      return {Conversion::kFailed, "cannot keep the original as " + backup + ": " + kept.error};
  }
  const platform::WriteResult written = files.disk.WriteWhole(path, converted);
  if (!written.ok) {
    // The file is as it was, so the copy just made keeps nothing new.
    if (!backup.empty()) files.disk.Remove(backup);
    return {Conversion::kFailed, "cannot write " + path + ": " + written.error};
  }

  if (leftOut > 0) {
    progress.LogLine("   Cut to " + text::NumberText(core::kMaxLoggedQsos) + " QSOs, " +
                     text::NumberText(leftOut) + " left out");
  }
  if (!backup.empty()) progress.LogLine("   Original kept as " + text::FileNameOf(backup));
  return {Conversion::kConverted, {}};
}

}  // namespace upgrade
