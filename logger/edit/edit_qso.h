#pragma once
#include "logger/entry/band_session.h"

namespace logger {

/// The edit form of logged QSO b over the entry screen. The cursor starts on
/// the callsign row with startOnCallsign, else on the OK button. Enter saves
/// (when anything changed), Esc leaves the QSO as it was; the screen under
/// the form comes back. Does nothing when b is not a logged QSO. Gives true
/// when the QSO was changed.
bool EditQso(BandSession& s, bool startOnCallsign, int b);

}  // namespace logger
