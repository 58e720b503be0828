/*
 * Tests FillHome and ShortPath against an in-memory disk and a fake environment, with every path
 * placed under /t/ by At. Put writes a file, and Read returns the file's contents or "(missing)",
 * so an absent file compares as a plain string.
 */
#include "logger/start/home_directory.h"

#include <gtest/gtest.h>

#include "platform/fake/fake_environment.h"
#include "platform/fake/memory_disk.h"

namespace logger {
namespace {

struct HomeDirectoryTest : ::testing::Test {
  void Put(const std::string& path, const std::string& bytes) { disk.AddFile(At(path), bytes); }
  std::string Read(const std::string& path) {
    return disk.Contents(At(path)).value_or("(missing)");
  }
  static std::string At(const std::string& path) { return "/t/" + path; }

  platform::fake::FakeEnvironment environment;
  platform::fake::MemoryDisk disk;
};

// The first fill copies only the recognised files, so NOTES.TXT stays out. The second fill, run
// once the module exists, refreshes the module and the help file but leaves the user's database
// and set-up alone.
TEST_F(HomeDirectoryTest, FillingCopiesTheShippedFilesAndRefreshesOnlyTheProgramsOwn) {
  Put("share/MIRVAK.OVR", "module 1");
  Put("share/MV_ENG.HLP", "help 1");
  Put("share/DATABASE/MIRVAK.DXC", "dxc 1");
  Put("share/MIRVAK.INI", "SetupBands=CEG\r\n");
  Put("share/NOTES.TXT", "not one of ours");
  const core::HomeLocation home{.directory = At("home"), .shippedFiles = At("share")};

  HomeFill fill = FillHome(disk, home);
  EXPECT_TRUE(fill.ok) << fill.error;
  EXPECT_TRUE(fill.firstFill);
  EXPECT_EQ(Read("home/MIRVAK.OVR"), "module 1");
  EXPECT_EQ(Read("home/MV_ENG.HLP"), "help 1");
  EXPECT_EQ(Read("home/DATABASE/MIRVAK.DXC"), "dxc 1");
  EXPECT_EQ(Read("home/MIRVAK.INI"), "SetupBands=CEG\r\n");
  EXPECT_EQ(Read("home/NOTES.TXT"), "(missing)");

  // The user changes the set-up and refreshes the database; a new version
  // of the program is installed.
  Put("home/MIRVAK.INI", "SetupBands=C\r\n");
  Put("home/DATABASE/MIRVAK.DXC", "dxc of the user");
  Put("share/MIRVAK.OVR", "module 2");
  Put("share/MV_ENG.HLP", "help 2");
  Put("share/DATABASE/MIRVAK.DXC", "dxc 2");
  fill = FillHome(disk, home);
  EXPECT_TRUE(fill.ok) << fill.error;
  EXPECT_FALSE(fill.firstFill);
  EXPECT_EQ(Read("home/MIRVAK.OVR"), "module 2");
  EXPECT_EQ(Read("home/MV_ENG.HLP"), "help 2");
  EXPECT_EQ(Read("home/DATABASE/MIRVAK.DXC"), "dxc of the user");
  EXPECT_EQ(Read("home/MIRVAK.INI"), "SetupBands=C\r\n");
}

TEST_F(HomeDirectoryTest, AHomeThatCannotBeMadeIsAFailedFill) {
  Put("share/MIRVAK.OVR", "module");
  // A plain file at "blocked" makes creating blocked/mirvak/DATABASE fail, and the error names
  // that DATABASE path.
  Put("blocked", "a file where the home would go");
  HomeFill fill = FillHome(disk, {.directory = At("blocked/mirvak"), .shippedFiles = At("share")});
  EXPECT_FALSE(fill.ok);
  EXPECT_EQ(fill.error, "cannot make " + At("blocked/mirvak") + "/DATABASE");
}

TEST_F(HomeDirectoryTest, ShortPathForAMessage) {
  environment.variables["HOME"] = "/home/op";
  // "/home/op/" matches the start, so its first 8 characters become "~".
  EXPECT_EQ(ShortPath("/home/op/.local/share/mirvak", environment, 30), "~/.local/share/mirvak");
  // "/home/operator" starts with "/home/op" but not with "/home/op/", so it is left as it is.
  EXPECT_EQ(ShortPath("/home/operator", environment, 30), "/home/operator");
  // The 35-character path is longer than 30, so "..." is followed by its last 27 characters: 3 +
  // 27 = 30.
  EXPECT_EQ(ShortPath("/srv/contest/stations/ok1khl/mirvak", environment, 30),
            "...test/stations/ok1khl/mirvak");  // 30 characters
}

}  // namespace
}  // namespace logger
