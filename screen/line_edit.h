#pragma once
// The editing keys shared by the text and number fields.
#include <cstdint>
#include <string>

#include "platform/keyboard.h"
#include "screen/screen.h"

namespace screen::line_edit {

/// Backspace: deletes before the cursor, except in the last cell of a full
/// field, where the cursor stands on the last character and deletes it.
void Backspace(std::string& text, int& pos, int width);

/// F1, F3, Home, Left, Right, End and Del; other extended keys do nothing.
void ExtendedKey(Screen& s, char scan, uint16_t help, std::string& text, int& pos);

/// The character typed at pos: in overwrite mode it replaces the one there.
void Type(Screen& s, char c, std::string& text, int& pos);

/// Cut to width, draw in the field colours and put the cursor at pos (at most width).
void Show(Screen& s, int x, int y, int width, std::string& text, int& pos);

inline bool IsUpOrDown(platform::KeyPair key) {
  return key.ch == 0 && (key.scan == platform::scan::kUp || key.scan == platform::scan::kDown);
}

}  // namespace screen::line_edit
