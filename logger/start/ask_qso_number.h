#pragma once
#include <cstdint>
#include <string_view>

#include "core/model/band_log.h"
#include "screen/screen.h"

namespace logger {

/// Asks for the number of a logged QSO in a small pop-up titled caption.
/// With fewer than two QSOs logged the answer is 1 without asking. Gives 0
/// for Esc and for a number outside 1..QsoCount-1. The screen is put back.
/// help is the help context of the number field (F1).
int AskQsoNumber(screen::Screen& s, const core::BandLog& log, std::string_view caption,
                 uint16_t help = 0);

}  // namespace logger
