/*
 * Tests the country-file parser, the table builder and the mkdxc command. The builder tests start
 * from kCty or from small hand-made entity lists and check names, numbers and which prefixes
 * survive. One test loads the encoded bytes through the core DXCC reader, and another checks the
 * real country file when it is installed. The MkdxcRun tests run the whole program in a fresh
 * temporary directory per test and inspect the results through std::filesystem.
 */
#include "tools/mkdxc/mkdxc.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "core/geography/dxcc_database.h"
#include "platform/fake/fake_disk.h"
#include "platform/fake/memory_disk.h"
#include "tools/mkdxc/cty_file.h"
#include "tools/mkdxc/dxc_builder.h"

namespace mkdxc {
namespace {

namespace fs = std::filesystem;

// RealCountryFileFitsAndAnswersAsTheWholeTable skips itself when nothing is at this path.
constexpr std::string_view kRealCty = "/usr/share/hamradio-files/cty.dat";

// A small country file in the real layout: overrides, exact calls, a WAE-only entity,
// a body over two lines.
constexpr std::string_view kCty =
    "Fiji:                     32:  56:  OC:  -17.78:  -177.92:   -12.0:  3D2:\n"
    "    3D2,=3D5X;\n"
    "Conway Reef:              32:  56:  OC:  -22.00:  -175.00:   -12.0:  3D2/c:\n"
    "    =3D20CR,=3D2C;\n"
    "Denmark:                  14:  18:  EU:   56.00:   -10.00:    -1.0:  OZ:\n"
    "    5P,5Q,OU,OV,OZ,OZ1(14)[18],OZ5{EU},OZ7X<55.0/-10.0>,=OZ1XX/LH,\n"
    "    =OZ9ABC~-1.0~;\n"
    "Faroe Islands:            14:  18:  EU:   62.07:     6.93:     0.0:  OY:\n"
    "    OW,OY,OZ7;\n"
    "Shetland Islands:         14:  27:  EU:   60.50:     1.50:     0.0:  *GM/s:\n"
    "    GM1Z,MZ5;\n";

// Keyed by prefix text, so comparisons ignore record order.
std::map<std::string, int> PrefixMap(const DxcTable& t) {
  std::map<std::string, int> m;
  for (const auto& p : t.prefixes) m[p.text] = p.entity;
  return m;
}

TEST(CtyFile, ReadsHeadersAndPrefixesWithoutOverridesOrExactCalls) {
  std::vector<CtyEntity> entities;
  std::string error;
  ASSERT_TRUE(ParseCtyFile(kCty, entities, error)) << error;
  ASSERT_EQ(entities.size(), 5u);
  EXPECT_EQ(entities[2].countryName, "Denmark");
  EXPECT_EQ(entities[2].continent, "EU");
  EXPECT_EQ(entities[2].primaryPrefix, "OZ");
  // OZ1, OZ5 and OZ7X lose their overrides, and the two '=' entries are only counted.
  EXPECT_EQ(entities[2].prefixes,
            (std::vector<std::string>{"5P", "5Q", "OU", "OV", "OZ", "OZ1", "OZ5", "OZ7X"}));
  EXPECT_EQ(entities[2].exactCalls, 2);
  EXPECT_EQ(entities[1].primaryPrefix, "3D2/c");
  EXPECT_TRUE(entities[1].prefixes.empty());
  EXPECT_EQ(entities[4].primaryPrefix, "*GM/s");
}

TEST(CtyFile, StripsEveryKindOfOverride) {
  // Each kind of override is cut from its opening character on; the last case shows that a missing
  // closing bracket still ends the prefix there.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"UA9A(16)[30]", "UA9A"},
      {"VK6<-31.9/-115.9>", "VK6"},
      {"KL7{NA}", "KL7"},
      {"ZL~-12.0~", "ZL"},
      {"OZ", "OZ"},
      {"R9(18", "R9"},
  };
  for (const auto& [entry, want] : cases) EXPECT_EQ(StripOverrides(entry), want) << entry;
}

TEST(CtyFile, EntityWithoutCompleteHeaderIsAnError) {
  std::vector<CtyEntity> entities;
  std::string error;
  // The header stops after the latitude, so it is incomplete, and the error must name the country.
  EXPECT_FALSE(ParseCtyFile("Denmark: 14: 18: EU: 56.00:\n OZ;", entities, error));
  EXPECT_NE(error.find("Denmark"), std::string::npos) << error;
}

TEST(DxcBuilder, NamesAreShortPrimaryPrefixesOrThePrefixWithoutSlash) {
  EXPECT_EQ(EntityNameOf("OZ"), "OZ");
  // Four characters or fewer stay as they are, slash included.
  EXPECT_EQ(EntityNameOf("3Y/b"), "3Y/b");
  EXPECT_EQ(EntityNameOf("3D2/c"), "3D2c");
  EXPECT_EQ(EntityNameOf("VP8/h"), "VP8h");
}

TEST(DxcBuilder, KeepsOnlyPrefixesThatChangeTheAnswer) {
  std::vector<CtyEntity> entities;
  std::string error;
  ASSERT_TRUE(ParseCtyFile(kCty, entities, error));
  const DxcTable t = BuildDxcTable(entities);
  // Conway Reef has no plain prefixes but still gets number 2; the Shetland Islands are WAE-only
  // and absent.
  EXPECT_EQ(t.entityNames, (std::vector<std::string>{"3D2", "3D2c", "OY", "OZ"}));
  // OZ1 and OZ5 fall to OZ anyway; OZ7 is the Faroes' inside Denmark's OZ, and OZ7X
  // goes back to Denmark, so all three stay.
  EXPECT_EQ(PrefixMap(t), (std::map<std::string, int>{{"3D2", 1},
                                                      {"5P", 4},
                                                      {"5Q", 4},
                                                      {"OU", 4},
                                                      {"OV", 4},
                                                      {"OW", 3},
                                                      {"OY", 3},
                                                      {"OZ", 4},
                                                      {"OZ7", 3},
                                                      {"OZ7X", 4}}));
  // Prefix records must be strictly ascending in byte order.
  for (size_t i = 1; i < t.prefixes.size(); ++i) {
    EXPECT_LT(t.prefixes[i - 1].text, t.prefixes[i].text);
  }
}

TEST(DxcBuilder, EntitiesOutOfNameOrderAreNumberedByName) {
  std::vector<CtyEntity> entities = {
      {"Denmark", "EU", "OZ", {"OZ"}, 0},
      {"Germany", "EU", "DL", {"DL", "DA"}, 0},
      {"Fiji", "OC", "3D2", {"3D2"}, 0},
  };
  const DxcTable t = BuildDxcTable(entities);
  // File order was OZ, DL, 3D2, so the builder numbers the entities by name.
  EXPECT_EQ(t.entityNames, (std::vector<std::string>{"3D2", "DL", "OZ"}));
  EXPECT_EQ(PrefixMap(t),
            (std::map<std::string, int>{{"3D2", 1}, {"DA", 2}, {"DL", 2}, {"OZ", 3}}));
}

TEST(DxcBuilder, NamesThatAreTooLongOrTakenGetAFreeLastCharacter) {
  std::vector<CtyEntity> entities = {
      {"A", "EU", "VP2E/x", {"VP2EX"}, 0},
      {"B", "EU", "VP2E", {"VP2E"}, 0},
  };
  const DxcTable t = BuildDxcTable(entities);
  ASSERT_EQ(t.entityNames.size(), 2u);
  // VP2E/x is five characters without its slash, so it becomes VP2 plus the first free character,
  // 0.
  EXPECT_EQ(t.entityNames[0], "VP20");
  EXPECT_EQ(t.entityNames[1], "VP2E");
}

TEST(DxcBuilder, BeyondTheLimitsEuropeanEntitiesAndPrefixesComeFirst) {
  std::vector<CtyEntity> entities = {
      {"Fiji", "OC", "3D2", {"3D2", "3D3"}, 0},
      {"Japan", "AS", "JA", {"JA", "JR"}, 0},
      {"Denmark", "EU", "OZ", {"OZ", "5P"}, 0},
      {"Germany", "EU", "DL", {"DL", "DA"}, 0},
  };
  // With 3 entities and 5 prefixes allowed, Japan is the only entity past the cut and Fiji's 3D3
  // the only prefix past it.
  const DxcTable t = BuildDxcTable(entities, DxcLimits{3, 5});
  EXPECT_EQ(t.entityNames, (std::vector<std::string>{"3D2", "DL", "OZ"}));
  EXPECT_EQ(PrefixMap(t),
            (std::map<std::string, int>{{"5P", 3}, {"DA", 2}, {"DL", 2}, {"OZ", 3}, {"3D2", 1}}));
  bool told = false;
  // The cut entity must be named in some report line.
  for (const auto& line : t.report) told = told || line.find("JA") != std::string::npos;
  EXPECT_TRUE(told);
}

// The file reads back through the logger's own reader unchanged.
TEST(DxcBuilder, EncodedFileLoadsBack) {
  std::vector<CtyEntity> entities;
  std::string error;
  ASSERT_TRUE(ParseCtyFile(kCty, entities, error));
  const DxcTable t = BuildDxcTable(entities);
  platform::fake::MemoryDisk memory;
  memory.AddFile("/MIRVAK.DXC", EncodeDxcFile(t));
  core::DxccDatabase db;
  // The database arrays are read from index 1 here, matching the 1-based entity numbers.
  core::LoadDxccDatabase(memory, "/MIRVAK.DXC", db);
  ASSERT_EQ(db.EntityCount, t.entityNames.size());
  ASSERT_EQ(db.PrefixCount, t.prefixes.size());
  for (size_t i = 0; i < t.entityNames.size(); ++i)
    EXPECT_EQ(db.EntityNames[i + 1], t.entityNames[i]);
  for (size_t i = 0; i < t.prefixes.size(); ++i) {
    EXPECT_EQ(db.Prefixes[i + 1], t.prefixes[i].text);
    EXPECT_EQ(db.PrefixEntities[i + 1], t.prefixes[i].entity);
  }
}

// On the real country file: within the format's limits, names unique and ascending, and
// longest-prefix matching on the squeezed table gives the entity that the whole table gives
// for every prefix of the file.
TEST(DxcBuilder, RealCountryFileFitsAndAnswersAsTheWholeTable) {
  std::ifstream in{std::string(kRealCty)};
  // Skipped rather than failed when the file is absent.
  if (!in) GTEST_SKIP() << kRealCty << " is not installed";
  std::stringstream text;
  text << in.rdbuf();
  std::vector<CtyEntity> entities;
  std::string error;
  ASSERT_TRUE(ParseCtyFile(text.str(), entities, error)) << error;
  const DxcTable t = BuildDxcTable(entities);
  ASSERT_LE(t.entityNames.size(), 500u);
  ASSERT_LE(t.prefixes.size(), 2000u);
  for (size_t i = 1; i < t.entityNames.size(); ++i) {
    EXPECT_LT(t.entityNames[i - 1], t.entityNames[i]);
  }
  for (const auto& name : t.entityNames) EXPECT_LE(name.size(), 4u) << name;
  // Exact counts are checked only for the country file that contains this marker call.
  if (text.str().find("=VER20230502") != std::string::npos) {
    EXPECT_EQ(t.entityNames.size(), 340u);
    EXPECT_EQ(t.prefixes.size(), 1646u);
  }

  const std::map<std::string, int> squeezed = PrefixMap(t);
  auto longest = [&squeezed](const std::string& call) {
    // Mirrors the lookup the format allows: the longest head of at most six characters found in
    // the squeezed table, or 0 when none matches.
    for (size_t k = std::min<size_t>(call.size(), 6); k >= 1; --k) {
      auto it = squeezed.find(call.substr(0, k));
      if (it != squeezed.end()) return it->second;
    }
    return 0;
  };
  size_t checked = 0;
  for (const auto& e : entities) {
    // WAE-only entities are skipped here as the builder skips them.
    if (e.primaryPrefix.empty() || e.primaryPrefix[0] == '*') continue;
    const std::string name = EntityNameOf(e.primaryPrefix);
    for (const auto& p : e.prefixes) {
      const int entity = longest(p);
      // Every prefix of every kept entity must still resolve, and to the entity of its own name;
      // prefixes longer than six characters are checked by their first six.
      ASSERT_GT(entity, 0) << p;
      EXPECT_EQ(t.entityNames[static_cast<size_t>(entity - 1)], name) << p;
      ++checked;
    }
  }
  // Requires that more than 7000 prefixes were actually checked, so a parse that yields few
  // entries cannot pass.
  EXPECT_GT(checked, 7000u);
}

class MkdxcRun : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test gets its own directory named after the test, and TearDown removes it again.
    dir = fs::temp_directory_path() /
          ("mirvak_mkdxc_" +
           std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  int Run(std::vector<std::string> args) { return RunMkdxc(args, disk, out, err); }
  fs::path dir;
  // The tests read wholeWrites to count writes and set failWrites to refuse them.
  platform::fake::FakeDisk disk;
  std::ostringstream out, err;
};

TEST_F(MkdxcRun, WrongArgumentsShowTheUsage) {
  EXPECT_EQ(Run({"cty.dat"}), 2);
  EXPECT_EQ(err.str(), "Usage: mkdxc CTY.DAT OUT.DXC\n");
  // A usage error must not touch the disk.
  EXPECT_EQ(disk.wholeWrites, 0);
}

TEST_F(MkdxcRun, MissingCountryFileWritesNothing) {
  const std::string output = (dir / "MIRVAK.DXC").string();
  EXPECT_EQ(Run({(dir / "none.dat").string(), output}), 1);
  EXPECT_NE(err.str().find("cannot read"), std::string::npos);
  EXPECT_FALSE(fs::exists(output));
}

TEST_F(MkdxcRun, WritesTheDatabaseAndTellsWhatItKept) {
  const std::string input = (dir / "cty.dat").string();
  const std::string output = (dir / "MIRVAK.DXC").string();
  std::ofstream(input) << kCty;
  ASSERT_EQ(Run({input, output}), 0) << err.str();
  EXPECT_EQ(disk.wholeWrites, 1);
  // Four entity records and ten prefix records of nine bytes each: 126 bytes.
  EXPECT_EQ(fs::file_size(output), (4u + 10u) * 9u);
  EXPECT_NE(out.str().find("Kept 4 entities and 10 prefixes."), std::string::npos) << out.str();
  // AddWrapped puts the skipped primary prefixes right after the lead, separated by one space.
  EXPECT_NE(out.str().find("WAE-only entities: *GM/s"), std::string::npos) << out.str();
}

TEST_F(MkdxcRun, FailedWriteKeepsTheOldDatabase) {
  const std::string input = (dir / "cty.dat").string();
  const std::string output = (dir / "MIRVAK.DXC").string();
  std::ofstream(input) << kCty;
  std::ofstream(output) << "old";
  // With writes refused, the old file content must survive.
  disk.failWrites = true;
  EXPECT_EQ(Run({input, output}), 1);
  EXPECT_NE(err.str().find("write refused"), std::string::npos);
  std::ifstream back(output);
  std::string content;
  back >> content;
  EXPECT_EQ(content, "old");
}

TEST_F(MkdxcRun, CountryFileWithoutPrefixesIsRefused) {
  const std::string input = (dir / "cty.dat").string();
  // An empty country file gives exit code 1, whether at parsing or at the emptiness check, and
  // nothing is written.
  std::ofstream(input) << "";
  EXPECT_EQ(Run({input, (dir / "MIRVAK.DXC").string()}), 1);
  EXPECT_EQ(disk.wholeWrites, 0);
}

}  // namespace
}  // namespace mkdxc
