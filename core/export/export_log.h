#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "core/export/station_file.h"
#include "core/geography/dxcc_database.h"
#include "core/model/band_log.h"
#include "core/model/test_defaults.h"
#include "platform/disk.h"

namespace core {

/// One band log as the export formats read it: re-checked (duplicates and
/// multiplier counts) and totalled, as the logger shows it after a load.
struct ExportLog {
  BandLog log;
  TestDefaults defaults;
};

/// What the writers of the export formats take: the logs, the station data
/// of the header, and the program version named in the files.
struct ExportInput {
  const ExportLog& source;
  const StationData& station;
  std::string_view programVersion;
};

/// How reading a data file for an export went.
enum class ExportLoad { kOk, kUnreadable, kNotDataFile, kNoBand };

/// Reads a data file into out: its QSOs, its test defaults and the exchange
/// list they name (from homeDirectory), then the re-check and the total. The
/// band is the file's "Band=" line, else the band directory in the path
/// ("/MV_C_144/"). dxcc must be loaded: the duplicate marks follow the home
/// calls it gives.
ExportLoad LoadLogForExport(platform::Disk& disk, std::string_view homeDirectory,
                            const std::string& dataFile, const DxccDatabase& dxcc, ExportLog& out);

/// The one-line reason for a load that failed, naming the file.
std::string ExportLoadError(ExportLoad outcome, std::string_view dataFile);

/// The contest name of the headers: TName of the station, else the log's comment.
std::string ContestName(const ExportInput& input);

/// The text made plain ASCII for the export files: every byte outside
/// blank..tilde becomes "?".
std::string AsciiText(std::string_view text);

/// The date yyyymmdd of the first and the last QSO written (removed QSOs
/// left out): the smallest and the greatest date; {0, 0} for none.
struct DateSpan {
  int32_t first = 0;
  int32_t last = 0;
};
DateSpan QsoDateSpan(const BandLog& log);

/// The own call as it stands in file names: every character other than
/// A..Z and 0..9 (the "/" of a portable call, say) written as "_".
std::string CallForFileName(std::string_view ownCall);

/// The default name of an export beside the data file:
/// <own call>_<band letter>.<extension>, every character of the call other
/// than A..Z and 0..9 (the "/" of a portable call, say) written as "_".
std::string ExportFileName(std::string_view dataFile, std::string_view ownCall, char band,
                           std::string_view extension);

}  // namespace core
