#pragma once
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "logger/start/run_context.h"
#include "logger/start/setup_component.h"

namespace logger {

/// Brings up the set-up component from the home directory: the module file's
/// path, what of the run it works on; nullptr and a reason when it cannot be
/// loaded.
using SetupLoader = std::function<std::shared_ptr<SetupComponent>(
    const std::string& modulePath, const SetupRunView& run, std::string& error)>;

/// The set-up component from the module file, loaded with the platform's loader.
SetupLoader ModuleSetupLoader();

/// The logger from start to end: the start-up checks (refusals go to out), the
/// set-up component's start-up, the main menu, and the shut-down. Gives the
/// program's exit code: 0 after the main menu, 1 when the start-up refused to
/// go on (memory, home directory, module, DXCC database).
int RunMirvak(RunContext& state, std::ostream& out, const SetupLoader& loadSetup);

}  // namespace logger
