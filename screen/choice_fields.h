#pragma once
#include <cstdint>
#include <string_view>

#include "platform/keyboard.h"
#include "screen/screen.h"

namespace screen {

// The one-key field editors of forms; each is left like the text field.

/// One digit; left like the number field.
platform::KeyPair DigitField(Screen& s, int x, int y, uint8_t min, uint8_t max, uint16_t help,
                             uint8_t& value);

/// One character out of choices (typed in either case); left with Up, Down or Esc.
platform::KeyPair ChoiceField(Screen& s, int x, int y, std::string_view choices, uint16_t help,
                              char& value);

/// A flag typed as Y or N (these two letters whatever the language).
platform::KeyPair YesNoField(Screen& s, int x, int y, uint16_t help, int& flag);

/// The Enter button of a form's last row; left with Enter, Esc, Up or Down.
/// F1 shows the help of context when it is not 0.
platform::KeyPair ButtonField(Screen& s, int x, int y, uint16_t help = 0);

}  // namespace screen
