/*
 * Tests first-start detection and the three-step walk by driving the fixture's scripted keyboard.
 * ReadFile and Exists look in the fixture's home directory, and Clear presses Backspace (character
 * 8) n times to empty a field.
 */
#include "setup/first_start.h"

#include <gtest/gtest.h>

#include "setup/setup_fixture.h"

namespace setup {
namespace {

namespace scan = platform::scan;

struct FirstStartTest : testing::SetupFixture {
  std::string ReadFile(const std::string& name) const {
    std::ifstream file(home / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }
  bool Exists(const std::string& name) const { return std::filesystem::exists(home / name); }
  void Clear(int n) {
    for (int i = 0; i < n; ++i) keyboard.PressChar(8);
  }
};

// MIRVAK.INI alone is enough to end the first start. A defaults file ends it only when its OwnCall
// is not empty.
TEST_F(FirstStartTest, OnlyAHomeWithoutSetUpAndWithoutOwnCallIsNew) {
  const struct {
    const char* ini;  // nullptr: no file
    const char* def;
    bool first;
  } cases[] = {
      {nullptr, nullptr, true},
      {nullptr, "OwnCall=\r\nOwnWWL=JO70FD\r\n", true},
      {nullptr, "QSOCalcMethod=2\r\n", true},
      {nullptr, "OwnCall=OK1KHL\r\n", false},
      {"SetupBands=C\r\n", nullptr, false},
  };
  for (const auto& c : cases) {
    // Both files are removed before each case, so no case sees the files of the one before.
    std::filesystem::remove(home / "MIRVAK.INI");
    std::filesystem::remove(home / "MIRVAK.DEF");
    if (c.ini != nullptr) WriteFile("MIRVAK.INI", c.ini);
    if (c.def != nullptr) WriteFile("MIRVAK.DEF", c.def);
    EXPECT_EQ(IsFirstStart(logger::SetupRunViewOf(run)), c.first)
        << (c.ini ? c.ini : "-") << " / " << (c.def ? c.def : "-");
  }
}

TEST_F(FirstStartTest, CallLocatorAndBandsAreAskedAndWritten) {
  // "12" is refused as a callsign, which gives the one beep; Clear(2) then removes it.
  keyboard.Type("12");  // no callsign
  keyboard.PressScan(scan::kDown);
  Clear(2);
  // '?' is outside the allowed characters and is dropped, and lower case becomes upper case,
  // giving OK1ABC/P.
  keyboard.Type("ok1abc/p?");  // "?" cannot be typed
  keyboard.PressScan(scan::kDown);
  keyboard.Type("jo70fd");
  keyboard.PressScan(scan::kDown);
  keyboard.Enter();
  // The bands: C and E, starting on C.
  Clear(17);
  keyboard.Type("CE");
  keyboard.PressScan(scan::kDown);
  // The next field is emptied and set to C, which MIRVAK.INI stores as StartBand.
  Clear(1);
  keyboard.Type("C");
  keyboard.PressScan(scan::kUp);
  keyboard.PressScan(scan::kUp);
  keyboard.Enter();
  // The test defaults, taken as they stand.
  keyboard.Enter();
  uint8_t setupByte = 0;
  setup.StartupStep1(setupByte);
  setup.FirstStart();
  // Every scripted key has been used.
  EXPECT_EQ(keyboard.Pending(), 0u);
  EXPECT_EQ(speaker.events, (std::vector<int>{1000, 0})) << "one beep for the refused callsign";

  const std::string def = ReadFile("MIRVAK.DEF");
  EXPECT_NE(def.find("OwnCall=OK1ABC/P\r\n"), std::string::npos) << def;
  EXPECT_NE(def.find("OwnWWL=JO70FD\r\n"), std::string::npos) << def;
  const std::string ini = ReadFile("MIRVAK.INI");
  // SetupBands must follow the first line of MIRVAK.INI directly, with StartBand right after it.
  EXPECT_EQ(ini.find("SetupBands=CE\r\nStartBand=C\r\n"), ini.find("\r\n") + 2) << ini;
  EXPECT_EQ(run.setup.SetupBands, "CE");
  EXPECT_FALSE(IsFirstStart(logger::SetupRunViewOf(run)));
}

TEST_F(FirstStartTest, EscAtAnyStepWritesNothing) {
  // In these scripts 27 is Esc and 0 stands for Down.
  const std::vector<std::vector<char>> scripts = {
      {27},               // the call and locator
      {'X', 'X', 0, 27},  // ... after typing
  };
  for (const auto& script : scripts) {
    for (char key : script) {
      if (key == 0)
        keyboard.PressScan(scan::kDown);
      else
        keyboard.PressChar(key);
    }
    // Esc ends FirstStart normally; unlike the help test, no KeysExhausted is expected.
    setup.FirstStart();
    EXPECT_FALSE(Exists("MIRVAK.INI"));
    EXPECT_FALSE(Exists("MIRVAK.DEF"));
    // The first step says what the three are.
    EXPECT_NE(ShownText().find("Welcome to Mirvak. Three steps set up a new station:"),
              std::string::npos);
  }
  // Through call and locator, Esc on the bands.
  keyboard.Type("OK1ABC");
  keyboard.PressScan(scan::kDown);
  keyboard.Type("JO70FD");
  keyboard.PressScan(scan::kDown);
  keyboard.Enter();
  // Esc on the bands page, after the first step was accepted.
  keyboard.Esc();
  setup.FirstStart();
  EXPECT_NE(ShownText().find("Welcome 2/3: your bands"), std::string::npos);
  EXPECT_FALSE(Exists("MIRVAK.INI"));
  EXPECT_FALSE(Exists("MIRVAK.DEF"));
  EXPECT_EQ(keyboard.Pending(), 0u);
  // Because config is not replaced, the run keeps the default bands.
  EXPECT_EQ(run.setup.SetupBands, "ABCDEFGHIJKLMNOP");
}

}  // namespace
}  // namespace setup
