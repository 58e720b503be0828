#include "tools/upgrade/convert_file.h"

#include <fstream>
#include <iterator>

#include "core/files/data_file_reader.h"
#include "core/files/data_file_writer.h"
#include "core/files/text_lines.h"
#include "core/model/exchange_kind.h"
#include "tools/upgrade/old_data_file.h"

namespace upgrade {

namespace {

// The first line of a current data file starts with this.
constexpr std::string_view kCurrentDataFileMark = "[Mirvak Data]";

bool ReadWholeFile(const std::string& path, std::string& bytes) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  return !file.bad();
}

std::string_view FirstLine(std::string_view bytes) {
  return core::TextLines(bytes, bytes.size()).Next();
}

// Every file starts from nothing: a clear log and the internal test defaults,
// so that no setting of the file converted before leaks into this one.
void ResetBandLog(core::ContestFiles& files, char band) {
  files.log = core::BandLog{};
  files.log.Band = band;
  files.defaults = core::TestDefaults{};
}

// The exchange kind of an old file's settings, decided as a load of the
// current format decides it.
void DecideOldExchange(core::ContestFiles& files) {
  const std::string_view type = files.defaults.OptionalExchangeType;
  if (type.empty()) return;
  files.log.ExchangeKind = core::DecideExchangeKind(files.disk, files.homeDirectory, type);
  if (files.log.ExchangeKind == core::kExchangeList) {
    core::LoadExchangeList(files.disk, files.homeDirectory, type, files.log.ExchangeList,
                           files.log.ExchangeKind);
  }
}

}  // namespace

ConversionResult ConvertDataFile(const std::string& path, char band, core::ContestFiles& files,
                                 const RescoreContext& context, ProgressLog& progress) {
  std::string bytes;
  if (!ReadWholeFile(path, bytes)) return {Conversion::kFailed, "cannot read " + path};
  const std::string_view firstLine = FirstLine(bytes);
  const bool oldFormat = IsOldDataFile(firstLine);
  if (!oldFormat && firstLine.substr(0, kCurrentDataFileMark.size()) != kCurrentDataFileMark) {
    progress.Write(kSkippedMessage);
    return {Conversion::kSkipped, {}};
  }

  ResetBandLog(files, band);
  if (oldFormat) {
    ReadOldDataFile(bytes, files.dxcc, files.log, files.defaults);
    DecideOldExchange(files);
  } else {
    core::LoadBandLog(files, path, /*showProgress=*/false, /*emptyIsError=*/true);
  }

  RescoreQsos(files.log, files.defaults, context, oldFormat);
  if (AnyDxccMissing(files.log)) {
    progress.Write(kDxccMissingMessage);
    progress.EndLogLine();
  }
  if (files.log.QsoCount == 0) return {Conversion::kEmpty, {}};

  RecheckConvertedLog(files.log, files.defaults, files.dxcc);
  const platform::WriteResult written =
      core::WriteBandLog(files.disk, files.log, files.defaults, files.log.QsoCount, path);
  if (!written.ok) return {Conversion::kFailed, "cannot write " + path + ": " + written.error};
  return {Conversion::kConverted, {}};
}

}  // namespace upgrade
