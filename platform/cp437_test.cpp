/*
 * Checks code page 437 decoding: the glyphs shown for control codes, sample letters and line
 * characters of the upper half, that the bytes from 1 to 255 give distinct characters, the round
 * trip of typed characters, and conversion of text to UTF-8.
 */
#include "platform/cp437.h"

#include <gtest/gtest.h>

#include <set>

namespace platform {
namespace {

TEST(Cp437, GlyphsOfTheControlCodesAndTheHouse) {
  EXPECT_EQ(Cp437ToUnicode(0x00), U' ');
  EXPECT_EQ(Cp437ToUnicode(0x01), U'☺');
  EXPECT_EQ(Cp437ToUnicode(0x02), U'☻');
  EXPECT_EQ(Cp437ToUnicode(0x03), U'♥');
  EXPECT_EQ(Cp437ToUnicode(0x0D), U'♪');
  EXPECT_EQ(Cp437ToUnicode(0x1A), U'→');
  EXPECT_EQ(Cp437ToUnicode(0x1F), U'▼');
  EXPECT_EQ(Cp437ToUnicode(0x7F), U'⌂');
}

TEST(Cp437, LineDrawingAndLettersOfTheUpperHalf) {
  struct Case {
    uint8_t byte;
    char32_t expected;
  };
  const Case cases[] = {
      {196, U'─'},  {179, U'│'},  {218, U'┌'},  {191, U'┐'},       {192, U'└'},  {217, U'┘'},
      {205, U'═'},  {186, U'║'},  {201, U'╔'},  {187, U'╗'},       {200, U'╚'},  {188, U'╝'},
      {0x80, U'Ç'}, {0x81, U'ü'}, {0x9E, U'₧'}, {0xB0, U'░'},      {0xDB, U'█'}, {0xE1, U'ß'},
      {0xE6, U'µ'}, {0xF8, U'°'}, {0xFE, U'■'}, {0xFF, U'\u00A0'},
  };
  for (const auto& c : cases) EXPECT_EQ(Cp437ToUnicode(c.byte), c.expected) << int(c.byte);
}

TEST(Cp437, EveryByteHasItsOwnCharacterExceptTheTwoBlanks) {
  std::set<char32_t> seen;
  // Byte 0 is left out, so the 255 bytes from 1 to 255 must give 255 different characters.
  for (int b = 1; b < 256; ++b) {
    EXPECT_NE(Cp437ToUnicode(static_cast<uint8_t>(b)), 0u);
    seen.insert(Cp437ToUnicode(static_cast<uint8_t>(b)));
  }
  EXPECT_EQ(seen.size(), 255u);  // 0x00 and 0x20 share the blank
}

TEST(Cp437, TypedCharactersMapBackToTheirBytes) {
  for (int b = 0x20; b < 0x7F; ++b) EXPECT_EQ(UnicodeToCp437(static_cast<char32_t>(b)), b);
  // Each upper-half byte must survive the round trip through the sorted reverse table, including
  // 0xFF's no-break space.
  for (int b = 0x80; b < 0x100; ++b) {
    EXPECT_EQ(UnicodeToCp437(Cp437ToUnicode(static_cast<uint8_t>(b))), b) << b;
  }
  // The glyphs of the control codes would turn into control keys: not typed.
  EXPECT_EQ(UnicodeToCp437(U'☺'), std::nullopt);
  EXPECT_EQ(UnicodeToCp437(U'⌂'), std::nullopt);
  // Escape, the euro sign and Ł are neither printable ASCII nor in the table's upper half, so they
  // have no byte.
  EXPECT_EQ(UnicodeToCp437(0x1B), std::nullopt);
  EXPECT_EQ(UnicodeToCp437(U'€'), std::nullopt);
  EXPECT_EQ(UnicodeToCp437(U'Ł'), std::nullopt);
}

TEST(Cp437, TextToUtf8) {
  // One string covers the one-byte (space, A), two-byte (ü) and three-byte (box corners, smiley)
  // UTF-8 forms.
  EXPECT_EQ(Cp437ToUtf8("\xC9\xCD\xBB A\x81\x01"), "╔═╗ Aü☺");
  EXPECT_EQ(Cp437ToUtf8(""), "");
}

}  // namespace
}  // namespace platform
