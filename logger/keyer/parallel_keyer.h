#pragma once
#include "logger/entry/band_session.h"

namespace logger {

/// Esc with a keyer on the parallel port (KeyerKind 2): tells it to stop the
/// message it is sending, with data bit 0 for 100 ms; data bits 5..7 keep
/// what the port holds.
void StopParallelKeyer(BandSession& s);

}  // namespace logger
