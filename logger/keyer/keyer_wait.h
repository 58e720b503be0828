#pragma once
#include <cstdint>

#include "screen/screen.h"

namespace logger {

/// Waits until the steady-clock time deadline (Clock::Milliseconds). Keys
/// typed meanwhile stay waiting for the caller.
void WaitUntil(screen::Screen& scr, int64_t deadline);

/// Waits for a key until the deadline; true when one is waiting.
bool WaitForKeyUntil(screen::Screen& scr, int64_t deadline);

}  // namespace logger
