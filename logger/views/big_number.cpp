/*
 * Draws a number in big 3 × 5 digits made of full blocks inside the QSO box. It first blanks the
 * whole number area, then pads the number to at least three digits and places each digit four
 * columns apart.
 */
#include "logger/views/big_number.h"

#include <array>
#include <string>
#include <string_view>

#include "logger/entry/entry_colours.h"
#include "text/text_helpers.h"

namespace logger {
namespace {

constexpr int kGlyphRows = 5;
constexpr int kTopRow = 3;
// The number area: four digits reach from column 63 to 77.
constexpr int kAreaLeft = 63, kAreaRight = 77;

// The digits 0..9, row by row; '#' is a full block.
constexpr std::array<std::array<std::string_view, kGlyphRows>, 10> kGlyphs = {{
    {"###", "# #", "# #", "# #", "###"},
    {"## ", " # ", " # ", " # ", "###"},
    {"###", "  #", "###", "#  ", "###"},
    {"###", "  #", "###", "  #", "###"},
    {"# #", "# #", "###", "  #", "  #"},
    {"###", "#  ", "###", "  #", "###"},
    {"###", "#  ", "###", "# #", "###"},
    {"###", "  #", "  #", "  #", "  #"},
    {"###", "# #", "###", "# #", "###"},
    {"###", "# #", "###", "  #", "###"},
}};

constexpr char kFullBlock = '\xDB';

}  // namespace

void ShowBigNumber(screen::Screen& s, int n) {
  // Negative numbers are drawn as 0, shown as "000".
  if (n < 0) n = 0;
  const uint8_t attr = EntryScreenColours(s.colours).Frame.Attr();
  for (int y = kTopRow; y < kTopRow + kGlyphRows; ++y)
    PutOnPage(s, kAreaLeft, y, std::string(kAreaRight - kAreaLeft + 1, ' '), attr);
  // The number is padded with leading zeros to at least three digits: 42 becomes "042".
  const std::string digits = text::PadNumber(n, '0', 3, true);
  // Three digits are moved three columns right, so that they sit centred where four would fit.
  const int shift = n < 1000 ? 3 : 0;
  for (size_t i = 0; i < digits.size(); ++i) {
    // For three digits x is 66, 70, 74; for four, 63, 67, 71, 75. Each glyph is three wide with
    // one blank column between glyphs.
    const int x = 59 + 4 * static_cast<int>(i + 1) + shift;
    const auto& glyph = kGlyphs[static_cast<size_t>(digits[i] - '0')];
    for (int row = 0; row < kGlyphRows; ++row) {
      std::string line(glyph[static_cast<size_t>(row)]);
      // Glyph gaps are written as blanks rather than skipped, so nothing of the digit drawn before
      // remains.
      for (char& c : line) c = c == '#' ? kFullBlock : ' ';
      PutOnPage(s, x, kTopRow + row, line, attr);
    }
  }
}

}  // namespace logger
