/*
 * Checks MergeKeyLines against one fixed pair of keys over several texts. It then checks
 * SaveKeyLines on a memory disk: an existing file keeps its lines and gains the key, a missing one
 * starts from the given text, and an entry that is not a readable file is left unwritten.
 */
#include "core/files/key_lines.h"

#include <gtest/gtest.h>

#include "platform/fake/memory_disk.h"

namespace core {
namespace {

TEST(MergeKeyLines, SetsKeysAndKeepsEveryOtherLine) {
  // "MessageName1" is chosen so that the last case can show "MessageName10" as a separate key.
  const KeyLineValues keys = {{"MessageName1", "CQ"}, {"CwMessage5", "CQ TEST $MC"}};
  const struct {
    const char* name;
    std::string before, after;
  } cases[] = {
      {"empty file", "", "MessageName1=CQ\r\nCwMessage5=CQ TEST $MC\r\n"},
      {"comments and unknown keys stay, in place; a key keeps its spelling",
       "! my station\r\nNoSuchKey=7\r\nmessage name 1 = Old\r\nSetupBands=CE\r\n",
       "! my station\r\nNoSuchKey=7\r\nmessage name 1 =CQ\r\nSetupBands=CE\r\n"
       "CwMessage5=CQ TEST $MC\r\n"},
      {"a key's comment stays, LF lines get CR LF, a last line without end gets one",
       "CWMESSAGE5=old ! for the CQ\nMessageName10=x",
       "CWMESSAGE5=CQ TEST $MC ! for the CQ\r\nMessageName10=x\r\nMessageName1=CQ\r\n"},
      {"a key given twice gets the value twice (the reader takes the last)",
       "MessageName1=a\r\n!MessageName1=commented\r\nMessageName1=b\r\n",
       "MessageName1=CQ\r\n!MessageName1=commented\r\nMessageName1=CQ\r\nCwMessage5=CQ TEST "
       "$MC\r\n"},
      {"a longer key with the same start is another key", "MessageName10=Ms10\r\n",
       "MessageName10=Ms10\r\nMessageName1=CQ\r\nCwMessage5=CQ TEST $MC\r\n"},
  };
  // The case name is printed when a merge differs.
  for (const auto& c : cases) EXPECT_EQ(MergeKeyLines(c.before, keys), c.after) << c.name;
}

TEST(SaveKeyLines, KeepsTheFileStartsANewOneAndLeavesAnUnreadableOneAlone) {
  platform::fake::MemoryDisk disk;
  disk.AddFile("MIRVAK.INI", "! mine\r\nSetupBands=CE\r\n");
  // The new-file text is ignored here because the file exists and was read.
  EXPECT_TRUE(SaveKeyLines(disk, "MIRVAK.INI", {{"StartBand", "E"}}, "! new\r\n").ok);
  EXPECT_EQ(disk.Contents("MIRVAK.INI"), "! mine\r\nSetupBands=CE\r\nStartBand=E\r\n");

  EXPECT_TRUE(SaveKeyLines(disk, "NEW.INI", {{"StartBand", "E"}}, "! new\r\n").ok);
  // A missing file begins with the given text, and the key follows it.
  EXPECT_EQ(disk.Contents("NEW.INI"), "! new\r\nStartBand=E\r\n");

  // Something that is there but gives no text (here a FIFO) would lose
  // every other key if it were written over.
  disk.AddOther("FIFO.INI");
  // Counting whole writes proves no write was even tried, not merely that one failed.
  const int writes = disk.wholeWrites;
  EXPECT_FALSE(SaveKeyLines(disk, "FIFO.INI", {{"StartBand", "E"}}, "! new\r\n").ok);
  EXPECT_EQ(disk.wholeWrites, writes);
}

}  // namespace
}  // namespace core
