#pragma once
#include <string>

#include "logger/start/setup_views.h"

namespace setup {

/// A file name of the home directory's set-up (such as the call database's):
/// an absolute path stays, anything else is below the home directory.
std::string HomePath(const logger::SetupRunView& run, const std::string& name);

}  // namespace setup
