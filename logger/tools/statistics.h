#pragma once
#include <string>

#include "logger/entry/band_session.h"

namespace logger {

/// Shift+F2 (kind blank): the statistics of the band log in a window: QSOs,
/// points, average, ODX, and QSOs per hour for the last 12 hours. Alt+P (kind
/// "I"): the detailed statistics in pages. Alt+L (kind "D"): the map of the
/// worked large squares.
void ShowStatistics(BandSession& s, char kind);

}  // namespace logger
