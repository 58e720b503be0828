#pragma once
#include <cstdint>
#include <string_view>

#include "screen/screen.h"

namespace logger {

/// A foreground and background colour number.
struct ColourPair {
  uint8_t fg = 7;
  uint8_t bg = 0;
  /// The text attribute: foreground with its blink bit, background in bits 4..6.
  uint8_t Attr() const { return static_cast<uint8_t>((fg & 0x8F) | ((bg & 0x07) << 4)); }
};

/// The colours of the entry screen's furniture, taken from the configured
/// colour set so that the user's set-up decides them.
struct EntryColours {
  ColourPair Frame;         ///< frames, titles, labels and the big number
  ColourPair Heading;       ///< the column heading above the current QSO
  ColourPair Legend;        ///< enabled key names on the bottom row
  ColourPair DimmedLegend;  ///< disabled key names
  ColourPair KeyLabel;      ///< the key labels "F1", "2" .. "10"
  ColourPair List;          ///< the worked lists in the log window
};

EntryColours EntryScreenColours(const screen::ColourSet& colours);

/// Writes text straight into the page at absolute (x, y) in attr: no window,
/// no cursor movement, nothing past column 80, so the screen never scrolls.
void PutOnPage(screen::Screen& s, int x, int y, std::string_view text, uint8_t attr);

}  // namespace logger
