/*
 * Checks the existence helpers against an in-memory disk and the home-directory lookup against a
 * fake environment, case by case.
 */
#include "screen/files.h"

#include <gtest/gtest.h>

#include "platform/fake/fake_environment.h"
#include "platform/fake/memory_disk.h"

namespace screen {
namespace {

TEST(FilesTest, FileAndDirectoryExistOnlyForTheirKind) {
  platform::fake::MemoryDisk disk;
  disk.AddFile("/home/op/A.DAT", "12345", 0400);  // read-only files count
  // An entry that is neither a file nor a directory, so FileExists must reject it by its kind and
  // not by its presence.
  disk.AddOther("/home/op/FIFO.DAT");
  EXPECT_TRUE(FileExists(disk, "/home/op/A.DAT"));
  EXPECT_FALSE(FileExists(disk, ""));
  EXPECT_FALSE(FileExists(disk, "/home/op"));
  // The trailing slash is turned away before the disk is asked, even though the path without it is
  // a file.
  EXPECT_FALSE(FileExists(disk, "/home/op/A.DAT/"));
  EXPECT_FALSE(FileExists(disk, "/home/op/MISSING"));
  EXPECT_FALSE(FileExists(disk, "/home/op/FIFO.DAT"));

  EXPECT_TRUE(DirectoryExists(disk, "/home/op"));
  EXPECT_FALSE(DirectoryExists(disk, ""));
  EXPECT_FALSE(DirectoryExists(disk, "/home/op/A.DAT"));
  EXPECT_FALSE(DirectoryExists(disk, "/home/op/NONE"));
}

TEST(ProgramDirectoryTest, VariableFirstThenTheProgramsOwnDirectory) {
  struct Case {
    std::map<std::string, std::string> variables;
    const char* executable;
    const char* want;
  } cases[] = {
      {{{"MIRVAK", "/home/op/log/"}}, "/opt/mirvak/mirvak", "/home/op/log/"},
      {{{"MIRVAK", ""}}, "/opt/mirvak/mirvak", "/opt/mirvak"},
      {{}, "/opt/mirvak/mirvak", "/opt/mirvak"},
      {{}, "/mirvak", ""},
      {{}, "", ""},
  };
  // Each case gets a fresh environment so no variable carries over; "/mirvak" yields "" because
  // its only slash is at index 0.
  for (const Case& c : cases) {
    platform::fake::FakeEnvironment env;
    env.variables = c.variables;
    env.executablePath = c.executable;
    EXPECT_EQ(ProgramDirectory(env, "MIRVAK"), c.want) << c.executable;
  }
  platform::fake::FakeEnvironment env;
  env.variables["MIRVAKHO"] = "/cut";
  EXPECT_EQ(ProgramDirectory(env, "MIRVAKHOME"), "/cut");  // names are cut to 8
}

}  // namespace
}  // namespace screen
