#pragma once
#include <optional>

#include "logger/entry/band_session.h"
#include "platform/keyboard.h"

namespace logger {

// The function-key layers of the entry loop. The loop enters a layer in two
// ways: while its modifier is held and no key is waiting (firstKey empty),
// where the keyboard can tell held modifiers; or when a key arrives that
// carries the modifier (Shift+F1..F10, Ctrl+F1..F10, Ctrl+letter, Alt+letter,
// Alt+digit, Alt+F1..F10), which is then the layer's first key. A layer
// returns when the modifier is released (or, without a held-modifier source,
// when its time is up) and leaves the entry line's cursor as it found it.
//
// For now the layers are empty: they show no legend, take no key and return
// at once. A key handed to them is dropped, as the plain loop drops keys it
// does not take.

void ShiftLayer(BandSession& s, std::optional<platform::KeyPair> firstKey);
void CtrlLayer(BandSession& s, std::optional<platform::KeyPair> firstKey);
void AltLayer(BandSession& s, std::optional<platform::KeyPair> firstKey);

}  // namespace logger
