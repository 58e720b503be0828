#pragma once
#include "logger/entry/logger_state.h"
#include "logger/start/setup_component.h"

namespace logger {

/// Main menu item 1: a new log on a band chosen from the set-up bands, with
/// the band's test defaults, a comment and the operator, then the QSO entry
/// loop. Returns to the menu as soon as a step sets DialogCancelled.
void StartFromScratch(LoggerState& state, SetupComponent& setup);

/// Main menu item 2: a stored log chosen in the file selection, loaded,
/// re-checked and continued in the QSO entry loop. Returns to the menu as
/// soon as a step sets DialogCancelled.
void ContinueOnOldData(LoggerState& state, SetupComponent& setup);

}  // namespace logger
