#pragma once
#include "logger/entry/band_session.h"

namespace logger {

/// Stores the current QSO (slot QsoCount): points, mode, derived exchange,
/// multiplier updates or the full re-check, printing, the score, the save,
/// the periodic backup, and a fresh entry.
void StoreQso(BandSession& s);

/// Prints the QSO in slot on the set-up's printer; any failure only beeps.
void PrintQso(BandSession& s, int slot);

}  // namespace logger
