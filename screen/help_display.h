#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "screen/help_file.h"
#include "screen/screen.h"

namespace screen {

/// The one-line message for a missing or empty help section, in the language.
std::string MissingHelpText(std::string_view language);

/// The help window over the current screen: small when the section has
/// fewer than 16 lines, otherwise a 15-line scrolling viewer. Closes on Esc
/// only; the screen and window state are put back.
void ShowHelpText(Screen& s, std::string_view language, uint8_t fg, uint8_t bg,
                  HelpSection section);

/// Looks up and shows the help of context; the cursor is put back as it was.
void HelpDisplay(Screen& s, uint8_t fg, uint8_t bg, std::string_view language, uint16_t context);

/// The F1 handler of every field, menu and dialog.
void HelpKey(Screen& s, uint16_t context);

}  // namespace screen
