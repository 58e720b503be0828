#include "logger/start/home_directory.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/fake/fake_disk.h"
#include "platform/fake/fake_environment.h"

namespace logger {
namespace {

namespace fs = std::filesystem;

struct HomeDirectoryTest : ::testing::Test {
  void SetUp() override {
    root = fs::temp_directory_path() /
           ("mirvak_home_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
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

TEST_F(HomeDirectoryTest, WhereTheHomeIs) {
  struct Case {
    const char* name;
    std::map<std::string, std::string> variables;  // added to HOME
    const char* program;
    std::vector<const char*> modules;   // directories holding MIRVAK.OVR
    std::vector<const char*> readOnly;  // directories the user cannot write to
    const char* home;                   // below root; "" for none
    const char* shipped;                // below root; "" for none
  } cases[] = {
      {"the variable, unchanged",
       {{"MIRVAK", "rel/dir/"}},
       "opt/bin/mirvak",
       {"opt/bin"},
       {},
       "=rel/dir/",
       ""},
      {"an empty variable counts as unset",
       {{"MIRVAK", ""}},
       "opt/bin/mirvak",
       {"opt/bin"},
       {},
       "opt/bin",
       ""},
      {"a writable program directory with the module",
       {},
       "opt/bin/mirvak",
       {"opt/bin"},
       {},
       "opt/bin",
       ""},
      {"a read-only program directory with the module",
       {},
       "opt/bin/mirvak",
       {"opt/bin"},
       {"opt/bin"},
       "user/.local/share/mirvak",
       "opt/bin"},
      {"installed under a prefix",
       {},
       "usr/bin/mirvak",
       {"usr/share/mirvak"},
       {"usr/bin"},
       "user/.local/share/mirvak",
       "usr/share/mirvak"},
      {"installed, and bin writable (the superuser)",
       {},
       "usr/bin/mirvak",
       {"usr/share/mirvak"},
       {},
       "user/.local/share/mirvak",
       "usr/share/mirvak"},
      {"the XDG data directory",
       {{"XDG_DATA_HOME", "@data"}},
       "usr/bin/mirvak",
       {"usr/share/mirvak"},
       {},
       "data/mirvak",
       "usr/share/mirvak"},
      {"a relative XDG data directory is not taken",
       {{"XDG_DATA_HOME", "data"}},
       "usr/bin/mirvak",
       {},
       {},
       "user/.local/share/mirvak",
       ""},
      {"no home and no XDG directory", {{"HOME", ""}}, "usr/bin/mirvak", {}, {}, "", ""},
      {"no program path", {}, "", {}, {}, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(root);
    environment.variables = {{"HOME", At("user")}};
    for (const auto& [name, value] : c.variables) {
      environment.variables[name] = value.starts_with("@") ? At(value.substr(1)) : value;
    }
    environment.executablePath = *c.program ? At(c.program) : "";
    for (const char* d : c.modules) Put(std::string(d) + "/MIRVAK.OVR", "module");
    environment.readOnly.clear();
    for (const char* d : c.readOnly) environment.readOnly.insert(At(d));

    HomeLocation home = LocateHome(environment, disk);
    std::string expected = c.home;
    if (expected.starts_with("=")) {
      expected = expected.substr(1);
    } else if (!expected.empty()) {
      expected = At(expected);
    }
    EXPECT_EQ(home.directory, expected);
    EXPECT_EQ(home.shippedFiles, *c.shipped ? At(c.shipped) : "");
  }
}

TEST_F(HomeDirectoryTest, FillingCopiesTheShippedFilesAndRefreshesOnlyTheProgramsOwn) {
  Put("share/MIRVAK.OVR", "module 1");
  Put("share/MV_ENG.HLP", "help 1");
  Put("share/DATABASE/MIRVAK.DXC", "dxc 1");
  Put("share/MIRVAK.INI", "SetupBands=CEG\r\n");
  Put("share/NOTES.TXT", "not one of ours");
  const HomeLocation home{.directory = At("home"), .shippedFiles = At("share")};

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
