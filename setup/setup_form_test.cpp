/*
 * Tests RunForm with keys queued on the screen fixture before the form runs: scrolling when there
 * are more rows than fit, editing a value wider than its field, Esc restoring every row, and which
 * help F1 opens in each place. The last test runs the whole set-up component on SetupFixture to
 * check that a 100-character path typed in a field reaches MIRVAK.INI whole.
 */
#include "setup/setup_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "platform/fake/memory_disk.h"
#include "screen/screen_fixture.h"
#include "screen/window.h"
#include "setup/setup_fixture.h"
#include "setup/setup_pages.h"

namespace setup {
namespace {

namespace scan = platform::scan;
using screen::testing::Cp437;

struct SetupFormTest : screen::testing::ScreenFixture {
  SetupFormTest() { screen::InitScreen(s); }
};

// Rows labelled "Row N" with value N and width 4.
std::vector<FormRow> NumberedRows(int count) {
  std::vector<FormRow> rows;
  for (int i = 1; i <= count; ++i)
    rows.push_back({.label = "Row " + std::to_string(i), .width = 4, .value = std::to_string(i)});
  return rows;
}

// Twenty rows and eighteen visible. Nineteen Downs reach row 20, and "0" is typed after its value,
// giving "200". Down from the last row moves to the OK mark, and Enter takes it.
TEST_F(SetupFormTest, MoreRowsThanFitScrollWithTheFocusAndAreMarked) {
  std::vector<FormRow> rows = NumberedRows(20);
  for (int i = 0; i < 19; ++i) keyboard.PressScan(scan::kDown);  // onto row 20
  keyboard.Type("0");
  keyboard.PressScan(scan::kDown);
  keyboard.Enter();
  EXPECT_TRUE(RunForm(s, rows, {.title = "Scroll"}));
  EXPECT_EQ(rows[19].value, "200");
  // Row 20 in the last place, rows 1 and 2 above the window.
  EXPECT_EQ(
      ShotRows(19, 3, 4),
      Cp437("║ Row 3                                   3                                   ↑║\n"
            "║ Row 4                                   4                                    ║\n"));
  EXPECT_NE(ShotRows(19, 20, 20).find("Row 20"), std::string::npos) << ShotRows(19, 1, 25);
  // On the first page rows 19 and 20 lie below, so the down mark shows.
  EXPECT_NE(ShotRows(0, 20, 20).find("\x19"), std::string::npos) << "no mark of rows below";
}

// The 49-character path is wider than the field, which is at most 36 columns.
TEST_F(SetupFormTest, AValueLongerThanItsFieldIsEditedScrollingAndShownByItsStart) {
  const std::string path = "/home/operator/contests/backup/copies/of/the/logs";
  const std::string typed = path + "/x";
  std::vector<FormRow> rows = {{.label = "Long", .width = 255, .value = path},
                               {.label = "Short", .width = 4, .value = "1"}};
  keyboard.Type("/x");
  keyboard.PressScan(scan::kDown);
  keyboard.PressScan(scan::kDown);
  keyboard.Enter();  // the OK mark
  EXPECT_TRUE(RunForm(s, rows, {.title = "Long"}));
  EXPECT_EQ(rows[0].value, typed);
  // Edited: the end of the value, the cursor after it in the field's last
  // cell (column 78), and a mark where the start lies out of sight.
  EXPECT_EQ(ShotRows(0, 3, 3).substr(42, 36), Cp437("«") + path.substr(path.size() - 34) + " ");
  EXPECT_EQ(ShotRows(2, 3, 3).substr(42, 36), Cp437("«") + typed.substr(typed.size() - 34) + " ");
  EXPECT_EQ(terminal.cursors[2].x, 78);
  // Left: its start, with a mark where the rest lies out of sight.
  EXPECT_EQ(ShotRows(3, 3, 3).substr(42, 36), typed.substr(0, 35) + Cp437("»"));
}

// Both rows are edited and then Esc is pressed. RunForm puts back the copy of the rows taken when
// it started.
TEST_F(SetupFormTest, EscGivesEveryRowBackItsValue) {
  std::vector<FormRow> rows = NumberedRows(2);
  keyboard.Type("5");
  keyboard.PressScan(scan::kDown);
  keyboard.Type("6");
  keyboard.Esc();
  EXPECT_FALSE(RunForm(s, rows, {.title = "Esc"}));
  EXPECT_EQ(rows[0].value, "1");
  EXPECT_EQ(rows[1].value, "2");
}

// Help topics 76, 77 and 78: the plain row falls back to the form's 76, and the others use their
// own. The OK mark uses 76 again.
TEST_F(SetupFormTest, F1ShowsTheRowsOwnHelpAndTheFormsHelpInARowWithoutAndOnTheOkMark) {
  platform::fake::MemoryDisk disk;
  disk.AddFile("/home/op/MV_ENG.HLP",
               "[76] Form\r\nFORM HELP\r\n[77] Row\r\nROW HELP\r\n[78] Other\r\nOTHER\r\n");
  s.homeDirectory = "/home/op";
  s.disk = &disk;
  std::vector<FormRow> rows = {{.label = "Plain", .width = 4, .value = "1"},
                               {.label = "Own", .width = 4, .value = "2", .help = 77},
                               {.label = "Flag", .flag = true, .value = "NO", .help = 78}};
  for (int row = 0; row < 3; ++row) {
    keyboard.PressScan(scan::kF1);
    keyboard.Esc();  // closes the help, not the form
    keyboard.PressScan(scan::kDown);
  }
  keyboard.PressScan(scan::kF1);  // on the OK mark: the form's help
  keyboard.Esc();
  keyboard.Enter();
  EXPECT_TRUE(RunForm(s, rows, {.title = "Help", .help = 76}));
  // The help windows in the order they were shown.
  std::vector<std::string> shown;
  for (size_t i = 0; i < terminal.shots.size(); ++i) {
    const std::string page = ShotRows(i, 1, 25);
    for (const char* help : {"FORM HELP", "ROW HELP", "OTHER"})
      if (page.find(help) != std::string::npos) shown.emplace_back(help);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"FORM HELP", "ROW HELP", "OTHER", "FORM HELP"}));
}

