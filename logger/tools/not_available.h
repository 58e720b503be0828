#pragma once
#include <string_view>

#include "screen/screen.h"

namespace logger {

/// A box telling that a tool of the entry screen is not in this version.
void ShowNotAvailable(screen::Screen& s, std::string_view title);

}  // namespace logger
