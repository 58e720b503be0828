#pragma once
#include <string>

#include "logger/entry/band_session.h"

namespace logger {

/// Writes the logged QSOs as a data file to the first place that takes it:
/// the backup directory of the set-up, then the home directory of the user
/// (HOME), then /tmp, under a name made of the band directory and the data
/// file's name that replaces nothing; later calls refresh that same copy
/// (RescuePath). Gives the path written; empty when no place took it.
std::string WriteRescueCopy(BandSession& s);

/// Leaving the band while its log could not be saved: a rescue copy is
/// written first and its place shown, then the operator chooses to try the
/// save again, save to another directory, stay on the band (offered when
/// canStay) or discard the unsaved QSOs. Gives true when the band may be
/// left: the log was saved, or the operator chose to discard it.
bool MayLeaveUnsavedLog(BandSession& s, bool canStay);

}  // namespace logger
