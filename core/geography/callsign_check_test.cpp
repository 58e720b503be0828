/*
 * Tests the callsign checks with accepted and rejected texts, each case streamed into its failure
 * message.
 */
#include "core/geography/callsign_check.h"

#include <gtest/gtest.h>

namespace core {
namespace {

TEST(IsValidCallsign, AcceptsAndRejects) {
  // PA3ABC/07 reads as 7 and PA3ABC/-12 as -12, neither above 9, so both numeric suffixes pass.
  for (const char* call : {"PA3ABC", "DL/PA3ABC", "PA3ABC/P", "DL/PA3ABC/P", "PA3ABC/MM",
                           "PA3ABC/1", "G4X", "OZ/G4X/QRP", "PA3ABC/07", "PA3ABC/-12"}) {
    EXPECT_TRUE(IsValidCallsign(call)) << call;
  }
  // PA3ABC/ 12 and PA3ABC/+10 fail because a leading blank or plus sign still reads as 12 or 10;
  // A/B/C/DEFG fails on its third slash.
  for (const char* call :
       {"PA/P", "PA3ABC/12", "/PA3ABC", "PA3ABC/", "3/PA3ABC", "A/B/C/DEFG", "F/PA3AB/PORTA",
        "PA12345678", "PA", "", "PA3ABC/ 12", "PA3ABC/+10", "PA3ABC/010", "DL/PA3ABCD/QRP12345"}) {
    EXPECT_FALSE(IsValidCallsign(call)) << call;
  }
  // 14 characters pass, 15 do not; beyond 20 only the first 20 count (still too long).
  EXPECT_TRUE(IsValidCallsign("DL/PA3ABC/QRPX"));
  EXPECT_FALSE(IsValidCallsign("DL/PA3ABC/QRPXY"));
}

TEST(CallsignPartOk, LengthAndNumbers) {
  struct Case {
    const char* part;
    int max;
    bool ok;
  };
  // A trailing blank stops the text reading as a number, so "12 " passes while " 12" does not.
  const Case cases[] = {
      {"PA3ABC", 7, true}, {"PA3ABCD", 7, true}, {"PA3ABCDE", 7, false}, {"", 7, true},
      {"9", 7, true},      {"07", 7, true},      {"12", 7, false},       {"010", 7, false},
      {"123", 7, false},   {" 12", 7, false},    {"12 ", 7, true},       {"-99", 7, true},
      {"+10", 7, false},   {"1A", 7, true},      {"QRP", 2, false},
  };
  for (const auto& c : cases) EXPECT_EQ(CallsignPartOk(c.part, c.max), c.ok) << c.part;
}

TEST(StripCallSuffix, RemovesOneMobileOrPortableMark) {
  // PA3ABC/PM keeps its suffix because PM is not a mark; the 15-character last case is cut to 14
  // first, leaving a bare trailing slash with nothing to strip.
  const std::pair<const char*, const char*> cases[] = {
      {"PA3ABC/P", "PA3ABC"},
      {"PA3ABC/R", "PA3ABC"},
      {"PA3ABC/A", "PA3ABC"},
      {"PA3ABC/M", "PA3ABC"},
      {"PA3ABC/MM", "PA3ABC"},
      {"PA3ABC/AM", "PA3ABC"},
      {"PA3ABC/QRP", "PA3ABC/QRP"},
      {"PA3ABC/p", "PA3ABC/p"},
      {"DL/PA3ABC", "DL/PA3ABC"},
      {"PA3ABC/P/M", "PA3ABC/P"},
      {"PA3ABC/PM", "PA3ABC/PM"},
      {"/P", ""},
      {"P", "P"},
      {"", ""},
      {"DL/PA3ABC/QRP/P", "DL/PA3ABC/QRP/"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(StripCallSuffix(in), out) << in;
}

// Only A to Z count as letters, so lower-case text has none.
TEST(CharacterClasses, UpperLettersAndDigits) {
  EXPECT_FALSE(HasDigit(""));
  EXPECT_TRUE(HasDigit("ABC1"));
  EXPECT_FALSE(HasUpperLetter(""));
  EXPECT_FALSE(HasUpperLetter("599"));
  EXPECT_TRUE(HasUpperLetter("59A"));
  EXPECT_FALSE(HasUpperLetter("abc"));
}

TEST(CollapseSlashes, RunsBecomeOneSlash) {
  // Runs at the start and the end collapse too, not only those between parts.
  const std::pair<const char*, const char*> cases[] = {
      {"DL//PA3ABC", "DL/PA3ABC"},
      {"DL///PA3ABC", "DL/PA3ABC"},
      {"PA3ABC/P", "PA3ABC/P"},
      {"//A//B//", "/A/B/"},
      {"", ""},
  };
  for (const auto& [in, out] : cases) {
    std::string s = in;
    CollapseSlashes(s);
    EXPECT_EQ(s, out) << in;
  }
}

}  // namespace
}  // namespace core
