/*
 * Checks the three validators with tables of texts and the answer each should get.
 */
#include "text/validation.h"

#include <gtest/gtest.h>

namespace text {
namespace {

// These cases cover the leap rule: 2000 and 1996 have a February 29 and 1999 does not. Both range
// ends pass, and years past 2019 such as 2025 and 2026 are accepted.
TEST(ValidationTest, DatesAreRealCalendarDatesFrom1980To2099) {
  struct Case {
    const char* text;
    bool want;
  } cases[] = {
      {"20000229", true},  {"20191231", true},  {"19800101", true},  {"20991231", true},
      {"19960229", true},  {"19990229", false}, {"19790101", false}, {"2000022", false},
      {"20250101", true},  {"20261212", true},  {"21000101", false}, {"20190431", false},
      {"20191301", false}, {"20190100", false}, {"2019010x", false}, {"201901011", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(ValidDateText(c.text), c.want) << c.text;
}

// "959" fails on length rather than value, and "1260" fails because "60" is not below "60".
TEST(ValidationTest, TimesCompareHoursAndMinutesAsText) {
  struct Case {
    const char* text;
    bool want;
  } cases[] = {{"2359", true},  {"0000", true},   {"2400", false}, {"959", false},
               {"1260", false}, {"12345", false}, {"", false}};
  for (const Case& c : cases) EXPECT_EQ(ValidTimeText(c.text), c.want) << c.text;
}

// The two long names use every allowed punctuation character between them. A blank, a slash, a
// backslash, a star and a byte above 127 are each refused.
TEST(ValidationTest, FileNamesAreShortDosNames) {
  struct Case {
    const char* text;
    bool want;
  } cases[] = {
      {"A.B.C", false}, {"A*B", false},         {"ABCDEFGHIJKL", true}, {"ABCDEFGHIJKLM", false},
      {"", false},      {"mv050704.dat", true}, {"{}`!#.~", true},      {"~$%&'()-@^_", true},
      {"A B", false},   {"A/B", false},         {"A\\B", false},        {"\x81", false},
  };
  for (const Case& c : cases) EXPECT_EQ(ValidFileName(c.text), c.want) << c.text;
}

}  // namespace
}  // namespace text
