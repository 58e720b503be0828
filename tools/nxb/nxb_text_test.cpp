/*
 * Tests the fixed-column formatting and parsing of text lines, line splitting for DOS and Unix
 * texts with Ctrl-Z, and the rules for plain names and for output and error file names.
 */
#include "tools/nxb/nxb_text.h"

#include <gtest/gtest.h>

#include "core/model/calendar.h"
#include "tools/nxb/nxb_file_names.h"

namespace nxb {
namespace {

TEST(NxbText, FormatsFixedColumns) {
  core::NxbRecord r;
  r.Call = "N0CALL";
  r.Wwl1 = "IO91WM";
  r.Date = core::DateNumberToPacked(20040731);
  // The empty WWL2 still takes its 9 blanks, so the date starts in column 34.
  EXPECT_EQ(FormatTextLine(r), "N0CALL         IO91WM            20040731");
  r.Call = "ABCDEFGHIJKLMN";
  r.Wwl1 = "JO40AB12";
  r.Wwl2 = "JO41";
  // A 14-character call still gets one blank of padding, to 15 characters.
  EXPECT_EQ(FormatTextLine(r), "ABCDEFGHIJKLMN JO40AB12 JO41     20040731");
}

TEST(NxbText, CutsAndTrimsColumns) {
  struct Case {
    std::string line;
    std::string call, wwl1, wwl2;
    int32_t date;
  } cases[] = {
      {"N0CALL         IO91WM   IO91     20040731", "N0CALL", "IO91WM", "IO91", 20040731},
      {"  DL1A          JO40    JO41     19991231  ", "DL1A", "JO40", "JO41", 19991231},
      {"DL1A           JO40AB12", "DL1A", "JO40AB12", "", kMissingTextDate},
      {"DL1A           JO40AB12 JO4", "DL1A", "JO40AB12", "JO4", kMissingTextDate},
      {"DL1A           JO40              2004O731", "DL1A", "JO40", "", kMissingTextDate},
      {"DL1A           JO40              200407", "DL1A", "JO40", "", 200407},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMN", "PQRSTUVW", "YZ", kMissingTextDate},
  };
  for (const auto& c : cases) {
    TextLine t = ParseTextLine(c.line);
    EXPECT_EQ(t.Call, c.call) << c.line;
    EXPECT_EQ(t.Wwl1, c.wwl1) << c.line;
    EXPECT_EQ(t.Wwl2, c.wwl2) << c.line;
    EXPECT_EQ(t.Date, c.date) << c.line;
  }
}

TEST(NxbText, SplitsLinesOfDosAndUnixTexts) {
  using Lines = std::vector<std::string_view>;
  EXPECT_EQ(SplitTextLines("A\r\nB\r\n"), (Lines{"A", "B"}));
  EXPECT_EQ(SplitTextLines("A\nB"), (Lines{"A", "B"}));
  EXPECT_EQ(SplitTextLines("A\r\n\r\nB\r\n"), (Lines{"A", "", "B"}));
  EXPECT_EQ(SplitTextLines("A\r\nB\r\n\x1a"), (Lines{"A", "B"}));
  // A Ctrl-Z inside a line ends the text there, and C is never read.
  EXPECT_EQ(SplitTextLines("A\r\nB\x1a\r\nC\r\n"), (Lines{"A", "B"}));
  // An empty text gives no lines, not one empty line.
  EXPECT_EQ(SplitTextLines(""), Lines{});
}

TEST(NxbFileNames, PlainNamesAndDefaults) {
  for (const char* plain : {"OUT.TXT", "a", "!#$%&'()-@^_", "`{}~.X", "ABCDEFGHIJKL/x/y"}) {
    EXPECT_TRUE(IsPlainFileName(plain)) << plain;
  }
  for (const char* other : {"", "dir/OUT.TXT", "A.B.C", "OUT TXT", "C:OUT", "../OUT.TXT"}) {
    EXPECT_FALSE(IsPlainFileName(other)) << other;
  }
  EXPECT_EQ(OutputFileName("data/CALLS.NXB", "OUT.TXT", ".TXT"), "OUT.TXT");
  EXPECT_EQ(OutputFileName("data/CALLS.NXB", "", ".TXT"), "data/CALLS.TXT");
  // A wanted name with a directory is not plain, so the name made from the input is used instead.
  EXPECT_EQ(OutputFileName("data/CALLS.NXB", "other/OUT.TXT", ".TXT"), "data/CALLS.TXT");
  // The dot in the directory name is not taken for an extension.
  EXPECT_EQ(OutputFileName("my.dir/calls", "", ".NXB"), "my.dir/calls.NXB");
  // The extension is replaced by .ERR, and the directory is kept.
  EXPECT_EQ(ErrorFileName("/tmp/x/Calls.txt"), "/tmp/x/Calls.ERR");
  EXPECT_EQ(ErrorFileName("CALLS"), "CALLS.ERR");
}

}  // namespace
}  // namespace nxb
