#pragma once
#include <string>

#include "logger/entry/band_session.h"

namespace logger {

/// Shift+F2 (kind blank), Alt+P (kind "I") and Alt+L (kind "D"): the
/// statistics of the band log in a window: QSOs, points, average, ODX, and
/// QSOs per hour for the last 12 hours.
void ShowStatistics(BandSession& s, char kind);

}  // namespace logger
