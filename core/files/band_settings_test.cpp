/*
 * Checks the band settings file: its name and its text against the golden fixture, a table of
 * reading rules, saving and loading back on the fixture's disk, and a save that is refused and one
 * that fails. Fields() flattens settings to "letters|PreWWL|WWLCenter|kmBell", so each case
 * compares as one string.
 */
#include "core/files/band_settings.h"

#include <gtest/gtest.h>

#include "core/files/data_file_fixture.h"

namespace core {
namespace {

using testing::Fixture;

struct BandSettingsTest : testing::ContestFilesFixture {
  static BandSettings Golden() {
    BandSettings b;
    b.WWLCh1Left = 'I';
    b.WWLCh1Right = 'K';
    b.WWLCh2Bottom = 'N';
    b.WWLCh2Top = 'P';
    b.PreWWL = "AUTO";
    b.WWLCenter = "JO55";
    b.kmBell = 900;
    return b;
  }
  static std::string Fields(const BandSettings& b) {
    return std::string{b.WWLCh1Left, b.WWLCh1Right, b.WWLCh2Bottom, b.WWLCh2Top} + "|" + b.PreWWL +
           "|" + b.WWLCenter + "|" + std::to_string(b.kmBell);
  }
};

TEST_F(BandSettingsTest, TextMatchesTheGoldenFileWithoutAFinalLineEnd) {
  EXPECT_EQ(BandSettingsFileName("/h", 'C'), "/h/MV_C_144/MIRVAK_C.BND");
  // The golden file ends right after the kmBell number, with no line end.
  EXPECT_EQ(BandSettingsText(Golden()), Fixture("MIRVAK_C.BND"));
}

TEST_F(BandSettingsTest, ReadingRules) {
  const struct {
    const char* text;
    const char* fields;
  } cases[] = {
      {"WWLCh1Left=I\r\nWWLCh1Right=K\r\nWWLCh2Bottom=N\r\nWWLCh2Top=P\r\nPreWWL=AUTO\r\n"
       "WWLCenter=JO55\r\nkmBell=900",
       "IKNP|AUTO|JO55|900"},
      {"wwlch1left = j\nPREWWL= jo ! comment\nkmbell=1200\n", "JRAR|JO||1200"},
      {"WWLCh1Left=S\r\nWWLCh2Top=\r\nWWLCenter=JO55WM\r\nkmBell=-5\r\n", "ARAR|AUTO|JO55|32767"},
      {"kmBell=40000", "ARAR|AUTO||32767"},
      {"", "ARAR|AUTO||32767"},
  };
  for (const auto& c : cases) {
    BandSettings b;
    ReadBandSettingsText(c.text, b);
    EXPECT_EQ(Fields(b), c.fields) << c.text;
  }
}

TEST_F(BandSettingsTest, SaveAndLoadBack) {
  // Before any save there is no file, so the defaults load.
  EXPECT_EQ(Fields(LoadBandSettings(disk, homeText, 'C')), Fields(BandSettings{}));
  EXPECT_TRUE(SaveBandSettings(s, disk, homeText, 'C', Golden(), cancelled));
  EXPECT_FALSE(cancelled);
  EXPECT_EQ(ReadFile(home / "MV_C_144/MIRVAK_C.BND"), Fixture("MIRVAK_C.BND"));
  EXPECT_EQ(Fields(LoadBandSettings(disk, homeText, 'C')), Fields(Golden()));
  // Band 'E' has no settings file of its own, so it still loads the defaults.
  EXPECT_EQ(Fields(LoadBandSettings(disk, homeText, 'E')), Fields(BandSettings{}));
}

TEST_F(BandSettingsTest, SaveRefusedOrFailedWritesNothing) {
  // With 99 free bytes the guard refuses, and the queued Esc closes its dialog.
  disk.freeBytes = 99;
  keyboard.Esc();
  EXPECT_FALSE(SaveBandSettings(s, disk, homeText, 'C', Golden(), cancelled));
  EXPECT_TRUE(cancelled);
  EXPECT_TRUE(Shown("to save .BND file"));
  disk.freeBytes = 100;
  // With 100 bytes the guard passes, and the forced write failure gives the write error box.
  disk.failWrites = true;
  keyboard.Esc();
  EXPECT_FALSE(SaveBandSettings(s, disk, homeText, 'C', Golden(), cancelled));
  EXPECT_TRUE(cancelled);
  EXPECT_TRUE(Shown("Error writing to disk"));
  // Neither the refused save nor the failed one leaves a settings file.
  EXPECT_FALSE(Exists(home / "MV_C_144/MIRVAK_C.BND"));
}

}  // namespace
}  // namespace core
