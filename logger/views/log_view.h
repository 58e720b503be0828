#pragma once
#include "logger/entry/band_session.h"

namespace logger {

/// Fills the log window with a view and names the next view on the F5 key.
void ShowLogView(BandSession& s, LogViewKind view);

/// F5: moves LogView on to the next view and shows it.
void NextLogView(BandSession& s);

}  // namespace logger
