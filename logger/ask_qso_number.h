#pragma once
#include <string_view>

#include "logger/logger_state.h"

namespace logger {

/// Asks for the number of a logged QSO in a small pop-up titled caption.
/// With fewer than two QSOs logged the answer is 1 without asking. Gives 0
/// for Esc and for a number outside 1..QsoCount-1. The screen is put back.
int AskQsoNumber(LoggerState& state, std::string_view caption);

}  // namespace logger
