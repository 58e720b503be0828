#include "platform/colour_mapping.h"

namespace platform {
namespace {

// PC colour order (black, blue, green, cyan, red, magenta, brown, grey) against
// the ANSI order that curses uses (black, red, green, yellow, blue, ...).
constexpr int kPcToCurses[8] = {0, 4, 2, 6, 1, 5, 3, 7};

}  // namespace

ColourDepth ChooseColourDepth(bool hasColours, int colours, int colourPairs) {
  if (!hasColours || colours < 8 || colourPairs < 64) return ColourDepth::kMonochrome;
  if (colours >= 16 && colourPairs >= 129) return ColourDepth::kSixteen;
  return ColourDepth::kEight;
}

int CursesColour(int pcColour) { return kPcToCurses[pcColour & 7] + ((pcColour & 8) ? 8 : 0); }

CellLook LookOf(uint8_t attr, ColourDepth depth) {
  const int fg = attr & 0x0F;
  const int bg = (attr >> 4) & 0x07;
  CellLook look;
  look.blink = (attr & 0x80) != 0;
  switch (depth) {
    case ColourDepth::kSixteen:
      look.pair = 1 + bg * 16 + fg;
      break;
    case ColourDepth::kEight:
      // Numbered so that pair 0 is light grey on black, the one pair that
      // curses fixes; the 64 pairs of an eight-colour terminal then suffice.
      look.pair = bg * 8 + ((fg & 7) ^ 7);
      look.bold = (fg & 8) != 0;
      break;
    case ColourDepth::kMonochrome:
      look.bold = (fg & 8) != 0;
      look.reverse = bg != 0;
      break;
  }
  return look;
}

int FirstPair(ColourDepth depth) { return depth == ColourDepth::kMonochrome ? 0 : 1; }

int LastPair(ColourDepth depth) {
  switch (depth) {
    case ColourDepth::kSixteen:
      return 128;
    case ColourDepth::kEight:
      return 63;
    case ColourDepth::kMonochrome:
      break;
  }
  return -1;
}

void PairColours(ColourDepth depth, int pair, int& pcForeground, int& pcBackground) {
  if (depth == ColourDepth::kSixteen) {
    pcForeground = (pair - 1) % 16;
    pcBackground = (pair - 1) / 16;
  } else {
    pcForeground = (pair % 8) ^ 7;
    pcBackground = pair / 8;
  }
}

}  // namespace platform
