/*
 * Converts between code page 437 bytes and Unicode using one 256-entry table. The forward lookup
 * indexes the table directly. The way back handles printable ASCII itself and searches a copy of
 * the upper half, sorted by code point at compile time, so the control-code glyphs never map back
 * to a byte. Cp437ToUtf8 chains the forward lookup with a UTF-8 encoder.
 */
#include "platform/cp437.h"

#include <algorithm>
#include <array>
#include <utility>

namespace platform {
namespace {

// clang-format off
constexpr std::array<char32_t, 256> kGlyphs = {
    // 0x00-0x1F: the PC's glyphs for the control codes.
    U' ', U'☺', U'☻', U'♥', U'♦', U'♣', U'♠', U'•', U'◘', U'○', U'◙', U'♂', U'♀', U'♪', U'♫', U'☼',
    U'►', U'◄', U'↕', U'‼', U'¶', U'§', U'▬', U'↨', U'↑', U'↓', U'→', U'←', U'∟', U'↔', U'▲', U'▼',
    // 0x20-0x7F: ASCII, with the house at 0x7F.
    U' ', U'!', U'"', U'#', U'$', U'%', U'&', U'\'', U'(', U')', U'*', U'+', U',', U'-', U'.', U'/',
    U'0', U'1', U'2', U'3', U'4', U'5', U'6', U'7', U'8', U'9', U':', U';', U'<', U'=', U'>', U'?',
    U'@', U'A', U'B', U'C', U'D', U'E', U'F', U'G', U'H', U'I', U'J', U'K', U'L', U'M', U'N', U'O',
    U'P', U'Q', U'R', U'S', U'T', U'U', U'V', U'W', U'X', U'Y', U'Z', U'[', U'\\', U']', U'^', U'_',
    U'`', U'a', U'b', U'c', U'd', U'e', U'f', U'g', U'h', U'i', U'j', U'k', U'l', U'm', U'n', U'o',
    U'p', U'q', U'r', U's', U't', U'u', U'v', U'w', U'x', U'y', U'z', U'{', U'|', U'}', U'~', U'⌂',
    // 0x80-0xFF: letters, line drawing, Greek and mathematics.
    U'Ç', U'ü', U'é', U'â', U'ä', U'à', U'å', U'ç', U'ê', U'ë', U'è', U'ï', U'î', U'ì', U'Ä', U'Å',
    U'É', U'æ', U'Æ', U'ô', U'ö', U'ò', U'û', U'ù', U'ÿ', U'Ö', U'Ü', U'¢', U'£', U'¥', U'₧', U'ƒ',
    U'á', U'í', U'ó', U'ú', U'ñ', U'Ñ', U'ª', U'º', U'¿', U'⌐', U'¬', U'½', U'¼', U'¡', U'«', U'»',
    U'░', U'▒', U'▓', U'│', U'┤', U'╡', U'╢', U'╖', U'╕', U'╣', U'║', U'╗', U'╝', U'╜', U'╛', U'┐',
    U'└', U'┴', U'┬', U'├', U'─', U'┼', U'╞', U'╟', U'╚', U'╔', U'╩', U'╦', U'╠', U'═', U'╬', U'╧',
    U'╨', U'╤', U'╥', U'╙', U'╘', U'╒', U'╓', U'╫', U'╪', U'┘', U'┌', U'█', U'▄', U'▌', U'▐', U'▀',
    U'α', U'ß', U'Γ', U'π', U'Σ', U'σ', U'µ', U'τ', U'Φ', U'Θ', U'Ω', U'δ', U'∞', U'φ', U'ε', U'∩',
    U'≡', U'±', U'≥', U'≤', U'⌠', U'⌡', U'÷', U'≈', U'°', U'∙', U'·', U'√', U'ⁿ', U'²', U'■', U'\u00A0',
};
// clang-format on

// The upper half sorted by code point, for the way back.
constexpr std::array<std::pair<char32_t, uint8_t>, 128> SortedUpperHalf() {
  // Pairs of code point and byte; the sort compares the code point first, and as std::sort is
  // constexpr in C++20 the array is built at compile time.
  std::array<std::pair<char32_t, uint8_t>, 128> sorted{};
  for (int i = 0; i < 128; ++i) {
    sorted[static_cast<size_t>(i)] = {kGlyphs[static_cast<size_t>(128 + i)],
                                      static_cast<uint8_t>(128 + i)};
  }
  std::sort(sorted.begin(), sorted.end());
  return sorted;
}
constexpr auto kUpperHalf = SortedUpperHalf();

// At most three bytes are written, since every code point in the table is below 0x10000; for
// example U+2500 gives E2 94 80.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

char32_t Cp437ToUnicode(uint8_t byte) { return kGlyphs[byte]; }

std::optional<uint8_t> UnicodeToCp437(char32_t ch) {
  // 0x7F is excluded here, and bytes below 0x20 fall through to a search that holds only the upper
  // half, so neither range ever matches.
  if (ch >= 0x20 && ch < 0x7F) return static_cast<uint8_t>(ch);
  auto it =
      std::lower_bound(kUpperHalf.begin(), kUpperHalf.end(), std::pair<char32_t, uint8_t>{ch, 0});
  // lower_bound finds the first entry not below {ch, 0}; because byte 0 is the smallest, that is
  // ch's entry whenever the table holds it, e.g. U+00FC gives 0x81.
  if (it != kUpperHalf.end() && it->first == ch) return it->second;
  return std::nullopt;
}

std::string Cp437ToUtf8(const std::string& text) {
  std::string out;
  // Each byte becomes one to three UTF-8 bytes; the reserve is only a first guess, and the string
  // grows past it when needed.
  out.reserve(text.size() * 2);
  for (char c : text) AppendUtf8(out, Cp437ToUnicode(static_cast<uint8_t>(c)));
  return out;
}

}  // namespace platform
