#include "core/files/home_location.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <random>
#include <vector>

#include "platform/fake/fake_disk.h"
#include "platform/fake/fake_environment.h"

namespace core {
namespace {

namespace fs = std::filesystem;

struct HomeLocationTest : ::testing::Test {
  void SetUp() override {
    root = fs::temp_directory_path() /
           ("mirvak_home_location_" + std::to_string(std::random_device{}()) + "_" +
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

TEST_F(HomeLocationTest, WhereTheHomeIs) {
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

}  // namespace
}  // namespace core
