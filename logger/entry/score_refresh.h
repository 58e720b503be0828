#pragma once
#include "logger/entry/band_session.h"

namespace logger {

/// Redraws the score figures, the averages and the ODX line; with
/// withLogWindow also the log window's current view.
void RefreshScore(BandSession& s, bool withLogWindow);

/// The last nine logged QSOs in the log window.
void ShowLastQsos(BandSession& s);

}  // namespace logger
