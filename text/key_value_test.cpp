/*
 * Checks SplitKeyValue against a table of lines. The same line is run in each mode to show what
 * each mode keeps. The table also covers comment-only, empty and key-only lines, and lines where
 * '!' or '=' sit in odd places.
 */
#include "text/key_value.h"

#include <gtest/gtest.h>

namespace text {
namespace {

// "Key!=value" differs by mode. Mode 0 does not cut at '!', so the '!' stays in the key "KEY!".
// Mode 1 cuts there first and finds no '='.
TEST(KeyValueTest, SplitsSettingsLinesByMode) {
  struct Case {
    int mode;
    const char* line;
    KeyValue want;
  } cases[] = {
      {2, " own call = abc ! note", {"OWNCALL", "ABC"}},
      {1, " own call = abc ! note", {"OWNCALL", "abc"}},
      {0, " own call = abc ! note", {"OWNCALL", " abc ! note"}},
      {0, "!OwnCall=X", {"", ""}},
      {1, "!OwnCall=X", {"", ""}},
      {2, "!OwnCall=X", {"", ""}},
      {2, "WWLUSED", {"WWLUSED", ""}},
      {1, "", {"", ""}},
      {1, "Key=a=b", {"KEY", "a=b"}},
      {1, "=value", {"", "value"}},
      {1, "Key!=value", {"KEY", ""}},
      {0, "Key!=value", {"KEY!", "value"}},
      {1, "Name =  two words  ", {"NAME", "two words"}},
  };
  // Each failure prints the mode and the quoted line, because several cases share one line.
  for (const Case& c : cases)
    EXPECT_EQ(SplitKeyValue(c.mode, c.line), c.want) << c.mode << " '" << c.line << "'";
}

}  // namespace
}  // namespace text
