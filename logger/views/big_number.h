#pragma once
#include "screen/screen.h"

namespace logger {

/// The number of the QSO being entered in big digits (3 x 5 cells each) in
/// the QSO box: at least three digits, on screen rows 3..7, three digits in
/// columns 66..76 and four in columns 63..77. The number area is blanked
/// first, so a shorter number leaves nothing of a longer one behind.
void ShowBigNumber(screen::Screen& s, int n);

}  // namespace logger
