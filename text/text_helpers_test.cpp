/*
 * Checks the text helpers at their edges. Padding lengthens but never shortens. The table also
 * covers INT32_MIN's text and width, DigitChar on a two-digit number, flags other than 1, and
 * TextToNumber's sign, format and range rules. Trimming and ASCII-only upper-casing are covered
 * too.
 */
#include "text/text_helpers.h"

#include <gtest/gtest.h>

#include <climits>

namespace text {
namespace {

TEST(TextHelpersTest, PaddingLengthensButNeverCuts) {
  EXPECT_EQ(PadText("ABC", ' ', 2, false), "ABC");
  EXPECT_EQ(PadText("ABC", '.', 5, false), "ABC..");
  EXPECT_EQ(PadText("ABC", '.', 5, true), "..ABC");
  EXPECT_EQ(PadNumber(7, '0', 4, true), "0007");
  // Padding on the right puts the fill after the whole number, so -7 in width 4 becomes "-7  ".
  EXPECT_EQ(PadNumber(-7, ' ', 4, false), "-7  ");
  EXPECT_EQ(PadNumber(12345, '0', 3, true), "12345");
}

TEST(TextHelpersTest, NumbersAndFlagsAsText) {
  EXPECT_EQ(NumberText(INT32_MIN), "-2147483648");
  // INT32_MIN has ten digits plus its sign, so its width is 11.
  EXPECT_EQ(NumberWidth(INT32_MIN), 11);
  EXPECT_EQ(NumberWidth(0), 1);
  EXPECT_EQ(NumberWidth(-5), 2);
  EXPECT_EQ(DigitChar(7), '7');
  EXPECT_EQ(DigitChar(42), '4');
  EXPECT_EQ(YesNoText(1), "Yes");
  // Any flag other than 1 counts as no, 2 as well as 0.
  EXPECT_EQ(YesNoText(2), "No");
  EXPECT_EQ(YesNoChar(1), 'Y');
  EXPECT_EQ(YesNoChar(0), 'N');
}

// The last two cases fall back for different reasons. "2147483648" parses but exceeds INT32_MAX,
// while the twenty-digit text overflows the parse itself.
TEST(TextHelpersTest, TextToNumberFallsBackOnAnythingButANumberInRange) {
  struct Case {
    const char* text;
    int32_t min, max, fallback, want;
  } cases[] = {
      {"12x", 0, 99, 7, 7},
      {"150", 20, 200, 80, 150},
      {"", 0, 99, 5, 5},
      {"-", -10, 10, 3, 3},
      {"-10", -10, 10, 3, -10},
      {"+9", -10, 10, 3, 9},
      {"--5", -10, 10, 3, 3},
      {"+-5", -10, 10, 3, 3},
      {" 5", 0, 10, 3, 3},
      {"11", -10, 10, 3, 3},
      {"2147483647", INT32_MIN, INT32_MAX, 0, INT32_MAX},
      {"-2147483648", INT32_MIN, INT32_MAX, 0, INT32_MIN},
      {"2147483648", INT32_MIN, INT32_MAX, 1, 1},
      {"99999999999999999999", INT32_MIN, INT32_MAX, 1, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TextToNumber(c.text, c.min, c.max, c.fallback), c.want) << '"' << c.text << '"';
}

TEST(TextHelpersTest, TrimCharsAndUpperText) {
  EXPECT_EQ(TrimChars(" .", ". AB. "), "AB");
  EXPECT_EQ(TrimChars(" ", "  A B  "), "A B");
  EXPECT_EQ(TrimChars(" ", "   "), "");
  EXPECT_EQ(TrimChars("", " x "), " x ");
  // Only a-z change. The byte above 127 and '{' (the character after 'z') stay as they are, and
  // 'z' becomes 'Z'.
  EXPECT_EQ(UpperText("g4abc/p \x81z{"), "G4ABC/P \x81Z{");
}

}  // namespace
}  // namespace text
