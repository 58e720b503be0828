/*
 * Each row of the table rebuilds a memory disk and a fake environment under /t with HOME=/t/user.
 * It then adds the row's variables, puts MIRVAK.OVR into the listed directories, marks the listed
 * directories read-only, and compares both fields of LocateHome's result. Paths in a row are
 * written without the /t prefix, which the loop adds.
 */
#include "core/files/home_location.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "platform/fake/fake_environment.h"
#include "platform/fake/memory_disk.h"

namespace core {
namespace {

struct HomeLocationTest : ::testing::Test {
  void Put(const std::string& path, const std::string& bytes) { disk.AddFile(At(path), bytes); }
  std::string Read(const std::string& path) {
    return disk.Contents(At(path)).value_or("(missing)");
  }
  static std::string At(const std::string& path) { return "/t/" + path; }

  platform::fake::FakeEnvironment environment;
  platform::fake::MemoryDisk disk;
};

TEST_F(HomeLocationTest, WhereTheHomeIs) {
  // Example: "installed, and bin writable" still gives the user's own home, because /t/usr/bin
  // holds no module even though it may be written; the module in /t/usr/share/mirvak becomes
  // shippedFiles.
  struct Case {
    const char* name;
    std::map<std::string, std::string> variables;  // added to HOME
    const char* program;
    std::vector<const char*> modules;   // directories holding MIRVAK.OVR
    std::vector<const char*> readOnly;  // directories the user cannot write to
    // A leading "=" marks a value compared unchanged, as for a relative $MIRVAK.
    const char* home;                   // below /t; "" for none
    const char* shipped;                // below /t; "" for none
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
    // Reset for every row, so modules and read-only marks of one row cannot leak into the next.
    disk = platform::fake::MemoryDisk();
    environment.variables = {{"HOME", At("user")}};
    for (const auto& [name, value] : c.variables) {
      // A leading "@" makes the value a path below /t; other values, including empty ones that
      // must count as unset, go in as written.
      environment.variables[name] = value.starts_with("@") ? At(value.substr(1)) : value;
    }
    // An empty program gives an empty executable path, which has no slash and so yields no home.
    environment.executablePath = *c.program ? At(c.program) : "";
    for (const char* d : c.modules) Put(std::string(d) + "/MIRVAK.OVR", "module");
    environment.readOnly.clear();
    for (const char* d : c.readOnly) environment.readOnly.insert(At(d));

    HomeLocation home = LocateHome(environment, disk);
    std::string expected = c.home;
    // Only the "=" form is left unprefixed; an empty expectation stays empty instead of becoming
    // "/t/".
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
