/*
 * Tests for reading, loading and saving the test defaults file, run on the fixture's disk,
 * keyboard and terminal. Written text is compared byte for byte with the golden fixture
 * MIRVAK.DEF, and loads are checked for upper-casing, fallbacks and normalising. Missing, keyless
 * and invalid files must raise the expected warnings. Each warning box needs one queued SPACE, and
 * Pending() of zero shows that every queued key was used. Saves are checked by which files hold
 * the golden text afterwards and by the fixture's count of whole-file writes.
 */
#include "core/files/test_defaults_file.h"

#include <gtest/gtest.h>

#include "core/files/data_file_fixture.h"

namespace core {
namespace {

using testing::Fixture;

// Write places a file on the fixture's disk; homeText, home, d, s, keyboard, terminal and
// cancelled also come from the fixture.
struct TestDefaultsFileTest : testing::ContestFilesFixture {
  /// The defaults of the golden file MIRVAK.DEF.
  static TestDefaults GoldenDefaults() {
    TestDefaults g;
    g.OwnCall = "OZ1ABC";
    g.OwnWWL = "JO55WM";
    g.OwnOptionalExchange = "AB";
    g.QSOUsed = 2;
    g.WWLType = 'S';
    g.ShortToNormal = true;
    g.OptionalExchangeType = "DXCC";
    g.InsertOptionalExchange = false;
    g.QSOPointsMultiplier = 2;
    g.MinQSOPoints = 5;
    g.MaxQSOPoints = 5000;
    g.QSOCalcMethod = 4;
    g.WWLBonus = 10;
    g.WWLMultiplier = 1;
    g.DXCCBonus = 100;
    g.DXCCMultiplier = 1;
    g.OptionalExchangeBonus = 20;
    g.TotalCalcMethod = 2;
    return g;
  }

