#pragma once
#include "logger/entry/band_session.h"

namespace logger {

/// F6: asks for a QSO number and edits that QSO, then refreshes the score
/// with the log window.
void SelectEditQso(BandSession& s);

/// Up: a bar over the logged QSOs in the log window, starting on the last;
/// Enter edits the QSO under it. With StayInBrowseAfterEdit the browse goes
/// on after an edit, else it ends there. Esc ends it; the log window then
/// shows its earlier view again.
void BrowseEditQso(BandSession& s);

}  // namespace logger
