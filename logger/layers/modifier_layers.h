#pragma once
#include <optional>

#include "logger/entry/band_session.h"
#include "platform/keyboard.h"

namespace logger {

// The function-key layers of the entry loop. The loop enters a layer in two
// ways: while its modifier is held and no key is waiting (firstKey empty),
// where the keyboard can tell held modifiers; or when a key arrives that
// carries the modifier (Shift+F1..F10, Ctrl+F1..F10, Ctrl+letter, Alt+letter,
// Alt+digit, Alt+F1..F10), which is then the layer's first key and acts at
// once. A layer shows its legend on the bottom row and returns when the
// modifier is released, or, where the keyboard cannot tell held modifiers,
// when the next key comes or its legend has stood for a moment; it puts the
// bottom row and the entry line's cursor back as it found them. A band
// change (EntryExit 1) ends it at once.

void ShiftLayer(BandSession& s, std::optional<platform::KeyPair> firstKey);
void CtrlLayer(BandSession& s, std::optional<platform::KeyPair> firstKey);
void AltLayer(BandSession& s, std::optional<platform::KeyPair> firstKey);

}  // namespace logger
