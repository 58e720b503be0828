#pragma once
#include "logger/edit/qso_edit_values.h"
#include "logger/entry/band_session.h"

namespace logger {

/// Writes the form's values into QSO b when any differs from the logged ones:
/// the operator, the QSO itself (or an error QSO for a callsign with "ERROR"),
/// its distance, points and status, the re-check as far as the change needs
/// it, the ODX, the whole data file, and the printer. Gives false, having
/// written and printed nothing, when nothing changed. A failed save has been
/// reported and leaves the log marked unsaved.
bool SaveQsoEdit(BandSession& s, int b, const QsoEditValues& logged, const QsoEditValues& edited);

}  // namespace logger
