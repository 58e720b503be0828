#include "core/keyer/morse.h"

#include <gtest/gtest.h>

namespace core {
namespace {

TEST(MorseTest, CutNumbersKeyLikeTheirLetters) {
  EXPECT_EQ(CutNumbers("5990 1009"), "5nnt 1ttn");
  EXPECT_EQ(MorsePattern('n'), MorsePattern('N'));
  EXPECT_EQ(MorsePattern('t'), MorsePattern('T'));
  EXPECT_EQ(MorsePattern('T'), "XXX");
}

TEST(MorseTest, PatternsOfSignsAndCharactersOutsideTheTable) {
  EXPECT_EQ(MorsePattern('0'), "XXX XXX XXX XXX XXX");
  EXPECT_EQ(MorsePattern('?'), "X X XXX XXX X X");
  EXPECT_EQ(MorsePattern('/'), "XXX X X XXX X");
  // Only "n" and "t" of the lower-case letters are in the table.
  for (char c : {' ', 'a', 'e', '-', '.', ',', '\0', '\xb0'}) {
    EXPECT_EQ(MorsePattern(c), "") << static_cast<int>(c);
  }
}

}  // namespace
}  // namespace core
