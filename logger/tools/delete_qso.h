#pragma once
#include <string>

#include "logger/entry/band_session.h"

namespace logger {

/// Alt+F7: turns the QSO of a number that the operator gives into an ERROR
/// QSO that keeps its date, time and sent number. Gives true when the log
/// changed (it has been saved, and OdxQso and OdxKm are valid).
bool DeleteQso(BandSession& s);

}  // namespace logger
