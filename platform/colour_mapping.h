#pragma once
#include <cstdint>

namespace platform {

/// What the terminal can show of the PC's sixteen colours.
enum class ColourDepth {
  kMonochrome,  ///< no colours: reverse for a coloured background, bold for bright
  kEight,       ///< eight colours in 64 pairs: bright foreground as bold
  kSixteen,     ///< sixteen colours and room for all 8 x 16 pairs
};

ColourDepth ChooseColourDepth(bool hasColours, int colours, int colourPairs);

/// How one PC text attribute looks on a curses terminal.
struct CellLook {
  int pair = 0;  ///< colour pair number
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  bool operator==(const CellLook&) const = default;
};

/// The curses colour number of a PC colour 0-15 (8-15 are the bright ones,
/// which exist as such only on sixteen-colour terminals).
int CursesColour(int pcColour);

/// The look of an attribute: foreground bits 0-3, background bits 4-6, blink bit 7.
CellLook LookOf(uint8_t attr, ColourDepth depth);

/// The pairs to set up: for every pair number from FirstPair to LastPair, the
/// PC foreground and background it holds. Pair 0 of eight-colour terminals is
/// light grey on black, the curses default, so it needs no set-up.
int FirstPair(ColourDepth depth);
int LastPair(ColourDepth depth);
void PairColours(ColourDepth depth, int pair, int& pcForeground, int& pcBackground);

}  // namespace platform
