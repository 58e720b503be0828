#pragma once
// The first start of a new station: callsign and locator, bands, and the
// contest's test defaults, before the main menu is shown.
#include "logger/start/setup_views.h"
#include "setup/setup_config.h"

namespace setup {

/// Whether the home directory holds no set-up yet: no MIRVAK.INI, and no
/// own callsign in the general test defaults.
bool IsFirstStart(const logger::SetupRunView& run);

/// Walks a new station through its set-up and writes MIRVAK.DEF and
/// MIRVAK.INI; the new configuration becomes config and takes effect. Esc at
/// any step ends it with nothing written (the contest start asks again).
void WalkThroughFirstStart(const logger::SetupRunView& run, SetupConfig& config);

}  // namespace setup
