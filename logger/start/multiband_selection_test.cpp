#include "logger/start/multiband_selection.h"

#include <string>

#include "core/model/band_table.h"
#include "platform/fake/memory_disk.h"
#include "screen/screen_fixture.h"

namespace logger {
namespace {

namespace scan = platform::scan;
using screen::testing::Cp437;
using screen::testing::PageRows;

struct MultibandSelectionTest : screen::testing::ScreenFixture {
  MultibandSelectionTest() {
    memory.AddDirectory(home);
    stamps[2] = "240504";  // C
    stamps[6] = "991231";  // G
    stamps[9] = "230101";  // J, not set up: never shown, never changed
  }

  /// A contest directory of band with its data file.
  void AddContest(char band, const std::string& stamp) {
    const std::string dir = core::BandDirectory(home, band) + "/MV" + stamp;
    memory.AddDirectory(dir);
    memory.AddFile(dir + "/MV" + stamp + ".DAT", "[Mirvak Data]\r\n");
  }

  void Select() { MultibandSelection(s, memory, home, "CEG", stamps); }

  /// The stamps of C, E, G and J, as "C:..|E:..|G:..|J:..".
  std::string Stamps() const {
    return "C:" + stamps[2] + "|E:" + stamps[4] + "|G:" + stamps[6] + "|J:" + stamps[9];
  }

  /// The window row that carries the bar (field colours), 0 for none.
  int BarRow(const platform::PageCells& page) const {
    const uint8_t field = static_cast<uint8_t>(s.colours.DialogText | s.colours.HighlightText << 4);
    for (int row = 1; row <= 6; ++row) {
      if (page[static_cast<size_t>((9 + row) * 80 + 33)].attr == field) return row;
    }
    return 0;
  }

