#pragma once
#include <memory>

#include "logger/entry/band_session.h"
#include "logger/start/run_context.h"

namespace logger {

/// The session of a new log on band: an empty band log, and the test
/// defaults read from the band's own file when the set-up keeps them per
/// band, else from the general one (either falls back to the internal
/// setting with its warning). The test-defaults editor then opens on them
/// when the set-up asks for it at every start, when there is no own
/// callsign, when no file could be read, or when the file's own callsign or
/// locator could not serve (on that field). The own position follows the own
/// locator.
std::unique_ptr<BandSession> NewBandSession(RunContext& run, char band);

}  // namespace logger
