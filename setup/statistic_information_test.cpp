/*
 * Tests the post-contest statistics. StatisticsOf is run on a copy of a test log, and the square
 * map it writes beside the log is checked in the SVG and on the screen. The menu entry is tested
 * through the log selection. Keys are typed before each call, because the pages and boxes wait for
 * input.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/model/log_list.h"
#include "setup/setup_fixture.h"

namespace setup {
namespace {

// Reads the whole file as bytes. A file that cannot be opened gives an empty string, which the PNG
// check relies on when no PNG was made.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(FileBesideTest, TakesThePlaceOfTheExtension) {
  EXPECT_EQ(core::FileBeside("/h/MV_C_144/MV050704/MV050704.DAT", ".SVG"),
            "/h/MV_C_144/MV050704/MV050704.SVG");
  // The dot in "A.B" belongs to a directory, so nothing is replaced: ".LST" is appended, giving
  // "/h/A.B/LOG.LST".
  EXPECT_EQ(core::FileBeside("/h/A.B/LOG", ".LST"), "/h/A.B/LOG.LST");
}

struct StatisticInformationTest : testing::SetupFixture {};

TEST_F(StatisticInformationTest, ShowsTheFiguresAndWritesTheMapBesideTheLog) {
  const std::string dataFile =
      WriteFile("MV_C_144/MV050704/MV050704.DAT",
                ReadFile(std::string(MIRVAK_SOURCE_DIR) + "/core/files/testdata/MV050704.DAT"));
  std::unique_ptr<PostContestLog> chosen =
      LoadPostContestLog(logger::SetupRunViewOf(run), 'C', dataFile);
  ASSERT_NE(chosen, nullptr);
  keyboard.Type("\x1b\x1b ");  // the pages, the map, the box
  setup.StatisticsOf(*chosen);
  EXPECT_NE(ShownText().find("MV050704.SVG"), std::string::npos);

  const std::filesystem::path map = home / "MV_C_144/MV050704/MV050704.SVG";
  const std::string svg = ReadFile(map);
  // DL1ABC and G4XYZ/P are valid; DL5QQ is a duplicate and the rover has no locator.
  for (const char* part :
       {">JO31</text>", ">IO91</text>", "<g class=\"own\">", ">JO55</text>",
        "<title>G4XYZ/P IO91AB 900 km</title>", "<title>DL1ABC JO31AB 512 km</title>",
        "<title>OZ1ABC JO55WM Field Day 2005</title>"}) {
    EXPECT_NE(svg.find(part), std::string::npos) << part;
  }
  // rsvg-convert (librsvg2-bin) makes a PNG of it when it is installed.
  const std::string png = ReadFile(home / "MV_C_144/MV050704/MV050704.PNG");
  // The PNG is only expected when rsvg-convert is on the path, the same program the code looks for
  // with ProgramOnPath.
  if (std::system("command -v rsvg-convert >/dev/null 2>&1") == 0) {
    // Compares the eight-byte PNG file signature at the start of the file.
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_NE(ShownText().find("MV050704.SVG and .PNG"), std::string::npos);
  } else {
    EXPECT_EQ(png, "");
  }
  // This check runs last, so a missing xmllint skips only the well-formedness check and not the
  // expectations above.
  if (std::system("command -v xmllint >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "xmllint (libxml2-utils) is not installed";
  }
  EXPECT_EQ(std::system(("xmllint --noout " + map.string()).c_str()), 0);
}

TEST_F(StatisticInformationTest, TheMenuEntryChoosesTheLogInTheFileSelection) {
  WriteFile("MV_C_144/MV050704/MV050704.DAT",
            ReadFile(std::string(MIRVAK_SOURCE_DIR) + "/core/files/testdata/MV050704.DAT"));
  // The selection takes "C" and Enter; the two Esc keys and the space then close the pages, the
  // map and the box as before.
  keyboard.Type("C");  // the selection opens on band A: to band C
  keyboard.Enter();
  keyboard.Type("\x1b\x1b ");
  setup.StatisticInformation();
  EXPECT_NE(ReadFile(home / "MV_C_144/MV050704/MV050704.SVG").find(">JO31</text>"),
            std::string::npos);
  // Esc in the selection leaves without a map.
  std::filesystem::remove(home / "MV_C_144/MV050704/MV050704.SVG");
  // This Esc closes the selection, so ChoosePostContestLog gives null and StatisticInformation
  // returns without writing a map.
  keyboard.Esc();
  setup.StatisticInformation();
  EXPECT_FALSE(std::filesystem::exists(home / "MV_C_144/MV050704/MV050704.SVG"));
}

}  // namespace
}  // namespace setup
