#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/export/station_file.h"
#include "logger/start/setup_views.h"

namespace setup {

/// The formats the "EDI files" screen writes.
enum class ExportFormat { kEdi, kAdif, kCabrillo, kAdifOfDate };

/// Writes the chosen format of the band log in dataFile beside it (the ADIF
/// of a date: of every band's log of that date, named after the date), with
/// the station data of STATION.INI; an EDI file then goes through the log
/// check. Gives the lines to show: what was written (the path below the home
/// directory), and the faults or that the check passed; or why nothing was
/// written.
std::vector<std::string> WriteExport(const logger::SetupRunView& run, const std::string& dataFile,
                                     ExportFormat format);

/// The post-contest item "EDI files": the operator picks a band log and a
/// format, the file is written beside the log, and the screen shows where,
/// with the faults the log check finds in an EDI file or that it passed.
void EdiFilesScreen(const logger::SetupRunView& run);

}  // namespace setup
