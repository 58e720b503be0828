#pragma once
#include <string>

#include "logger/entry/band_session.h"

namespace logger {

/// Alt+I: what is known of the callsign being entered: DXCC entity,
/// distance and bearing, and whether and when it was worked on this band.
void AltIKey(BandSession& s);

}  // namespace logger
