#pragma once
#include <string_view>

#include "screen/screen.h"

namespace logger {

/// Chooses a band out of bands (band letters in menu order). With one band
/// that band is the answer at once and nothing is drawn; with none there is
/// nothing to choose and the choice counts as cancelled. Esc sets
/// dialogCancelled and leaves band as it was; a choice clears it.
void BandMenu(screen::Screen& s, std::string_view bands, char& band, bool& dialogCancelled);

}  // namespace logger
