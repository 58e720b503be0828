#pragma once
#include <optional>

#include "logger/entry/band_session.h"
#include "logger/views/key_legend.h"
#include "platform/keyboard.h"

namespace logger {

/// How long a layer's legend stays after a modified key where the keyboard
/// cannot tell whether the modifier is still held.
inline constexpr int64_t kLayerLingerMs = 1500;

/// What a layer does with one of its keys.
using LayerKeyHandler = void (*)(BandSession& s, platform::KeyPair key);

/// The common frame of the three layers: the legend on the bottom row, the
/// first key handled at once, then the layer's keys while its modifier is
/// held (or, without a source of held modifiers, until another key comes or
/// kLayerLingerMs has passed), the clock kept current meanwhile. Afterwards
/// the bottom row and the entry line's cursor are as before.
void RunLayer(BandSession& s, uint8_t modifier, const KeyLegend& legend,
              std::optional<platform::KeyPair> firstKey, LayerKeyHandler handle);

/// Index 0..9 of a function key, plain or carrying the modifier of the given
/// first scan code (kShiftF1, kCtrlF1, kAltF1); -1 for any other key.
int FunctionKeyIndex(platform::KeyPair key, char modifiedF1);

}  // namespace logger
