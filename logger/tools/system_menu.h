#pragma once
#include <string>

#include "logger/entry/band_session.h"

namespace logger {

/// Shift+F9: the set-up of the station.
void SystemMenu(BandSession& s);

}  // namespace logger