  void Write(const std::string& name, std::string_view text) {
    disk.AddFile(name, std::string(text));
  }
};

TEST_F(TestDefaultsFileTest, FileNames) {
  EXPECT_EQ(TestDefaultsFileName("/h", ' '), "/h/MIRVAK.DEF");
  // A band's file lies in that band's directory rather than in the home directory.
  EXPECT_EQ(TestDefaultsFileName("/h", 'C'), "/h/MV_C_144/MIRVAK_C.DEF");
}

TEST_F(TestDefaultsFileTest, TextMatchesTheGoldenFileAndReadsBack) {
  EXPECT_EQ(TestDefaultsText(GoldenDefaults()), Fixture("MIRVAK.DEF"));
  TestDefaults read;
  ReadTestDefaultsText(Fixture("MIRVAK.DEF"), read);
  // Reading the fixture and writing it again gives the same bytes, so every value in it reads
  // back.
  EXPECT_EQ(TestDefaultsText(read), Fixture("MIRVAK.DEF"));
  // The golden file only uses 'S', so the other two locator-type words are round-tripped here.
  for (char type : {'N', 'E'}) {
    TestDefaults one;
    one.WWLType = type;
    TestDefaults back;
    ReadTestDefaultsText(TestDefaultsText(one), back);
    EXPECT_EQ(back.WWLType, type);
  }
}

TEST_F(TestDefaultsFileTest, LoadReadsEveryLineInUpperCaseThenNormalises) {
  // Each case gives the file's text, a label for failures and a check of the loaded defaults.
  const struct {
    const char* text;
    const char* what;
    std::function<bool(const TestDefaults&)> check;
  } cases[] = {
      {"QSOCalcMethod=7\r\n", "one line, the rest internal",
       [](const TestDefaults& t) {
         TestDefaults internal;
         internal.QSOCalcMethod = 7;
         // Normalising clears InsertOptionalExchange because OptionalExchangeType is empty in the
         // internal setting.
         internal.InsertOptionalExchange = false;  // normalised: there is no exchange
         return TestDefaultsText(t) == TestDefaultsText(internal) && t.WWLUsed == 1;
       }},
      {"WWLUsed=0\r\nQSOCalcMethod=1\r\n", "no locators, no distance method",
       [](const TestDefaults& t) { return t.QSOCalcMethod == 2 && t.WWLUsed == 0; }},
      {"owncall=n0call\r\nOwnOptionalExchange = dok x\r\n", "texts upper-cased",
       [](const TestDefaults& t) {
         return t.OwnCall == "N0CALL" && t.OwnOptionalExchange == "DOK X";
       }},
      {"MaxQSOPoints=1000000\nMinQSOPoints=0\n", "fallbacks, LF line ends",
       [](const TestDefaults& t) { return t.MaxQSOPoints == 1 && t.MinQSOPoints == 1; }},
      {"Comment=ignored\r\nVersion=3\r\nOperator1=OZ1ABC\r\nOwnCall=G4XYZ", "other keys",
       [](const TestDefaults& t) { return t.OwnCall == "G4XYZ"; }},
  };
  for (const auto& c : cases) {
    Write(TestDefaultsFileName(homeText, ' '), c.text);
    // Set to non-internal values so the checks prove the load reset them.
    d.OwnCall = "SOMETHING";
    d.QSOCalcMethod = 11;
    EXPECT_TRUE(LoadTestDefaults(s, disk, homeText, ' ', d).read) << c.what;
    EXPECT_TRUE(c.check(d)) << c.what << ":\n" << TestDefaultsText(d);
  }
  // No box appears in any case, because every file has known keys and valid own values.
  EXPECT_TRUE(terminal.shots.empty());
}

TEST_F(TestDefaultsFileTest, LoadOfABandsFile) {
  Write(TestDefaultsFileName(homeText, 'E'), Fixture("MIRVAK.DEF"));
  EXPECT_TRUE(LoadTestDefaults(s, disk, homeText, 'E', d).read);
  TestDefaults golden = GoldenDefaults();
  NormaliseTestDefaults(golden);
  EXPECT_EQ(TestDefaultsText(d), TestDefaultsText(golden));
}

TEST_F(TestDefaultsFileTest, MissingFileWarnsAndGivesTheInternalSetting) {
  d.OwnCall = "OZ1ABC";
  d.OptionalExchangeType = "";
  keyboard.Esc();  // only SPACE closes the box
  keyboard.PressChar(' ');
  EXPECT_FALSE(LoadTestDefaults(s, disk, homeText, 'C', d).read);
  // Zero pending keys show the box read past the Esc to the SPACE.
  EXPECT_EQ(keyboard.Pending(), 0u);
  EXPECT_TRUE(Shown("Warning message"));
  EXPECT_TRUE(Shown("Test defaults not loaded,"));
  EXPECT_TRUE(Shown("changed to internal settings"));
  // Not normalised: the internal setting asks for an exchange although it has none.
  EXPECT_EQ(TestDefaultsText(d), TestDefaultsText(TestDefaults{}));
  EXPECT_TRUE(d.InsertOptionalExchange);
}

TEST_F(TestDefaultsFileTest, FileWithoutAnyOfItsKeysWarnsAsAMissingOneDoes) {
  // An empty file, binary bytes with NULs, data-file keys only, and a misspelt key: none has a key
  // of this file.
  const char* garbage[] = {"",
                           "\x7f"
                           "ELF\x02\x01\x01\r\n\0\0",
                           "Comment=mine\r\nVersion=3\r\n", "! only a comment\r\nOwnCal=G4XYZ\r\n"};
  for (const char* text : garbage) {
    Write(TestDefaultsFileName(homeText, ' '), text);
    // Cleared so that Shown looks only at this load's boxes.
    terminal.shots.clear();
    keyboard.PressChar(' ');
    const TestDefaultsLoad loaded = LoadTestDefaults(s, disk, homeText, ' ', d);
    EXPECT_FALSE(loaded.read) << text;
    EXPECT_EQ(keyboard.Pending(), 0u) << text;
    EXPECT_TRUE(Shown("Warning message")) << text;
    EXPECT_TRUE(Shown("Test defaults file not valid,")) << text;
    EXPECT_TRUE(Shown("changed to internal settings")) << text;
    TestDefaults internal;
    // The load normalises before it finds the file not valid, so the expected result is normalised
    // too.
    NormaliseTestDefaults(internal);
    EXPECT_EQ(TestDefaultsText(d), TestDefaultsText(internal)) << text;
  }
}

TEST_F(TestDefaultsFileTest, InvalidOwnCallOrLocatorIsNamedInAWarning) {
  // Each case gives the text, the refused values expected, OwnWWL after the load, and lines some
  // box must show.
  const struct {
    const char* text;
    std::vector<RefusedDefault> refused;
    const char* ownWwl;
    std::vector<std::string> lines;
  } cases[] = {
      {"OwnCall=OZ1ABC\r\nOwnWWL=JN89A\r\n",
       {{"OwnWWL", "JN89A"}},
       "JO00AA",
       {"Own locator in test defaults", "not valid: JN89A"}},
      {"OwnWWL=JO55WM\r\nOwnCall=OZ1#BC\r\n",
       {{"OwnCall", "OZ1#BC"}},
       "JO55WM",
       {"Own callsign in test defaults", "not valid: OZ1#BC"}},
      {"OwnCall=\r\nOwnWWL=jo55wm\r\nQSOCalcMethod=2\r\n",
       {{"OwnCall", ""}},
       "JO55WM",
       {"Own callsign in test defaults", "is empty"}},
      {"OwnWWL=JO55WM\r\nOwnCall=PA/P\r\nOwnWWL=JO55WMXX\r\n",
       {{"OwnCall", "PA/P"}, {"OwnWWL", "JO55WMXX"}},
       "JO55WM",
       {"not valid: PA/P", "not valid: JO55WMXX"}},
      {"OwnCall=OZ1ABCDEFGHIJKLMNOP\r\n",
       {{"OwnCall", "OZ1ABCDEFGHIJKLMNOP"}},
       "JO00AA",
       {"not valid: OZ1ABCDEFGHIJKLMNO"}},
  };
  for (const auto& c : cases) {
    Write(TestDefaultsFileName(homeText, ' '), c.text);
    terminal.shots.clear();
    // Each refusal opens its own box, hence one SPACE each and one shot each.
    for (size_t i = 0; i < c.refused.size(); ++i) keyboard.PressChar(' ');
    const TestDefaultsLoad loaded = LoadTestDefaults(s, disk, homeText, ' ', d);
    EXPECT_TRUE(loaded.read) << c.text;
    EXPECT_EQ(loaded.refused, c.refused) << c.text;
    EXPECT_EQ(d.OwnWWL, c.ownWwl) << c.text;
    EXPECT_EQ(keyboard.Pending(), 0u) << c.text;
    EXPECT_EQ(terminal.shots.size(), c.refused.size()) << c.text;
    for (const std::string& line : c.lines) EXPECT_TRUE(Shown(line)) << c.text << ": " << line;
  }
  // Valid ones give no word.
  Write(TestDefaultsFileName(homeText, ' '), "OwnCall=PA3ABC/P\r\nOwnWWL=JO22AB12\r\n");
  terminal.shots.clear();
  EXPECT_TRUE(LoadTestDefaults(s, disk, homeText, ' ', d).refused.empty());
  EXPECT_TRUE(terminal.shots.empty());
}

TEST_F(TestDefaultsFileTest, SaveGeneralFileWritesOneFile) {
  d = GoldenDefaults();
  // A general save writes exactly one file whatever the bands and the per-band flag.
  EXPECT_TRUE(SaveTestDefaults(s, disk, homeText, ' ', d, "ACE", true, cancelled));
  EXPECT_FALSE(cancelled);
  EXPECT_EQ(disk.wholeWrites, 1);
  EXPECT_EQ(ReadFile(home / "MIRVAK.DEF"), Fixture("MIRVAK.DEF"));
}

TEST_F(TestDefaultsFileTest, SaveOfABandRewritesItsFileAndFillsMissingOnes) {
  const std::string a = TestDefaultsFileName(homeText, 'A');
  const std::string c = TestDefaultsFileName(homeText, 'C');
  const std::string e = TestDefaultsFileName(homeText, 'E');
  // A and C already have files, E has none, and B is not in setupBands.
  Write(a, "OwnCall=OLD A\r\n");
  Write(c, "OwnCall=OLD C\r\n");
  d = GoldenDefaults();
  EXPECT_TRUE(SaveTestDefaults(s, disk, homeText, 'C', d, "ACE", true, cancelled));
  // A stays, C is the given band and is rewritten, E was missing and is filled, and neither the
  // general file nor B's file appears.
  EXPECT_EQ(ReadFile(a), "OwnCall=OLD A\r\n");
  EXPECT_EQ(ReadFile(c), Fixture("MIRVAK.DEF"));
  EXPECT_EQ(ReadFile(e), Fixture("MIRVAK.DEF"));  // its band directory was made
  EXPECT_FALSE(Exists(home / "MIRVAK.DEF"));
  EXPECT_FALSE(Exists(TestDefaultsFileName(homeText, 'B')));
}

TEST_F(TestDefaultsFileTest, SaveOfABandWithoutPerBandFilesWritesTheGeneralFile) {
  Write(home / "MIRVAK.DEF", "OwnCall=OLD\r\n");
  d = GoldenDefaults();
  // The band is not in use: an existing general file stays.
  EXPECT_TRUE(SaveTestDefaults(s, disk, homeText, 'B', d, "ACE", false, cancelled));
  EXPECT_EQ(ReadFile(home / "MIRVAK.DEF"), "OwnCall=OLD\r\n");
  // C is in use, so the general file is rewritten; one write over both calls shows that the 'B'
  // save wrote nothing.
  EXPECT_TRUE(SaveTestDefaults(s, disk, homeText, 'C', d, "ACE", false, cancelled));
  EXPECT_EQ(ReadFile(home / "MIRVAK.DEF"), Fixture("MIRVAK.DEF"));
  EXPECT_EQ(disk.wholeWrites, 1);
  EXPECT_FALSE(Exists(TestDefaultsFileName(homeText, 'C')));
}

TEST_F(TestDefaultsFileTest, SaveWritesNothingWithoutBandsOrRoom) {
  // No bands: true and no write.
  EXPECT_TRUE(SaveTestDefaults(s, disk, homeText, ' ', d, "", false, cancelled));
  EXPECT_EQ(disk.wholeWrites, 0);

  // 2999 free bytes fail the space check; the Esc answers its dialog, which gives false and sets
  // cancelled.
  disk.freeBytes = 2999;
  keyboard.Esc();
  EXPECT_FALSE(SaveTestDefaults(s, disk, homeText, ' ', d, "ACE", false, cancelled));
  EXPECT_TRUE(cancelled);
  EXPECT_TRUE(Shown("to save .DEF file"));
  EXPECT_EQ(disk.wholeWrites, 0);

  // 3000 bytes pass the check, then the failing write shows its error and leaves no file.
  disk.freeBytes = 3000;
  disk.failWrites = true;
  keyboard.Esc();
  EXPECT_FALSE(SaveTestDefaults(s, disk, homeText, ' ', d, "ACE", false, cancelled));
  EXPECT_TRUE(cancelled);
  EXPECT_TRUE(Shown("Error writing to disk"));
  EXPECT_FALSE(Exists(home / "MIRVAK.DEF"));
}

}  // namespace
}  // namespace core
