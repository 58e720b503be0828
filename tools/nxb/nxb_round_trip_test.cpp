/*
 * Tests that RunNxb converts text to the database and back with the real disk. Mode "2" turns a
 * .TXT file into a .NXB file, and mode "1" turns a .NXB file into a .TXT file, each named after
 * its input. Each test works in its own temporary directory, which is made empty in SetUp and
 * removed in TearDown. The first test builds 4000 random stations from a fixed seed, converts them
 * both ways and compares the result byte for byte. The second compares both directions with
 * fixture files kept in the source tree.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>

#include "platform/posix_disk.h"
#include "tools/nxb/nxb_program.h"

namespace nxb {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class NxbRoundTrip : public ::testing::Test {
 protected:
  void SetUp() override {
    // The directory name holds the random seed and the test name, so no two tests share a
    // directory; remove_all clears whatever an earlier run left behind.
    dir = fs::temp_directory_path() /
          ("mirvak_nxbrt_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
           "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string Path(const std::string& name) { return (dir / name).string(); }
  // Clearing out first leaves out.str() holding only the messages of this run.
  int Run(const std::vector<std::string>& args) {
    out.str("");
    return RunNxb(args, out, disk);
  }
  fs::path dir;
  std::ostringstream out;
  platform::PosixDisk disk;
};

// A locator of 4, 6 or 8 characters, made character by character from its ranges.
std::string RandomWwl(std::mt19937& random) {
  // Gives one of count characters from first on; for example, pick('A', 18) yields 'A' + 0 to 17,
  // so 'A' to 'R'.
  auto pick = [&](char first, int count) { return static_cast<char>(first + random() % count); };
  std::string w{pick('A', 18), pick('A', 18), pick('0', 10), pick('0', 10)};
  int kind = random() % 3;
  // Kind 0 leaves 4 characters, kind 1 adds two letters A to X for 6, and kind 2 adds two more
  // digits for 8.
  if (kind >= 1) w += {pick('A', 24), pick('A', 24)};
  if (kind == 2) w += {pick('0', 10), pick('0', 10)};
  return w;
}

// Thousands of stations in the text form, written here with printf rather than by the
// program's own formatter: calls sorted and unique, locators valid and in normal form.
std::string GeneratedText(int stations) {
  // The fixed seed makes every run produce the same text.
  std::mt19937 random(1234);
  const char* prefixes[] = {"DL", "G",  "F",  "OK", "SP", "PA", "ON", "OE", "HB9", "I",  "S5", "9A",
                            "YU", "LZ", "HA", "OM", "UA", "EA", "SM", "LA", "OZ",  "OH", "EI"};
  std::set<std::string> calls;
  // The set drops duplicate calls and keeps them sorted, so the loop runs until stations distinct
  // calls exist and the text comes out in sorted order.
  while (static_cast<int>(calls.size()) < stations) {
    std::string call = prefixes[random() % std::size(prefixes)];
    call += static_cast<char>('0' + random() % 10);
    for (int n = 1 + random() % 3; n > 0; --n) call += static_cast<char>('A' + random() % 26);
    if (random() % 10 == 0) call += "/P";
    calls.insert(call);
  }
  std::string text;
  for (const std::string& call : calls) {
    std::string wwl1 = RandomWwl(random);
    std::string wwl2;
    if (random() % 4 == 0) {
      wwl2 = RandomWwl(random);
      // Clears a second locator that is the first one again, or a 4-character one equal to the
      // start of the first.
      if (wwl2 == wwl1 || (wwl2.size() == 4 && wwl1.compare(0, 4, wwl2) == 0)) wwl2.clear();
    }
    // Years run 1980 to 2107, and days stop at 28 so that every date exists in every month.
    int year = 1980 + random() % 128;
    int month = 1 + random() % 12;
    int day = 1 + random() % 28;
    char line[64];
    // Writes 15, 9 and 9 character columns, the date as yyyymmdd and CR LF. The longest call, with
    // a 3-character prefix, a digit, 3 letters and "/P", has 9 characters and fits its column.
    std::snprintf(line, sizeof line, "%-15s%-9s%-9s%d\r\n", call.c_str(), wwl1.c_str(),
                  wwl2.c_str(), year * 10000 + month * 100 + day);
    text += line;
  }
  return text;
}

TEST_F(NxbRoundTrip, TextToDatabaseAndBackGivesTheSameText) {
  const std::string text = GeneratedText(4000);
  std::ofstream(Path("STATIONS.TXT"), std::ios::binary) << text;
  ASSERT_EQ(Run({"2", Path("STATIONS.TXT")}), 0);
  EXPECT_EQ(out.str(),
            "  Mirvak .NXB/.TXT utility, version 1,20\n"
            "  Converting file - please wait\n"
            "  Converted 4000 records\n");
  // 4000 records of 38 bytes give exactly 152000 bytes, so the file holds nothing but records.
  EXPECT_EQ(fs::file_size(Path("STATIONS.NXB")), 4000u * 38);
  // With the input moved away, any STATIONS.TXT found later must have been written by the reverse
  // run.
  fs::rename(Path("STATIONS.TXT"), Path("ORIGINAL.TXT"));
  ASSERT_EQ(Run({"1", Path("STATIONS.NXB")}), 0);
  EXPECT_EQ(out.str(),
            "  Mirvak .NXB/.TXT utility, version 1,20\n"
            "  Converting file - please wait\n"
            "  Converted 4000 records\n");
  EXPECT_TRUE(ReadFile(Path("STATIONS.TXT")) == text);
  // No error file means no line was refused.
  EXPECT_FALSE(fs::exists(Path("STATIONS.ERR")));
}

// The fixture database was made byte by byte from the record layout, not by this program.
TEST_F(NxbRoundTrip, MatchesTheHandMadeFixture) {
  const fs::path data = fs::path(MIRVAK_SOURCE_DIR) / "tools/nxb/testdata";
  fs::copy_file(data / "FIXTURE.TXT", dir / "FIXTURE.TXT");
  // The hand-made database is copied under another name, so converting FIXTURE.TXT to FIXTURE.NXB
  // does not overwrite it, and converting HAND.NXB writes HAND.TXT beside FIXTURE.TXT.
  fs::copy_file(data / "FIXTURE.NXB", dir / "HAND.NXB");
  ASSERT_EQ(Run({"2", Path("FIXTURE.TXT")}), 0);
  EXPECT_EQ(ReadFile(dir / "FIXTURE.NXB"), ReadFile(data / "FIXTURE.NXB"));
  ASSERT_EQ(Run({"1", Path("HAND.NXB")}), 0);
  EXPECT_EQ(ReadFile(dir / "HAND.TXT"), ReadFile(data / "FIXTURE.TXT"));
}

}  // namespace
}  // namespace nxb
