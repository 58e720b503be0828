#include "logger/start/home_directory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "platform/fake/fake_disk.h"
#include "platform/fake/fake_environment.h"

namespace logger {
namespace {

namespace fs = std::filesystem;

struct HomeDirectoryTest : ::testing::Test {
  void SetUp() override {
    root = fs::temp_directory_path() /
           ("mirvak_home_" + std::to_string(std::random_device{}()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    environment.variables["HOME"] = (root / "user").string();
  }
  void TearDown() override { fs::remove_all(root); }
  void Put(const std::string& path, const std::string& bytes) {
    disk.MakeDirectories(fs::path(root / path).parent_path().string());
    ASSERT_TRUE(disk.WriteWhole((root / path).string(), bytes).ok);
  }
  std::string Read(const std::string& path) {
    return disk.ReadWhole((root / path).string()).value_or("(missing)");
  }
  std::string At(const std::string& path) { return (root / path).string(); }

  fs::path root;
  platform::fake::FakeEnvironment environment;
  platform::fake::FakeDisk disk;
};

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
  Put("blocked", "a file where the home would go");
  HomeFill fill = FillHome(disk, {.directory = At("blocked/mirvak"), .shippedFiles = At("share")});
  EXPECT_FALSE(fill.ok);
  EXPECT_EQ(fill.error, "cannot make " + At("blocked/mirvak") + "/DATABASE");
}

TEST_F(HomeDirectoryTest, ShortPathForAMessage) {
  environment.variables["HOME"] = "/home/op";
  EXPECT_EQ(ShortPath("/home/op/.local/share/mirvak", environment, 30), "~/.local/share/mirvak");
  EXPECT_EQ(ShortPath("/home/operator", environment, 30), "/home/operator");
  EXPECT_EQ(ShortPath("/srv/contest/stations/ok1khl/mirvak", environment, 30),
            "...test/stations/ok1khl/mirvak");  // 30 characters
}

}  // namespace
}  // namespace logger
