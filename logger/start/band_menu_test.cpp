/*
 * Runs BandMenu on a screen fixture: keys are queued before the call, then the band, the cancel
 * flag and the drawn page or terminal shots are checked.
 */
#include "logger/start/band_menu.h"

#include "screen/screen_fixture.h"

namespace logger {
namespace {

using screen::testing::Cp437;

struct BandMenuTest : screen::testing::ScreenFixture {};

// The unchanged page, the empty shot list and the still-pending Esc together show that one band is
// answered without drawing or reading a key.
TEST_F(BandMenuTest, OneBandIsTheAnswerWithoutDrawingOrReadingKeys) {
  const platform::PageCells page = s.page;
  keyboard.Esc();  // would cancel if the menu read it
  char band = ' ';
  // Starts true so the test sees BandMenu clear the flag.
  bool cancelled = true;
  BandMenu(s, "E", band, cancelled);
  EXPECT_EQ(band, 'E');
  EXPECT_FALSE(cancelled);
  EXPECT_EQ(s.page, page);
  EXPECT_TRUE(terminal.shots.empty());
  EXPECT_EQ(keyboard.Pending(), 1u);
}

TEST_F(BandMenuTest, ListsTheBandNamesAndGivesTheLetterChosen) {
  keyboard.Type("xa");  // x is no band; a lower-case letter counts
  char band = ' ';
  bool cancelled = true;
  BandMenu(s, "ACEG", band, cancelled);
  EXPECT_EQ(band, 'A');
  EXPECT_FALSE(cancelled);
  // Rows 7 to 18 hold the framed menu; with four bands the header and the Esc footer are shown.
  EXPECT_EQ(Rows(7, 18), Cp437("                           ╔══ Band menu ══════╗\n"
                               "                           ║                   ║\n"
                               "                           ║    Select band    ║\n"
                               "                           ║                   ║\n"
                               "                           ║   A:  50 MHz      ║\n"
                               "                           ║   C: 144 MHz      ║\n"
                               "                           ║   E: 432 MHz      ║\n"
                               "                           ║   G: 1,3 GHz      ║\n"
                               "                           ║                   ║\n"
                               "                           ║   ESC to return   ║\n"
                               "                           ║                   ║\n"
                               "                           ╚═══════════════════╝\n"));
}

TEST_F(BandMenuTest, EscCancelsAndKeepsTheBand) {
  keyboard.Esc();
  // A preset band shows that Esc leaves it untouched.
  char band = 'C';
  bool cancelled = false;
  BandMenu(s, "CE", band, cancelled);
  EXPECT_EQ(band, 'C');
  EXPECT_TRUE(cancelled);
}

// Sixteen bands exceed the twelve that keep a header, so neither header nor footer text may appear
// in the dump.
TEST_F(BandMenuTest, SixteenBandsFitWithoutHeaderAndFooter) {
  keyboard.Type("P");
  char band = ' ';
  bool cancelled = true;
  BandMenu(s, "ABCDEFGHIJKLMNOP", band, cancelled);
  EXPECT_EQ(band, 'P');
  EXPECT_NE(s.Dump().find("A:  50 MHz"), std::string::npos);
  EXPECT_NE(s.Dump().find("P: 144 GHz"), std::string::npos);
  EXPECT_EQ(s.Dump().find("Select band"), std::string::npos);
  EXPECT_EQ(s.Dump().find("ESC to"), std::string::npos);
}

TEST_F(BandMenuTest, NoBandsIsNoChoice) {
  char band = 'C';
  bool cancelled = false;
  // An empty band list cancels before any drawing and leaves band as preset.
  BandMenu(s, "", band, cancelled);
  EXPECT_TRUE(cancelled);
  EXPECT_EQ(band, 'C');
  EXPECT_TRUE(terminal.shots.empty());
}

}  // namespace
}  // namespace logger
