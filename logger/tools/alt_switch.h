#pragma once
#include <string>

#include "logger/entry/band_session.h"

namespace logger {

/// Alt+S (which 0) and Alt+N (which 1): the side tone and the call-database
/// lookup off and on, shown in the status line.
void AltSwitch(BandSession& s, int which);

/// The side tone and the call-database lookup, on or off, on the row below
/// the entry line.
void ShowSwitchStates(BandSession& s);

}  // namespace logger
