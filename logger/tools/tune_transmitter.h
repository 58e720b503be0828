#pragma once
#include "logger/entry/band_session.h"

namespace logger {

/// Alt+T, Alt+F8: a steady carrier for tuning, PTT on and the key down on
/// the keyer port, until any key or for at most 30 seconds.
void TuneTransmitter(BandSession& s);

}  // namespace logger
