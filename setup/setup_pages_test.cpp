// The pages of the set-up screen as the operator sees them.
#include "setup/setup_pages.h"

#include <gtest/gtest.h>

#include "screen/screen_fixture.h"
#include "setup/setup_fixture.h"

namespace setup {
namespace {

using platform::fake::KeysExhausted;

// Drives the real set-up entry point with keys queued on the fake keyboard, then reads back what
// the fake terminal shows. The setup, keyboard, terminal and screen members come from
// testing::SetupFixture.
struct SetupPagesTest : testing::SetupFixture {
  /// The page as shown when it waits for its first key, after keys.
  std::string PageAfter(std::string_view keys) {
    uint8_t setupByte = 0;
    // StartupStep1 runs before this helper presses its keys and before ChangeSetup. Keys the
    // caller pressed earlier are already queued; the colour test relies on this by calling with an
    // empty string.
    setup.StartupStep1(setupByte);
    // Each character is queued as one key press; "\x1b" in a case becomes Escape.
    for (char key : keys) keyboard.PressChar(key);
    // The set-up menu loops until the operator leaves it, so the run ends when the fake keyboard
    // has no key left and throws KeysExhausted. The screen then holds exactly what was drawn while
    // waiting for that key. If ChangeSetup returned instead, the expectation fails, but the page
    // is still returned and compared.
    EXPECT_THROW(setup.ChangeSetup(), KeysExhausted);
    // Rows 1 to 25 of the screen, one text line each, the same shape as the goldens below, which
    // all have 25 lines.
    return screen::testing::PageRows(terminal.shown, 1, 25);
  }
};

// clang-format off
const char* const kMenuPage =
    "\n"
    "\n"
    "\n"
    "\n"
    "                     ╔══ Change set-up ═════════════╗\n"
    "                     ║                              ║\n"
    "                     ║     Please select number     ║\n"
    "                     ║                              ║\n"
    "                     ║   1: Station                 ║\n"
    "                     ║   2: Bands                   ║\n"
    "                     ║   3: Entry                   ║\n"
    "                     ║   4: Files and printer       ║\n"
    "                     ║   5: Keyer and voice         ║\n"
    "                     ║   6: Rotator                 ║\n"
    "                     ║   7: Display and language    ║\n"
    "                     ║   8: Band display settings   ║\n"
    "                     ║                              ║\n"
    "                     ║        ESC to return         ║\n"
    "                     ║                              ║\n"
    "                     ╚══════════════════════════════╝\n"
    "\n"
    "\n"
    "\n"
    "\n"
    "\n";

// Inside this namespace these golden names hide the page-number constants of the same names from
// setup_pages.h, so here kStationPage is the text, not the number 1. The station form shows 18
// rows, the most a page shows at once. The ↓ at the end of the last row marks more station keys
// below, reached with the down arrow. Its labels come from the station key list, not from kListed.
const char* const kStationPage =
    "\n"
    "╔══ Station data (STATION.INI) ════════════════════════════════════════════════╗\n"
    "║ Contest name                                                                 ║\n"
    "║ Section                                                                      ║\n"
    "║ Club                                                                         ║\n"
    "║ Exchange sent                                                                ║\n"
    "║ Station address 1                                                            ║\n"
    "║ Station address 2                                                            ║\n"
    "║ Operator's name                                                              ║\n"
    "║ Operator's callsign                                                          ║\n"
    "║ Address, line 1                                                              ║\n"
    "║ Address, line 2                                                              ║\n"
    "║ Postal code                                                                  ║\n"
    "║ City                                                                         ║\n"
    "║ Country                                                                      ║\n"
    "║ Phone                                                                        ║\n"
    "║ E-mail                                                                       ║\n"
    "║ Operators, line 1                                                            ║\n"
    "║ Operators, line 2                                                            ║\n"
    "║ Transmitter                                                                 ↓║\n"
    "║                                                                              ║\n"
    "║ ↑↓-Move   ESC-Cancel   F1-Help          ◄─┘-OK                               ║\n"
    "║                                                                              ║\n"
    "║                                                                              ║\n"
    "╚══════════════════════════════════════════════════════════════════════════════╝\n";

// The four listed bands-page keys appear in table order. Values begin 40 columns after the labels,
// which leaves at least two spaces after an explanation of 38 characters. Under the footer,
// BandLegend writes the 16 bands four to a row, 19 columns apart. G is the seventh letter, so it
// sits in the second legend row, third column.
const char* const kBandsPage =
    "\n"
    "╔══ Bands ═════════════════════════════════════════════════════════════════════╗\n"
    "║ Bands in use, in menu order             ABCDEFGHIJKLMNOP                     ║\n"
    "║ Band the stored-log list opens on       A                                    ║\n"
    "║ Test defaults of their own per band     NO                                   ║\n"
    "║ Edit the test defaults at each start    NO                                   ║\n"
    "║                                                                              ║\n"
    "║ ↑↓-Move   ESC-Cancel   F1-Help          ◄─┘-OK                               ║\n"
    "║                                                                              ║\n"
    "║ A 50 MHz           B 70 MHz           C 144 MHz          D 220 MHz           ║\n"
    "║ E 432 MHz          F 902 MHz          G 1,3 GHz          H 2,3 GHz           ║\n"
    "║ I 3,4 GHz          J 5,7 GHz          K 10 GHz           L 24 GHz            ║\n"
    "║ M 47 GHz           N 76 GHz           O 120 GHz          P 144 GHz           ║\n"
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

// All 18 listed entry keys appear with their defaults. No ↓ marker and no extra row appear, so
// this golden also pins that no unlisted key of the key table falls to the entry page by name.
// Adding such a key would push the form past 18 rows and change this screen.
const char* const kEntryPage =
    "\n"
    "╔══ Entry ═════════════════════════════════════════════════════════════════════╗\n"
    "║ Empty Enter stores a complete QSO       NO                                   ║\n"
    "║ Ask before a QSO is stored              NO                                   ║\n"
    "║ Stay in the browse after an edit        NO                                   ║\n"
    "║ Space bar acts as Enter                 NO                                   ║\n"
    "║ Report a comma stands for               59                                   ║\n"
    "║ Aurora reports up to band (A-F)         B                                    ║\n"
    "║ A plain report is the one received      NO                                   ║\n"
    "║ Look up the raw call in the database    NO                                   ║\n"
    "║ Show matching QSOs while typing         YES                                  ║\n"
    "║ Look up call parts longer than (1-14)   2                                    ║\n"
    "║ Find takes the last word at once        NO                                   ║\n"
    "║ Database find matches anywhere          NO                                   ║\n"
    "║ Fields start in overwrite mode          NO                                   ║\n"
    "║ Key that types a slash                  -                                    ║\n"
    "║ Factor of points method 9               1                                    ║\n"
    "║ Factor of points method 10              1                                    ║\n"
    "║ Factor of points method 11              1                                    ║\n"
    "║ Local time - UTC in minutes, or auto    auto                                 ║\n"
    "║                                                                              ║\n"
    "║ ↑↓-Move   ESC-Cancel   F1-Help          ◄─┘-OK                               ║\n"
    "║                                                                              ║\n"
    "║                                                                              ║\n"
    "╚══════════════════════════════════════════════════════════════════════════════╝\n";

// Twelve listed rows. Empty defaults, such as the backup directory and the three LPT commands,
// show as blank value fields.
const char* const kFilesPage =
    "\n"
    "╔══ Files and printer ═════════════════════════════════════════════════════════╗\n"
    "║ Call database in use                    NO                                   ║\n"
    "║ Call database file                      DATABASE/MIRVAK.NXB                  ║\n"
    "║ Backup directory (empty: none)                                               ║\n"
    "║ Backup after so many QSOs (0: never)    0                                    ║\n"
    "║ Printer LPT1..LPT3 (0: none)            0                                    ║\n"
    "║ LPT1: a device or |command                                                   ║\n"
    "║ LPT2: a device or |command                                                   ║\n"
    "║ LPT3: a device or |command                                                   ║\n"
    "║ Print each QSO as it is stored          NO                                   ║\n"
    "║ Send the printer's control codes        NO                                   ║\n"
    "║ Text that starts wide print                                                  ║\n"
    "║ Text that ends wide print                                                    ║\n"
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
    "╚══════════════════════════════════════════════════════════════════════════════╝\n";

// The keyer page lists 31 keys (help 4501 to 4531), so only the first 18 are visible and the last
// of them carries the ↓ marker. The remaining message names, the CW texts, the voice files and the
// link target lie below.
const char* const kKeyerPage =
    "\n"
    "╔══ Keyer and voice ═══════════════════════════════════════════════════════════╗\n"
    "║ Keyer kind (0-3)                        0                                    ║\n"
    "║ Keyer port (0: none)                    0                                    ║\n"
    "║ CW speed at start (20-200)              100                                  ║\n"
    "║ Side tone while keying                  YES                                  ║\n"
    "║ Side tone pitch in Hz                   700                                  ║\n"
    "║ Keyer device (tty or parport)                                                ║\n"
    "║ PTT before the first element, ms        0                                    ║\n"
    "║ PTT after the last element, ms          0                                    ║\n"
    "║ Skip a message lacking QSO data         NO                                   ║\n"
    "║ Tab switches PTT                        NO                                   ║\n"
    "║ Name of message 1 in the legend         Msg 1                                ║\n"
    "║ Name of message 2 in the legend         Msg 2                                ║\n"
    "║ Name of message 3 in the legend         Msg 3                                ║\n"
    "║ Name of message 4 in the legend         Msg 4                                ║\n"
    "║ Name of message 5 in the legend         Msg 5                                ║\n"
    "║ Name of message 6 in the legend         Msg 6                                ║\n"
    "║ Name of message 7 in the legend         Msg 7                                ║\n"
    "║ Name of message 8 in the legend         Msg 8                               ↓║\n"
    "║                                                                              ║\n"
    "║ ↑↓-Move   ESC-Cancel   F1-Help          ◄─┘-OK                               ║\n"
    "║                                                                              ║\n"
    "║                                                                              ║\n"
    "╚══════════════════════════════════════════════════════════════════════════════╝\n";

// Only two rows. The bearing presets default to eleven comma-separated zeros, and the empty
// address shows as a blank field.
const char* const kRotatorPage =
    "\n"
    "╔══ Rotator ═══════════════════════════════════════════════════════════════════╗\n"
    "║ rotctld address, HOST:PORT                                                   ║\n"
    "║ Bearings of Alt+1..Alt+=                0,0,0,0,0,0,0,0,0,0,0                ║\n"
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
    "║                                                                              ║\n"
    "║                                                                              ║\n"
    "║                                                                              ║\n"
    "║                                                                              ║\n"
    "║                                                                              ║\n"
    "╚══════════════════════════════════════════════════════════════════════════════╝\n";

// Fifteen listed rows, then the preview that ColourPreview draws under the footer. The golden
// compares characters only; the second test checks the preview's colours. The prompt on the
// preview's last line is the YesNoPrompt value shown above. The menu footer's closing word,
// "return", is the EscMenuWord value shown here.
const char* const kDisplayPage =
    "\n"
    "╔══ Display and language ══════════════════════════════════════════════════════╗\n"
    "║ Colour: screen background (0-7)         1                                    ║\n"
    "║ Colour: screen text (0-15)              15                                   ║\n"
    "║ Colour: dialog text                     7                                    ║\n"
    "║ Colour: menu text                       0                                    ║\n"
    "║ Colour: menu background                 3                                    ║\n"
    "║ Colour: menu item not available         8                                    ║\n"
    "║ Colour: highlight                       4                                    ║\n"
    "║ Display: C colour, M monochrome         C                                    ║\n"
    "║ Language of help (three letters)        ENG                                  ║\n"
    "║ Keys for yes and no                     YN                                   ║\n"
    "║ Text: yes/no prompt                     Y: Yes   N: No                       ║\n"
    "║ Text: please wait                       Please wait                          ║\n"
    "║ Text: ESC to ... in menus               return                               ║\n"
    "║ Text: ESC- ... on forms                 Cancel                               ║\n"
    "║ Text: title of error boxes              Error                                ║\n"
    "║                                                                              ║\n"
    "║ ↑↓-Move   ESC-Cancel   F1-Help          ◄─┘-OK                               ║\n"
    "║                                                                              ║\n"
    "║ Preview:   001 OK1KZ     59 001 599 002 JO70FD   312 km                      ║\n"
    "║            1  Menu item  2  Not available                                    ║\n"
    "║            Duplicate QSO!  Y: Yes   N: No                                    ║\n"
    "║                                                                              ║\n"
    "╚══════════════════════════════════════════════════════════════════════════════╝\n";

// clang-format on

TEST_F(SetupPagesTest, EachPageAsShown) {
  // Each case holds the keys typed after the start and the golden of the page they lead to. The
  // empty case stops at the menu, which is waiting for a number.
  const struct {
    const char* keys;
    const char* golden;
  } cases[] = {
      {"", kMenuPage},
      // Past the missing-file warning and the test-defaults editor.
      {"1 \x1b", kStationPage},
      {"2", kBandsPage},
      {"3", kEntryPage},
      {"4", kFilesPage},
      {"5", kKeyerPage},
      {"6", kRotatorPage},
      {"7", kDisplayPage},
  };
  // The same fixture runs all the cases, one PageAfter call each, in the order listed.
  for (const auto& c : cases) {
    // The keys are streamed into the failure message, so a mismatch names its case.
    // screen::testing::Cp437 converts the golden before it is compared with the terminal's rows.
    EXPECT_EQ(PageAfter(c.keys), screen::testing::Cp437(c.golden)) << "keys " << c.keys;
  }
}

// The display page redraws its preview from the rows being edited, not from the configuration the
// page opened with. So a colour typed into a row shows before the page is taken.
TEST_F(SetupPagesTest, TheColourPreviewFollowsTheValuesAsTheyAreTyped) {
  // Screen text 14 (yellow) typed in the second row; the preview shows it
  // before the page is taken.
  keyboard.PressChar('7');
  // Down moves from the first row (screen background, default 1) to the second (screen text,
  // default 15).
  keyboard.PressScan(platform::scan::kDown);
  // Three presses of character 8, more than the two digits of the default 15, so the field is
  // emptied before the new value is typed.
  for (int i = 0; i < 3; ++i) keyboard.PressChar(8);
  // The new foreground, 14.
  keyboard.Type("14");
  // Moving to the next row leaves the form open, so the typed value is still untaken when the keys
  // run out.
  keyboard.PressScan(platform::scan::kDown);
  // Starts the run with all the keys above already queued. The returned text is not needed; only
  // the terminal's cells are checked below.
  PageAfter("");
  // terminal.shown is row-major with 80 cells per row. So 20 * 80 + 14 = 1614 is 0-based row 20
  // and column 14, a digit of the sample QSO number "001".
  const platform::Cell& sample = terminal.shown[20 * 80 + 14];  // row 21, in the QSO line
  EXPECT_EQ(sample.ch, '0');
  // The attribute packs foreground + 16 x background. The typed foreground 14 on the default
  // background 1 gives 30.
  EXPECT_EQ(sample.attr, 14 + 16 * 1);
  // The running screen's colours change only when ApplyToRun runs after a save. The page was never
  // taken or saved, so they still hold the default.
  EXPECT_EQ(screen.colours.ScreenText, 15);  // nothing taken yet
}

}  // namespace
}  // namespace setup
