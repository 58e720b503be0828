// The page of a band's display settings, driven as the operator does.
#include "setup/band_settings_page.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "screen/screen_fixture.h"
#include "setup/setup_fixture.h"

namespace setup {
namespace {

using platform::fake::KeysExhausted;
namespace scan = platform::scan;

const char* const kBandE = "MV_E_432/MIRVAK_E.BND";
const char* const kBandEFile =
    "WWLCh1Left=I\r\nWWLCh1Right=K\r\nWWLCh2Bottom=N\r\nWWLCh2Top=P\r\nPreWWL=JO\r\n"
    "WWLCenter=JO55\r\nkmBell=900";

struct BandSettingsPageTest : testing::SetupFixture {
  BandSettingsPageTest() {
    state.log.Band = 'E';  // the band being logged
    uint8_t setupByte = 0;
    setup.StartupStep1(setupByte);
  }
  std::string ReadFile(const std::string& name) const {
    std::ifstream file(home / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }
  bool Exists(const std::string& name) const { return std::filesystem::exists(home / name); }
  /// Opens the page on a band and moves down to row (0 the first).
  void OpenOn(char letter, int row) {
    keyboard.PressChar('8');
    keyboard.PressChar(letter);
    for (int i = 0; i < row; ++i) keyboard.PressScan(scan::kDown);
  }
  /// Replaces the value of the row the focus is in (at most 5 characters).
  void Retype(const std::string& value) {
    for (int i = 0; i < 6; ++i) keyboard.PressChar(8);
    keyboard.Type(value);
  }
  /// From row (0 the first) down past the last row and onto the OK mark, taken.
  void TakeFrom(int row) {
    for (int i = row; i < 7; ++i) keyboard.PressScan(scan::kDown);
    keyboard.Enter();
  }
  /// Leaves the set-up, saves, and closes the box that says what takes effect.
  void EscAndSave() {
    keyboard.Esc();
    keyboard.PressChar('Y');
    keyboard.PressChar(' ');
  }
  int Beeps() const {
    return static_cast<int>(std::count(speaker.events.begin(), speaker.events.end(), 1000));
  }
};

// clang-format off
const char* const kFormOfBandE =
    "\n"
    "╔══ Display settings: E 432 MHz ═══════════════════════════════════════════════╗\n"
    "║ Lowest first locator letter (A-R)       I                                    ║\n"
    "║ Highest first locator letter (A-R)      K                                    ║\n"
    "║ Lowest second locator letter (A-R)      N                                    ║\n"
    "║ Highest second locator letter (A-R)     P                                    ║\n"
    "║ Put before a short locator, or AUTO     JO                                   ║\n"
    "║ Centre square of the locator display    JO55                                 ║\n"
    "║ Distance alarm above km (32767: none)   900                                  ║\n"
    "║                                                                              ║\n"
    "║ ↑↓-Move   ESC-Cancel   F1-Help          ◄─┘-OK                               ║\n"
    "║                                                                              ║\n"
    "║                                                                              ║\n"
    "║                                                                              ║\n"
    "║                                                                              ║\n"
    "║                                                                              ║\n"
    "║                                                                              ║\n"
    "║                                                                              ║\n"
    "║                                                                              ║\n"
    "║                                                                              ║\n"
    "║                                                                              ║\n"
    "║                                                                              ║\n"
    "║                                                                              ║\n"
    "║                                                                              ║\n"
    "╚══════════════════════════════════════════════════════════════════════════════╝\n";
// clang-format on

TEST_F(BandSettingsPageTest, TheFormShowsTheBandsFile) {
  WriteFile(kBandE, kBandEFile);
  OpenOn('E', 0);
  EXPECT_THROW(setup.ChangeSetup(), KeysExhausted);
  EXPECT_EQ(screen::testing::PageRows(terminal.shown, 1, 25), screen::testing::Cp437(kFormOfBandE));
}

// Band C is opened and taken as it was, band E gets a prefix and an alarm,
// and opened again it shows them and gets a centre square too. Only band E's
// file is written, and the band being logged (E) takes the new values.
TEST_F(BandSettingsPageTest, AChangedBandIsWrittenAtTheSaveAndTheLoggedBandTakesIt) {
  OpenOn('C', 0);
  TakeFrom(0);
  OpenOn('E', 4);
  Retype("jn");
  keyboard.PressScan(scan::kDown);
  keyboard.PressScan(scan::kDown);
  Retype("900");
  TakeFrom(6);
  OpenOn('E', 5);
  Retype("jo70");
  TakeFrom(5);
  EscAndSave();
  setup.SystemMenu();
  EXPECT_EQ(keyboard.Pending(), 0u);
  EXPECT_EQ(ReadFile(kBandE),
            "WWLCh1Left=A\r\nWWLCh1Right=R\r\nWWLCh2Bottom=A\r\nWWLCh2Top=R\r\nPreWWL=JN\r\n"
            "WWLCenter=JO70\r\nkmBell=900");
  EXPECT_FALSE(Exists("MV_C_144"));
  EXPECT_EQ(core::BandSettingsText(state.bandSettings), ReadFile(kBandE));
}

TEST_F(BandSettingsPageTest, ValuesTakenBackToTheFilesAreNotWritten) {
  WriteFile(kBandE, "kmbell = 900\n");
  OpenOn('E', 6);
  Retype("1200");
  TakeFrom(6);
  OpenOn('E', 6);
  Retype("900");
  TakeFrom(6);
  keyboard.Esc();  // nothing to save: no question
  setup.ChangeSetup();
  EXPECT_EQ(keyboard.Pending(), 0u);
  EXPECT_EQ(ReadFile(kBandE), "kmbell = 900\n");
  EXPECT_FALSE(Exists("MIRVAK.INI"));
}

TEST_F(BandSettingsPageTest, EscAndNoWriteNothing) {
  const struct {
    const char* name;
    std::vector<char> keys;  // 0 stands for Down
  } cases[] = {
      {"Esc in the band menu", {'8', 27, 27}},
      {"Esc on the form", {'8', 'E', 0, 0, 0, 0, 0, 0, '9', 27, 27}},
      {"N to the question", {'8', 'E', 0, 0, 0, 0, 0, 0, '9', 0, 13, 27, 'N'}},
  };
  WriteFile(kBandE, kBandEFile);
  state.bandSettings = core::LoadBandSettings(disk, run.HomeDirectory, 'E');
  for (const auto& c : cases) {
    for (char key : c.keys) {
      if (key == 0)
        keyboard.PressScan(scan::kDown);
      else
        keyboard.PressChar(key);
    }
    setup.SystemMenu();
    EXPECT_EQ(keyboard.Pending(), 0u) << c.name;
    EXPECT_EQ(ReadFile(kBandE), kBandEFile) << c.name;
    EXPECT_EQ(state.bandSettings.kmBell, 900) << c.name;
    EXPECT_FALSE(Exists("MIRVAK.INI")) << c.name;
  }
}

// A refused value beeps and keeps the focus in its row: the value typed over
// it there is the one saved.
TEST_F(BandSettingsPageTest, ARefusedValueBeepsAndKeepsTheFocus) {
  const struct {
    int row;
    const char* refused;
    const char* taken;
    const char* line;
  } cases[] = {
      {0, "M", "J", "WWLCh1Left=J\r\n"},      // above the highest letter K
      {1, "H", "I", "WWLCh1Right=I\r\n"},     // below the lowest letter I
      {3, "M", "N", "WWLCh2Top=N\r\n"},       // below the lowest letter N
      {2, "", "O", "WWLCh2Bottom=O\r\n"},     // a letter is needed
      {4, "JOX", "JO7", "PreWWL=JO7\r\n"},    // no start of a locator
      {4, "7", "auto", "PreWWL=AUTO\r\n"},    // no start of a locator
      {5, "J5", "", "WWLCenter=\r\n"},        // no start of a locator
      {6, "40000", "32767", "kmBell=32767"},  // above the largest
      {6, "", "0", "kmBell=0"},               // a number is needed
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.refused);
    WriteFile(kBandE, kBandEFile);
    const int beeps = Beeps();
    OpenOn('E', c.row);
    Retype(c.refused);
    keyboard.PressScan(scan::kDown);
    Retype(c.taken);
    TakeFrom(c.row);
    EscAndSave();
    setup.ChangeSetup();
    EXPECT_EQ(keyboard.Pending(), 0u);
    EXPECT_EQ(Beeps() - beeps, 1);
    EXPECT_NE(ReadFile(kBandE).find(c.line), std::string::npos) << ReadFile(kBandE);
  }
}

TEST(BandSettingAcceptedTest, WhatIsTakenReadsBackFromTheFile) {
  const std::vector<std::string> values = {"I", "K", "N", "P", "JO", "JO55", "900"};
  const struct {
    size_t row;
    const char* value;
    bool accepted;
  } cases[] = {
      {0, "K", true},     {0, "L", false},      {0, "B", true},      {1, "I", true},
      {1, "R", true},     {1, "S", false},      {1, "h", false},     {2, "P", true},
      {2, "Q", false},    {3, "Q", true},       {3, "M", false},     {4, "AUTO", true},
      {4, "", true},      {4, "R", true},       {4, "RR9", true},    {4, "JO70", true},
      {4, "SO", false},   {4, "J0", false},     {4, "jo", false},    {4, "AUTOX", false},
      {5, "AR00", true},  {5, "", true},        {5, "AUTO", false},  {5, "JO55W", false},
      {6, "32767", true}, {6, "0", true},       {6, "32768", false}, {6, "-5", false},
      {6, "1 00", false}, {6, "123456", false},
  };
  const std::vector<BandSettingKey>& keys = BandSettingKeys();
  for (const auto& c : cases) {
    SCOPED_TRACE(keys[c.row].key + "=" + c.value);
    EXPECT_EQ(BandSettingAccepted(values, c.row, c.value), c.accepted);
    if (!c.accepted) continue;
    core::BandSettings read;
    read.WWLCh1Left = read.WWLCh1Right = read.WWLCh2Bottom = read.WWLCh2Top = 'D';
    read.kmBell = 7;
    core::ReadBandSettingsText(keys[c.row].key + "=" + c.value, read);
    EXPECT_EQ(BandSettingValues(read)[c.row], c.value);
  }
}

}  // namespace
}  // namespace setup
