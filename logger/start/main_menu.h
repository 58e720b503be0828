#pragma once
#include "logger/start/run_context.h"
#include "logger/start/setup_component.h"

namespace logger {

/// The main menu, shown until the operator quits with F10.
void MainMenuLoop(RunContext& run, SetupComponent& setup);

/// The post-contest menu, shown until ESC.
void PostContestMenu(RunContext& run, SetupComponent& setup);

/// The start-up's disk check: warns when there is no room for 100 QSOs.
void WarnWhenDiskIsLow(RunContext& run);

}  // namespace logger
