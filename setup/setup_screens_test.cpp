/*
 * Tests the set-up screen by queuing keys on the fake keyboard and then calling the set-up
 * component's ChangeSetup, which consumes them in order. Afterwards they check the files in the
 * fixture's home directory, the run's set-up values and the pages the fake terminal showed. Each
 * test first runs the first start step so that MIRVAK.INI has been read before the screens open.
 * The queued keys must follow the screens exactly: a digit opens a page, the rows are edited, Up
 * or Enter reaches the OK mark, then Esc, Y and a space. Pending() being 0 shows every key was
 * used, and KeysExhausted stops a screen that waits for more keys.
 */
#include "setup/setup_screens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "logger/start/band_menu.h"
#include "logger/start/main_menu.h"
#include "screen/screen_fixture.h"
#include "setup/setup_fixture.h"
#include "setup/setup_pages.h"
#include "setup/station_file.h"

namespace setup {
namespace {

using platform::fake::KeysExhausted;
namespace scan = platform::scan;

// Helpers that queue key sequences and read results back, built on the home directory, keyboard,
// terminal, run and set-up component of SetupFixture.
struct SetupScreensTest : testing::SetupFixture {
  // Read in binary mode so that the CRLF line ends are compared exactly as written.
  std::string ReadFile(const std::string& name) const {
    std::ifstream file(home / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }
  // Reads MIRVAK.INI as the program's start does; setupByte's value is not checked by these tests.
  void Start() {
    uint8_t setupByte = 0;
    setup.StartupStep1(setupByte);
  }
  /// Rows from..to of the page shown last.
  std::string Shown(int from, int to) const {
    return screen::testing::PageRows(terminal.shown, from, to);
  }
  /// Empties the text field the focus is in (its longest shown value is 36).
  void ClearField() {
    // Thirty-seven backspaces (char 8), one more than the longest value shown, empty any field
    // whatever it held.
    for (int i = 0; i < 37; ++i) keyboard.PressChar(8);
  }
  /// Leaves the set-up menu and answers the question to save with Y, then
  /// closes the box that says what takes effect.
  void EscAndSave() {
    keyboard.Esc();
    keyboard.PressChar('Y');
    keyboard.PressChar(' ');
  }
};

// Two ways of leaving without saving must leave the file unchanged, including its comment,
// trailing remark and unknown key, and must leave StoreOnEmptyEnter false.
TEST_F(SetupScreensTest, EscLeavesTheFileByteIdentical) {
  const std::string file =
      "! my station\r\n"
      "SetupBands=CE ! two bands\r\n"
      "FutureKey=1\r\n";
  // In the keys, 0 stands for the Up scan code, 27 for Esc and 13 for Enter. In "page" the first
  // Esc drops the edit and the second leaves the menu with nothing to ask. In "question" Up and
  // Enter take the edit, Esc leaves the menu and N declines to save.
  const struct {
    const char* name;
    std::vector<char> keys;
  } cases[] = {
      // A change on the page, and Esc on the page.
      {"page", {'3', 'Y', 27, 27}},
      // A change taken on the page, and N to the question to save.
      {"question", {'3', 'Y', 0, 13, 27, 'N'}},
  };
  for (const auto& c : cases) {
    WriteFile("MIRVAK.INI", file);
    // A fresh component for each case, so each reads the file just rewritten.
    MirvakSetup component{logger::SetupRunViewOf(run)};
    uint8_t setupByte = 0;
    component.StartupStep1(setupByte);
    for (char key : c.keys) {
      // A char cannot carry a scan code, so 0 marks the Up key.
      if (key == 0)
        keyboard.PressScan(scan::kUp);
      else
        keyboard.PressChar(key);
    }
    component.ChangeSetup();
    EXPECT_EQ(ReadFile("MIRVAK.INI"), file) << c.name;
    EXPECT_FALSE(run.setup.StoreOnEmptyEnter) << c.name;
    EXPECT_EQ(keyboard.Pending(), 0u) << c.name;
  }
}

// Bands typed in lower case are saved in upper case, take effect at once, and decide the main menu
// and band menu of a fresh start.
TEST_F(SetupScreensTest, BandsSavedAsCegAreTheMenusOfTheNextStart) {
  Start();
  keyboard.PressChar('2');
  ClearField();
  keyboard.Type("ceg");
  keyboard.Enter();  // on to the start band
  ClearField();
  keyboard.Type("E");
  keyboard.PressScan(scan::kUp);
  keyboard.PressScan(scan::kUp);  // from the first row to the OK mark
  keyboard.Enter();
  EscAndSave();
  setup.ChangeSetup();
  EXPECT_EQ(run.setup.SetupBands, "CEG");  // in effect at once
  EXPECT_NE(Shown(1, 25).find("in effect now"), std::string::npos) << Shown(1, 25);
  // The file holds CRLF lines, with StartBand directly after SetupBands.
  EXPECT_NE(ReadFile("MIRVAK.INI").find("\r\nSetupBands=CEG\r\nStartBand=E\r\n"),
            std::string::npos);

  // The next start on the same home directory.
  platform::fake::FakeKeyboard keyboard2;
  platform::fake::FakeTerminal terminal2;
  screen::Screen screen2{keyboard2, speaker, clock, &terminal2};
  screen2.discardTypeAhead = false;
  logger::RunContext run2{screen2, environment, disk};
  run2.HomeDirectory = home.string();
  MirvakSetup setup2{logger::SetupRunViewOf(run2)};
  uint8_t setupByte = 0;
  setup2.StartupStep1(setupByte);
  // With no keys queued, the main menu draws once and then throws, so its page can be inspected.
  EXPECT_THROW(logger::MainMenuLoop(run2, setup2), KeysExhausted);
  const std::string menu = screen::testing::PageRows(terminal2.shown, 1, 25);
  const size_t at = menu.find("3: Multiband contest");
  ASSERT_NE(at, std::string::npos) << menu;
  // The row is the count of newlines before the item and the column its offset from the last
  // newline; on 80-column cells, row 5 and column 10 give cell 410.
  const size_t row =
      static_cast<size_t>(std::count(menu.begin(), menu.begin() + static_cast<long>(at), '\n'));
  const size_t column = at - (menu.rfind('\n', at) + 1);
  // The cell attribute is the foreground plus 16 times the background.
  EXPECT_EQ(terminal2.shown[row * 80 + column].attr,
            screen2.colours.MenuText + 16 * screen2.colours.MenuBackground)
      << "Multiband contest is not shown as an item that can be chosen";

  char chosen = 'C';
  bool cancelled = false;
  // The band menu built from the saved letters must list its three bands and leave out 50 MHz.
  EXPECT_THROW(logger::BandMenu(screen2, run2.setup.SetupBands, chosen, cancelled), KeysExhausted);
  const std::string bands = screen::testing::PageRows(terminal2.shown, 1, 25);
  for (const char* name : {"144 MHz", "432 MHz", "1,3 GHz"})
    EXPECT_NE(bands.find(name), std::string::npos) << name << "\n" << bands;
  EXPECT_EQ(bands.find("50 MHz"), std::string::npos) << bands;
}

// MIRVAK.DEF supplies the station defaults. Saving keeps STATION.INI's comment, its unknown XKey
// and the spelling "tname =" of an existing key while replacing its value.
TEST_F(SetupScreensTest, TheStationPageWritesStationIniKeepingWhatTheUserWrote) {
  WriteFile("MIRVAK.DEF", "OwnCall=OK1KHL\r\nOwnWWL=JO70FD\r\n");
  WriteFile("STATION.INI", "! for the EDI header\r\ntname = Old contest\r\nXKey=1\r\n");
  Start();
  keyboard.PressChar('1');
  keyboard.Esc();  // the test defaults as they are
  ClearField();
  keyboard.Type("IARU R1 UHF");
  keyboard.PressScan(scan::kDown);
  keyboard.Type("SO");
  keyboard.PressScan(scan::kUp);
  keyboard.PressScan(scan::kUp);  // from the first row to the OK mark
  keyboard.Enter();
  EscAndSave();
  setup.ChangeSetup();
  EXPECT_EQ(keyboard.Pending(), 0u);
  // New values follow the user's lines in StationKeys order; a key without a value is written as
  // "key=".
  std::string expected = "! for the EDI header\r\ntname =IARU R1 UHF\r\nXKey=1\r\nPSect=SO\r\n";
  for (const StationKey& key : StationKeys())
    if (key.key != "TName" && key.key != "PSect") expected += key.key + "=\r\n";
  EXPECT_EQ(ReadFile("STATION.INI"), expected);
}

// Another valid value for each key that is not a flag; a key without one
// here (a new one) is typed back with its own value.
const std::map<std::string, std::string>& OtherValues() {
  // Built once on first use and returned by reference.
  static const std::map<std::string, std::string> values = {
      {"SetupBands", "BDF"},
      {"StartBand", "D"},
      {"CallDatabaseFile", "DATABASE/CLUB.NXB"},
      {"CommaText", "57"},
      {"InitialKeyerSpeed", "120"},
      {"AuroraUpToBand", "C"},
      {"PrinterPort", "2"},
      {"LPT1", "/dev/usb/lp0"},
      {"LPT2", "|lp -d club -o raw"},
      {"LPT3", "/tmp/print.txt"},
      {"WidePrintStart", "#W1"},
      {"WidePrintEnd", "#W0"},
      {"BackupInterval", "25"},
      {"BackupDirectory", "/media/usb"},
      {"NxbMinFragment", "3"},
      {"KeyerKind", "2"},
      {"KeyerPort", "1"},
      {"Method9Factor", "5"},
      {"Method10Factor", "225"},
      {"Method11Factor", "3"},
      {"UtcOffsetMinutes", "-300"},
      {"SlashKey", "."},
      {"ScreenBackground", "0"},
      {"ScreenText", "14"},
      {"DialogText", "6"},
      {"MenuText", "1"},
      {"MenuBackground", "2"},
      {"MenuDisabledText", "5"},
      {"HighlightText", "12"},
      {"DisplayMode", "M"},
      {"LanguageCode", "GER"},
      {"YesNoKeys", "JN"},
      {"YesNoPrompt", "J: Ja   N: Nein"},
      {"WaitText", "Bitte warten"},
      {"EscMenuWord", "zurueck"},
      {"EscButtonWord", "Abbruch"},
      {"AlertTitle", "Fehler"},
  };
  return values;
}

// Each key on pages kBandsPage to kDisplayPage gets a new value. The rows counted must equal the
// number of set-up keys, and the saved file must read back to the same configuration.
TEST_F(SetupScreensTest, EveryKeyIsTypedOnItsPageAndReadBackFromTheFile) {
  Start();
  SetupConfig expected;
  size_t shown = 0;
  for (int page = kBandsPage; page <= kDisplayPage; ++page) {
    const std::vector<PageKey> keys = PageKeys(page);
    keyboard.PressChar(static_cast<char>('0' + page));
    for (const PageKey& pageKey : keys) {
      const SetupKey& key = *FindSetupKey(pageKey.key);
      std::string value;
      if (key.kind == KeyKind::kFlag) {
        // A flag is set by pressing the first letter of the opposite of its default, Y or N.
        value = key.write(expected) == "YES" ? "NO" : "YES";
        keyboard.PressChar(value[0]);
      } else {
        const auto other = OtherValues().find(key.name);
        // A key missing from OtherValues is typed back with its default.
        value = other != OtherValues().end() ? other->second : key.write(expected);
        ClearField();
        keyboard.Type(value);
      }
      // Each key's own reader builds the expected configuration, so both sides are compared
      // through SetupText.
      ASSERT_TRUE(key.read(expected, value)) << key.name << "=" << value;
      keyboard.PressScan(scan::kDown);
      ++shown;
    }
    keyboard.Enter();  // the OK mark follows the last row
  }
  EscAndSave();
  try {
    // A screen that runs out of keys is reported with its page instead of an uncaught exception.
    setup.ChangeSetup();
  } catch (const KeysExhausted&) {
    ADD_FAILURE() << Shown(1, 25);
  }
  EXPECT_EQ(shown, SetupKeys().size()) << "a key is on no page";
  EXPECT_EQ(keyboard.Pending(), 0u);

  const std::string file = ReadFile("MIRVAK.INI");
  SetupConfig read;
  // ApplySetupText returns the lines it refused; empty means every written line was read back.
  EXPECT_TRUE(ApplySetupText(file, read).empty());
  EXPECT_EQ(SetupText(read), SetupText(expected));
  EXPECT_EQ(SetupText(setup.Config()), SetupText(expected));
  // A value with a pipe and spaces is written as typed.
  EXPECT_NE(file.find("\r\nLPT2=|lp -d club -o raw\r\n"), std::string::npos) << file;
  // In effect at once, and the values that wait for the next start are named.
  EXPECT_EQ(run.setup.KeyerPort, 1);
  EXPECT_EQ(screen.colours.ScreenText, 14);
  const std::string box = Shown(1, 25);
  EXPECT_NE(box.find("At the next start of Mirvak:"), std::string::npos) << box;
  // Keys that wait for the next start are named in the box, a long list cut off with "...".
  EXPECT_NE(box.find("LPT1, LPT2, LPT3 ..."), std::string::npos) << box;
}

TEST_F(SetupScreensTest, TheKeyerLinkTargetIsChangedOnTheKeyerPageAndSaved) {
  WriteFile("MIRVAK.INI", "! keyer\r\nKeyerKind=3\r\nKeyerLinkTarget=udp:127.0.0.1:6789\r\n");
  Start();
  const std::vector<PageKey> keys = PageKeys(kKeyerPage);
  const auto at = std::find_if(keys.begin(), keys.end(),
                               [](const PageKey& k) { return k.key == "KeyerLinkTarget"; });
  ASSERT_NE(at, keys.end());
  keyboard.PressChar(static_cast<char>('0' + kKeyerPage));
  // Down moves to the target's row; after typing, Down past the remaining rows reaches the OK mark
  // for Enter.
  for (auto k = keys.begin(); k != at; ++k) keyboard.PressScan(scan::kDown);
  ClearField();
  keyboard.Type("cwdaemon:127.0.0.1:6790");
  keyboard.PressScan(scan::kDown);
  for (auto k = at + 1; k != keys.end(); ++k) keyboard.PressScan(scan::kDown);
  keyboard.Enter();
  EscAndSave();
  setup.ChangeSetup();
  // The user's lines first, as they were but for the new target; the keys
  // the file lacked follow them.
  const std::string file = ReadFile("MIRVAK.INI");
  // Only the target's value changes inside the user's lines, and SetupBands is the first key the
  // file lacked.
  EXPECT_TRUE(file.starts_with(
      "! keyer\r\nKeyerKind=3\r\nKeyerLinkTarget=cwdaemon:127.0.0.1:6790\r\nSetupBands="))
      << file;
  EXPECT_EQ(run.setup.KeyerLinkTarget, "cwdaemon:127.0.0.1:6790");
}

TEST_F(SetupScreensTest, AChangedDeviceIsOpenedAgainAtOnceAndOtherChangesLeaveTheDevicesAlone) {
  int opened = 0;
  // Counts reopenings, and checks each one happens after the new keyer port is already in the run.
  run.reopenDevices = [this, &opened] {
    ++opened;
    EXPECT_EQ(run.setup.KeyerPort, 1) << "opened before the new set-up was in place";
  };
  Start();
  // Types a value into one key of the keyer page, and saves.
  auto change = [this](const std::string& name, const std::string& value) {
    const std::vector<PageKey> keys = PageKeys(kKeyerPage);
    const auto at =
        std::find_if(keys.begin(), keys.end(), [&name](const PageKey& k) { return k.key == name; });
    ASSERT_NE(at, keys.end());
    keyboard.PressChar(static_cast<char>('0' + kKeyerPage));
    for (auto k = keys.begin(); k != at; ++k) keyboard.PressScan(scan::kDown);
    ClearField();
    keyboard.Type(value);
    keyboard.PressScan(scan::kDown);
    for (auto k = at + 1; k != keys.end(); ++k) keyboard.PressScan(scan::kDown);
    keyboard.Enter();
    EscAndSave();
    setup.ChangeSetup();
  };
  // A changed keyer port reopens the devices once; the later sidetone change takes effect without
  // reopening them.
  change("KeyerPort", "1");
  EXPECT_EQ(opened, 1);
  EXPECT_NE(Shown(1, 25).find("in effect now"), std::string::npos) << Shown(1, 25);
  change("SidetoneHz", "900");
  EXPECT_EQ(run.setup.SidetoneHz, 900);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(keyboard.Pending(), 0u);
}

// Start-up lines that cannot be read are listed when the screen opens. A save then rewrites them
// with defaults and keeps the user's other lines.
TEST_F(SetupScreensTest, TheKeysTheStartCouldNotReadAreListedAndASaveKeepsWhatTheUserWrote) {
  const std::string file =
      "! Contest station G4XYZ\r\n"
      "setupbands=CE\r\n"
      "OldKey=keep me ! unknown to this version\r\n"
      "InitialKeyerSpeed=999\r\n"
      "spaceisenter=maybe\r\n";
  WriteFile("MIRVAK.INI", file);
  Start();
  // With no keys queued, the error box is drawn and then the wait for SPACE throws.
  EXPECT_THROW(setup.ChangeSetup(), KeysExhausted);
  EXPECT_EQ(Shown(5, 11),
            screen::testing::Cp437(
                "                 ╔══ Error ═════════════════════════════════════╗\n"
                "                 ║ Not read from MIRVAK.INI, default used:      ║\n"
                "                 ║   InitialKeyerSpeed (line 4)                 ║\n"
                "                 ║   spaceisenter (line 5)                      ║\n"
                "                 ║                                              ║\n"
                "                 ║ Press SPACE                                  ║\n"
                "                 ╚══════════════════════════════════════════════╝\n"));

  // Closed, one change on the entry page, saved.
  for (char key : {' ', '3', 'Y'}) keyboard.PressChar(key);
  // Space closed the box, 3 opened the entry page and Y changed its flag; Up reaches the OK mark.
  keyboard.PressScan(scan::kUp);
  keyboard.Enter();
  EscAndSave();
  setup.ChangeSetup();
  SetupConfig expected;
  expected.values.SetupBands = "CE";
  expected.values.StoreOnEmptyEnter = true;
  // The user's first three lines stay verbatim, including the lower-case key and the unknown key
  // with its remark. Refused lines are rewritten in place under their own spelling with defaults,
  // then every other key is appended.
  std::string written = file.substr(0, file.find("InitialKeyerSpeed")) +
                        "InitialKeyerSpeed=100\r\n"
                        "spaceisenter=NO\r\n";
  for (const SetupKey& key : SetupKeys()) {
    const std::string name = key.name;
    // These keys already appear among the user's lines, so they are not appended again.
    if (name == "SetupBands" || name == "InitialKeyerSpeed" || name == "SpaceIsEnter") continue;
    written += name + "=" + key.write(expected) + "\r\n";
  }
  EXPECT_EQ(ReadFile("MIRVAK.INI"), written);

  // Saved over, the refused values are not listed again.
  keyboard.Esc();
  setup.ChangeSetup();
  EXPECT_EQ(keyboard.Pending(), 0u);
}

}  // namespace
}  // namespace setup
