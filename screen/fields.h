#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/keyboard.h"
#include "screen/screen.h"

namespace screen {

// The line field editors of forms. Each runs its own key loop and gives the
// key pair that left the field: ch 13 Enter, 27 Esc, or 0 with scan Up/Down.

/// Writes text padded with blanks to width at (x, y) in fg on bg (on a
/// monochrome display MenuText on DialogText) and leaves the cursor after the
/// text, or on the last cell of a full field; the text attribute is kept.
void DrawField(Screen& s, int x, int y, uint8_t fg, uint8_t bg, int width, std::string_view text);

/// Steps a form's row for Up and Down with wrap-around, skipping the blank
/// row lastRow - 1 above the button row; other keys leave row alone.
void FieldStep(int firstRow, int lastRow, char scan, int& row);

/// What a text field takes and how it reads the keys.
struct TextFieldOptions {
  int width = 0;
  /// The longest text; 0 means the width. A longer text than the width
  /// scrolls sideways in the field, with marks at the ends beyond which text
  /// lies, and once it is this long a character that would lengthen it is
  /// refused with a beep (a field that shows its whole text instead lets
  /// the last character drop off).
  int maxLength = 0;
  std::string_view allowed{};  ///< the characters that can be typed
  bool slashAllowed = false;   ///< the configured slash key types "/"
  bool upper = false;          ///< letters are turned to upper case
  uint16_t help = 0;           ///< the help context of F1
};

/// Free text of at most maxLength characters out of allowed. Left with Enter,
/// Esc, Up or Down; the edited text stays in text also after Esc, and the
/// field shows its start again.
platform::KeyPair TextField(Screen& s, int x, int y, std::string& text,
                            const TextFieldOptions& options);

/// A whole number; Up and Down leave it only while min <= value <= max, Esc
/// always (value as typed), Enter never.
platform::KeyPair NumberField(Screen& s, int x, int y, int16_t min, int16_t max, uint16_t help,
                              int16_t& value);

}  // namespace screen
