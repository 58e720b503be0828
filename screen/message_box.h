#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "screen/screen.h"

namespace screen {

/// Colour schemes of MessageBox.
constexpr int kWarningScheme = 0;   ///< HighlightText on DialogText
constexpr int kQuestionScheme = 1;  ///< MenuText on MenuBackground
constexpr int kNoticeScheme = 2;    ///< ScreenBackground on DialogText

/// The prompt line that a message box shows for its answer keys.
std::string MessagePrompt(const Screen& s, std::string_view keys);

/// A box of one or two lines and a prompt; gives the key pressed, always one
/// of keys (Esc only when keys hold it). With saveScreen the screen is put
/// back afterwards; otherwise the box stays for the caller to draw over.
/// The window state and the cursor are as before in both cases.
char MessageBox(Screen& s, bool saveScreen, int scheme, std::string_view keys,
                std::string_view title, std::string_view line1, std::string_view line2,
                uint16_t help);

/// Shows text and the blinking WaitText, and returns at once leaving the box
/// on screen (the window state is put back).
void StatusBox(Screen& s, std::string_view text);

/// Waits for a key of keys (upper case), or Esc when escAllowed; F1 gives help.
char GetKeyFrom(Screen& s, std::string_view keys, bool escAllowed, uint16_t help);

}  // namespace screen
