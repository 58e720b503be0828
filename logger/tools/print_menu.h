#pragma once
#include "logger/entry/band_session.h"

namespace logger {

/// Shift+F5: the log so far as a list, printed on the set-up printer or
/// written beside the data file (MVyymmdd.LST).
void PrintMenu(BandSession& s);

}  // namespace logger
