#pragma once
#include <string>

#include "logger/entry/band_session.h"
#include "screen/screen.h"

namespace logger {

/// Writes the logged QSOs (1..QsoCount-1) whole to the band's data file,
/// DataFileName: the file the log was loaded from, or for a new log the file
/// named after the date of QSO 1 (its directories are made). A file there that
/// is not yet this log's own and holds QSOs is first renamed aside under the
/// next free number, and the operator is told its new name; when it cannot be
/// kept, nothing is written. Gives true when the log is on disk (Unsaved and
/// DataFileBehind cleared); a failure has been reported in a message box.
bool SaveWholeLog(BandSession& s);

/// Tells the operator that a stored log was renamed aside and its new path.
void ShowKeptAside(screen::Screen& s, const std::string& keptAs);

}  // namespace logger