struct SetupFormSaveTest : testing::SetupFixture {};

// The path grows by "/callsN" until it reaches at least 96 characters, is cut to 96 and gets
// ".NXB": 100 characters in all.
TEST_F(SetupFormSaveTest, AHundredCharacterPathTypedInItsFieldIsSavedWhole) {
  std::string path = "/srv/mirvak";
  for (int i = 0; path.size() < 96; ++i) path += "/calls" + std::to_string(i);
  path.resize(96);
  path += ".NXB";
  ASSERT_EQ(path.size(), 100u);

  uint8_t setupByte = 0;
  setup.StartupStep1(setupByte);
  const std::vector<PageKey> keys = PageKeys(kFilesPage);
  const auto at = std::find_if(keys.begin(), keys.end(),
                               [](const PageKey& k) { return k.key == "CallDatabaseFile"; });
  ASSERT_NE(at, keys.end());
  // The page's digit opens the files page, and the Downs walk to the CallDatabaseFile row.
  keyboard.PressChar(static_cast<char>('0' + kFilesPage));
  for (auto k = keys.begin(); k != at; ++k) keyboard.PressScan(scan::kDown);
  keyboard.PressScan(scan::kF3);
  keyboard.Type(path);
  keyboard.PressScan(scan::kDown);
  // The remaining Downs pass the later rows to the OK mark.
  for (auto k = at + 1; k != keys.end(); ++k) keyboard.PressScan(scan::kDown);
  keyboard.Enter();         // the OK mark
  keyboard.Esc();           // the set-up menu
  keyboard.PressChar('Y');  // save
  keyboard.PressChar(' ');  // the box of what takes effect
  setup.ChangeSetup();
  // Every queued key was used, so each prompt took the key meant for it.
  EXPECT_EQ(keyboard.Pending(), 0u);

  std::ifstream in(home / "MIRVAK.INI", std::ios::binary);
  const std::string file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // The whole path is saved both in the file and in the component's configuration.
  EXPECT_NE(file.find("\r\nCallDatabaseFile=" + path + "\r\n"), std::string::npos) << file;
  EXPECT_EQ(setup.Config().values.CallDatabaseFile, path);
}

}  // namespace
}  // namespace setup