  platform::fake::MemoryDisk memory;
  std::string home = "/home/op";
  BandStampTable stamps{};
};

TEST_F(MultibandSelectionTest, TheWindowListsTheSetUpBandsWithTheirStamps) {
  keyboard.Esc();
  Select();
  ASSERT_EQ(terminal.shots.size(), 1u);
  // Three bands: rows 10 to 17, the bar on the first band's stamp.
  EXPECT_EQ(PageRows(terminal.shots[0], 9, 18),
            Cp437("\n"
                  "                   ╔══ Multiband ══════════════════════╗\n"
                  "                   ║                                   ║\n"
                  "                   ║   144 MHz > 240504                ║\n"
                  "                   ║   432 MHz >                       ║\n"
                  "                   ║   1,3 GHz > 991231                ║\n"
                  "                   ║                                   ║\n"
                  "                   ║   ▲    ▼    ◄─┘-OK   ESC-Cancel   ║\n"
                  "                   ╚═══════════════════════════════════╝\n"
                  "\n"));
  EXPECT_EQ(BarRow(terminal.shots[0]), 2);
  EXPECT_EQ(Stamps(), "C:240504|E:|G:991231|J:230101");
}

TEST_F(MultibandSelectionTest, TheWindowGrowsAroundRowElevenWithTheNumberOfBands) {
  // Two bands: rows 10 to 16 (one row less for an even count); sixteen: 3 to 23.
  const struct {
    std::string bands;
    int top, bottom;
  } cases[] = {{"CE", 10, 16}, {"ABCDEFGHIJKLMNOP", 3, 23}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bands);
    keyboard.Esc();
    MultibandSelection(s, memory, home, c.bands, stamps);
    const std::string top = s.RowText(c.top), bottom = s.RowText(c.bottom);
    EXPECT_EQ(top.substr(19, 16), Cp437("╔══ Multiband ══"));
    EXPECT_EQ(bottom.substr(19, 3), Cp437("╚══"));
    EXPECT_EQ(s.RowText(c.bottom - 1).substr(20, 17), Cp437("   ▲    ▼    ◄─┘-"));
    EXPECT_EQ(s.RowText(c.top - 1).substr(19, 1), " ");
  }
}

TEST_F(MultibandSelectionTest, UpAndDownWrapOverTheBandsAndTheOkMarkSkippingTheEmptyRow) {
  // Up from the first band to the OK mark, up to G, down twice (OK, C),
  // down to E, then Esc.
  for (char k : {scan::kUp, scan::kUp, scan::kDown, scan::kDown, scan::kDown}) {
    keyboard.PressScan(k);
  }
  keyboard.Esc();
  Select();
  ASSERT_EQ(terminal.shots.size(), 6u);
  const int bar[] = {2, 6, 4, 6, 2, 3};  // 6: on the OK mark
  for (size_t i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(BarRow(terminal.shots[i]), bar[i]);
  }
  const uint8_t field = static_cast<uint8_t>(s.colours.DialogText | s.colours.HighlightText << 4);
  EXPECT_EQ(terminal.shots[1][15 * 80 + 33].attr, field) << "the Enter sign at column 14";
  EXPECT_EQ(terminal.shots[1][15 * 80 + 36].attr, terminal.shots[0][15 * 80 + 36].attr)
      << "-OK stays as it is";
}

TEST_F(MultibandSelectionTest, F3DelAndBackspaceEmptyTheStampAndOkKeepsIt) {
  const struct {
    const char* name;
    platform::KeyPair key;
  } cases[] = {{"F3", {scan::kF3, 0}}, {"Del", {scan::kDel, 0}}, {"Backspace", {14, 8}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    stamps[2] = "240504";
    keyboard.Press(c.key);
    keyboard.PressScan(scan::kUp);  // the OK mark
    keyboard.Enter();
    Select();
    EXPECT_EQ(keyboard.Pending(), 0u);
    EXPECT_EQ(Stamps(), "C:|E:|G:991231|J:230101");
    EXPECT_EQ(s.RowText(12).substr(20, 18), "   144 MHz >      ");
  }
}

TEST_F(MultibandSelectionTest, EnterChoosesAStoredContestOfThatBandOnly) {
  AddContest('E', "240501");
  AddContest('E', "240503");
  AddContest('C', "240502");
  keyboard.PressScan(scan::kDown);  // E
  keyboard.Enter();                 // the file selection of E
  keyboard.Type("c");               // not offered: C is not this row's band
  keyboard.PressScan(scan::kUp);    // the older contest
  keyboard.Enter();
  keyboard.PressScan(scan::kDown);
  keyboard.PressScan(scan::kDown);  // the OK mark
  keyboard.Enter();
  Select();
  EXPECT_EQ(keyboard.Pending(), 0u);
  EXPECT_EQ(Stamps(), "C:240504|E:240501|G:991231|J:230101");
  // The dialog offered band E alone, and the window came back as it was.
  bool dialogShown = false;
  for (const auto& shot : terminal.shots) {
    const std::string page = PageRows(shot, 1, 25);
    if (page.find("Available bands: E\n") != std::string::npos ||
        page.find("Available bands: E ") != std::string::npos) {
      dialogShown = true;
      EXPECT_EQ(page.find("Selected band  : C"), std::string::npos);
    }
  }
  EXPECT_TRUE(dialogShown);
  EXPECT_EQ(s.RowText(13).substr(20, 19), "   432 MHz > 240501");
}

TEST_F(MultibandSelectionTest, AFileSelectionLeftWithoutAChoiceEmptiesTheStamp) {
  AddContest('C', "240504");
  keyboard.Enter();  // the file selection of C
  keyboard.Esc();
  keyboard.PressScan(scan::kUp);
  keyboard.Enter();
  Select();
  EXPECT_EQ(keyboard.Pending(), 0u);
  EXPECT_EQ(Stamps(), "C:|E:|G:991231|J:230101");
}

TEST_F(MultibandSelectionTest, EscAfterChangesPutsEveryStampBack) {
  AddContest('E', "240503");
  keyboard.PressScan(scan::kF3);    // C emptied
  keyboard.PressScan(scan::kDown);  // E chosen
  keyboard.Enter();
  keyboard.Enter();
  keyboard.PressScan(scan::kDown);  // G emptied
  keyboard.PressScan(scan::kDel);
  keyboard.Esc();
  Select();
  EXPECT_EQ(keyboard.Pending(), 0u);
  EXPECT_EQ(Stamps(), "C:240504|E:|G:991231|J:230101");

  // Esc on the OK mark as well.
  keyboard.PressScan(scan::kF3);
  keyboard.PressScan(scan::kUp);
  keyboard.Esc();
  Select();
  EXPECT_EQ(Stamps(), "C:240504|E:|G:991231|J:230101");
}

}  // namespace
}  // namespace logger
