#pragma once
#include <string>

#include "logger/entry/band_session.h"

namespace logger {

/// Shift+F7: inserts the QSO of the entry line before a QSO number that the
/// operator gives. Gives true when the log changed (it has been saved, and
/// OdxQso and OdxKm are valid).
bool InsertQso(BandSession& s);

}  // namespace logger
