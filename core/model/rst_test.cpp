/*
 * Tests which report texts are valid, the round trip between report text and code in both widths,
 * and the time and serial-number formatting of field_text.
 */
#include "core/model/rst.h"

#include <gtest/gtest.h>

#include "core/model/field_text.h"

namespace core {
namespace {

TEST(RstTest, ValidReports) {
  for (const char* text : {"59", "11", "599", "597", "598", "59A", "55S", "57M", "519"}) {
    EXPECT_TRUE(IsValidRst(text)) << text;
  }
  // "596" fails because 6 is no suffix character, "50" because S must be 1..9, and "59a" because
  // only capitals are accepted.
  for (const char* text : {"", "5", "60", "50", "05", "5999", "596", "59X", "59a", "5 9", "59 "}) {
    EXPECT_FALSE(IsValidRst(text)) << text;
  }
}

TEST(RstTest, ParseAndFormatRoundTrip) {
  struct Case {
    const char* text;
    int code;
    const char* padded;
  };
  const Case cases[] = {
      {"59", 590, "59 "},  {"599", 599, "599"}, {"59A", 596, "59A"}, {"55S", 554, "55S"},
      {"57M", 575, "57M"}, {"519", 519, "519"}, {"", 0, "   "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseRst(c.text), c.code) << c.text;
    EXPECT_EQ(FormatRst(c.code, false), c.text) << c.code;
    EXPECT_EQ(FormatRst(c.code, true), c.padded) << c.code;
  }
  // R 6 is out of range, so the result is 0, the same as for an empty text.
  EXPECT_EQ(ParseRst("69"), 0);  // not a report
}

TEST(FieldTextTest, Time) {
  EXPECT_EQ(FormatTime(7, false), "0007");
  EXPECT_EQ(FormatTime(7, true), "00.07");
  EXPECT_EQ(FormatTime(2359, false), "2359");
  EXPECT_EQ(FormatTime(1412, true), "14.12");
}

TEST(FieldTextTest, Serial) {
  const std::tuple<int, const char*, const char*> cases[] = {
      {0, "", "    "},      {5, "005", " 005"},     {42, "042", " 042"},
      {123, "123", " 123"}, {1234, "1234", "1234"}, {9999, "9999", "9999"},
  };
  for (const auto& [n, plain, padded] : cases) {
    EXPECT_EQ(FormatSerial(n, false), plain) << n;
    EXPECT_EQ(FormatSerial(n, true), padded) << n;
  }
}

}  // namespace
}  // namespace core
