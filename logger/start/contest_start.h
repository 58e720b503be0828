#pragma once
#include <memory>

#include "logger/entry/band_session.h"
#include "logger/start/run_context.h"
#include "logger/start/setup_component.h"

namespace logger {

// The contest starts own the session of the band they log: they build it,
// hand it to the set-up component and the QSO entry loop, and give it back
// when they are done, for the caller to drop (nothing of a contest outlives
// it but the multiband stamps of the run). nullptr when no session was built.

/// Main menu item 1: a new log on a band chosen from the set-up bands, with
/// the band's test defaults, a comment and the operator, then the QSO entry
/// loop. Returns as soon as a step sets DialogCancelled.
std::unique_ptr<BandSession> StartFromScratch(RunContext& run, SetupComponent& setup);

/// Main menu item 2: a stored log chosen in the file selection, loaded,
/// re-checked and continued in the QSO entry loop. Returns as soon as a step
/// sets DialogCancelled.
std::unique_ptr<BandSession> ContinueOnOldData(RunContext& run, SetupComponent& setup);

}  // namespace logger
