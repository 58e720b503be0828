/*
 * Checks the prefix search, the callsign lookup and the home-call cut-out against a small table
 * built in memory and, when the build has one, against a database loaded from a file. MakeDatabase
 * fills a DxccDatabase by hand, and Fixture keeps one such table as a function-local static that
 * every test shares. ExpectLookups compares each case's entity name, obtained through DxccName,
 * and its RawCallSpan. The RealDatabase suite loads its file once, and each of its tests is
 * skipped when the load left no prefixes.
 */
#include "core/geography/dxcc_lookup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "platform/posix_disk.h"

namespace core {
namespace {

// A database in memory: entities in ascending name order, prefixes sorted.
DxccDatabase MakeDatabase(const std::map<std::string, std::string>& prefixToEntity) {
  DxccDatabase db;
  // Maps each entity name to its number; std::map keeps the names in ascending order, so numbers
  // follow name order.
  std::map<std::string, int> numbers;
  // Duplicate entity names collapse here: prefixes K and N share the one entity "K".
  for (const auto& [prefix, entity] : prefixToEntity) numbers[entity] = 0;
  for (auto& [name, number] : numbers) {
    // Pre-increment makes numbering start at 1, so index 0 stays unused and Dxcc 0 can mean "not
    // found"; in Fixture "3D2" becomes 1 and "K" becomes 6.
    number = ++db.EntityCount;
    db.EntityNames[static_cast<size_t>(number)] = name;
  }
  // Iterating the map lists prefixes in ascending text order, e.g. 3D2=1, DL=2, … OZ1=9, OZ5=10.
  for (const auto& [prefix, entity] : prefixToEntity) {
    ++db.PrefixCount;
    db.Prefixes[db.PrefixCount] = prefix;
    db.PrefixEntities[db.PrefixCount] = static_cast<int16_t>(numbers[entity]);
  }
  return db;
}

// OZ1 and OZ5 are entities of their own here so that a test sees which prefix answered.
const DxccDatabase& Fixture() {
  // Built on first call and then shared by every test through the returned reference.
  static const DxccDatabase db = MakeDatabase({{"3D2", "3D2"},
                                               {"DL", "DL"},
                                               {"EA", "EA"},
                                               {"EA8", "EA8"},
                                               {"G", "G"},
                                               {"K", "K"},
                                               {"N", "K"},
                                               {"OZ", "OZ"},
                                               {"OZ1", "OZ1"},
                                               {"OZ5", "OZ5"}});
  return db;
}

struct LookupCase {
  const char* call;
  const char* entity;  // expected entity name, "" for none
  // Expected RawCallSpan: position (1-based) * 10 + length, so 46 is a home call of 6 characters
  // starting at character 4.
  int span;
};

void ExpectLookups(const DxccDatabase& db, const std::vector<LookupCase>& cases) {
  for (const auto& c : cases) {
    const CallsignLookup r = LookupCallsign(db, c.call);
    // A case's "" for no entity is compared with the name DxccName gives for the returned Dxcc.
    EXPECT_EQ(DxccName(db, r.Dxcc), c.entity) << c.call;
    // Widened to int so a failure prints the span as a number, not as the character a uint8_t
    // streams as.
    EXPECT_EQ(int{r.RawCallSpan}, c.span) << c.call;
  }
}

TEST(FindPrefix, LongestPrefixAndDistrict) {
  const DxccDatabase& db = Fixture();
  // Turns an index into its prefix text, with "-" for 0, so a failure shows which prefix answered.
  auto text = [&](int i) { return i == 0 ? std::string("-") : db.Prefixes[size_t(i)]; };
  EXPECT_EQ(text(FindPrefix(db, "OZ1ABC")), "OZ1");
  // There is no OZ2, so the longest match is OZ.
  EXPECT_EQ(text(FindPrefix(db, "OZ2ABC")), "OZ");
  // The district '5' replaces the digit 1, so OZ5ABC is searched and OZ5 wins over OZ1.
  EXPECT_EQ(text(FindPrefix(db, "OZ1ABC", '5')), "OZ5");
  // OZ7ABC has no OZ7 prefix and falls back to OZ, not to OZ1.
  EXPECT_EQ(text(FindPrefix(db, "OZ1ABC", '7')), "OZ");
  EXPECT_EQ(text(FindPrefix(db, "EA8")), "EA8");
  EXPECT_EQ(text(FindPrefix(db, "XY1AB")), "-");
  EXPECT_EQ(text(FindPrefix(db, "")), "-");
  // An empty table has PrefixCount 0 and finds nothing.
  EXPECT_EQ(FindPrefix(DxccDatabase{}, "OZ1ABC"), 0);
}

TEST(LookupCallsign, HomeCallsForeignPrefixesAndDistricts) {
  ExpectLookups(Fixture(), {
                               {"OZ1ABC", "OZ1", 16},
                               {"OZ1ABC/P", "OZ1", 16},
                               {"DL/OZ1ABC", "DL", 46},
                               {"DL/OZ1ABC/P", "DL", 46},
                               {"OZ1ABC/5", "OZ5", 16},
                               {"3D2AB/9", "3D2", 15},  // 3D9AB is nothing: plain search
                               {"G4", "G", 12},
                               {"N0CALL/MM", "K", 16},
                               {"N0CALL/AM", "K", 16},
                               {"OZ12345678", "OZ1", 17},
                           });
}

TEST(LookupCallsign, NothingForErrorAndTooShortTexts) {
  ExpectLookups(Fixture(), {{"ERROR", "", 0}, {"G", "", 0}, {"", "", 0}});
  // With no prefixes, neither part of DL/OZ1ABC can be recognised as a prefix, so the first part
  // becomes the home call: position 1, length 2.
  ExpectLookups(DxccDatabase{}, {{"OZ1ABC", "", 16}, {"DL/OZ1ABC", "", 12}});
}

TEST(LookupCallsign, TwoPartCallsTryWholePrefixesBeforeAnyMatch) {
  ExpectLookups(Fixture(), {
                               {"OZ1ABC/DL", "DL", 16},     // B is a whole prefix
                               {"EA8X/OZ1ABC", "EA8", 66},  // A less its last character
                               {"OZ1ABC/DL1", "DL", 16},    // B less its last character
                               {"DL12/OZ1ABC", "DL", 66},   // the shorter part matches
                               {"OZ1ABC/QRP", "OZ1", 16},   // the longer part matches
                               {"QQ1ABC/QRP", "", 16},      // nothing: home call before "/"
                               {"DL/", "DL", 0},            // an empty home call
                           });
}

TEST(LookupCallsign, HomeCallEndsAtTheNextSlash) {
  const DxccDatabase& db = Fixture();
  const CallsignLookup r = LookupCallsign(db, "DL/OZ1ABC/3");
  EXPECT_EQ(DxccName(db, r.Dxcc), "DL");
  EXPECT_EQ(r.RawCallSpan, 46);
  // The home call stops before the second slash: position 4, length 6.
  EXPECT_EQ(RawCallsign("DL/OZ1ABC/3", r.RawCallSpan), "OZ1ABC");
}

TEST(RawCallsign, PieceOfTheCallsign) {
  EXPECT_EQ(RawCallsign("DL/OZ1ABC", 46), "OZ1ABC");
  EXPECT_EQ(RawCallsign("OZ12345678", 17), "OZ12345");
  EXPECT_EQ(RawCallsign("OZ1ABC", 0), "");
  // Position 9 lies past the 6-character callsign, so nothing is returned.
  EXPECT_EQ(RawCallsign("OZ1ABC", 97), "");
  // Position 4 with length 9 runs past the end and is cut to the remaining "ABC".
  EXPECT_EQ(RawCallsign("OZ1ABC", 49), "ABC");
}

// The database that the build makes from the country file, with real callsigns.
class RealDatabase : public ::testing::Test {
 protected:
  // Runs once before the suite; the heap database is shared through the static pointer until
  // TearDownTestSuite.
  static void SetUpTestSuite() {
    db = new DxccDatabase;
    platform::PosixDisk disk;
    LoadDxccDatabase(disk, MIRVAK_BINARY_DIR "/bin/DATABASE/MIRVAK.DXC", *db);
  }
  static void TearDownTestSuite() {
    delete db;
    db = nullptr;
  }
  void SetUp() override {
    // A table with no prefixes means there is nothing to check, so each test skips instead of
    // failing.
    if (db->PrefixCount == 0) GTEST_SKIP() << "no DATABASE/MIRVAK.DXC in the build";
  }
  static DxccDatabase* db;
};
DxccDatabase* RealDatabase::db = nullptr;

TEST_F(RealDatabase, HoldsTheEntitiesThatContestRulesName) {
  for (const char* name : {"OZ", "OH0", "OJ0", "G", "GM", "F", "SM", "ES", "DL", "UA9"}) {
    bool found = false;
    // Entities are numbered 1..EntityCount, so a linear scan of the names is enough.
    for (int n = 1; n <= db->EntityCount; ++n) found = found || DxccName(*db, n) == name;
    EXPECT_TRUE(found) << name;
  }
}

TEST_F(RealDatabase, EveryPrefixIsFoundWhereItIs) {
  for (int i = 1; i <= db->PrefixCount; ++i) {
    // Each prefix must find its own index, so two equal prefix texts in the table would fail here;
    // ASSERT stops at the first failure.
    ASSERT_EQ(FindPrefix(*db, db->Prefixes[size_t(i)]), i) << db->Prefixes[size_t(i)];
  }
}

TEST_F(RealDatabase, EuropeanAndOtherStations) {
  // W6ABC/KH6 shows a suffix that is a prefix: KH6 gives the entity and W6ABC the home call (span
  // 15).
  ExpectLookups(*db, {
                         {"OZ1ABC", "OZ", 16},    {"OZ1ABC/P", "OZ", 16},  {"OZ1ABC/5", "OZ", 16},
                         {"OZ1ABC/MM", "OZ", 16}, {"DL/OZ1ABC", "DL", 46}, {"DL/G4ABC/P", "DL", 45},
                         {"OH0A", "OH0", 14},     {"OJ0A", "OJ0", 14},     {"OH2BH", "OH", 15},
                         {"G4ABC", "G", 15},      {"M0ABC", "G", 15},      {"2E0ABC", "G", 16},
                         {"GM4ABC", "GM", 16},    {"MM0ABC/P", "GM", 16},  {"GW4ABC", "GW", 16},
                         {"GI4ABC", "GI", 16},    {"F6ABC", "F", 15},      {"F/G4ABC", "F", 35},
                         {"SM5ABC", "SM", 16},    {"ES1ABC", "ES", 16},    {"DK2ABC", "DL", 16},
                         {"PA3ABC", "PA", 16},    {"ON4ABC", "ON", 16},    {"OK1ABC", "OK", 16},
                         {"OM3ABC", "OM", 16},    {"SP9ABC", "SP", 16},    {"HA5ABC", "HA", 16},
                         {"S51ABC", "S5", 16},    {"9A2ABC", "9A", 16},    {"YU1ABC", "YU", 16},
                         {"LZ1ABC", "LZ", 16},    {"YO3ABC", "YO", 16},    {"UR5ABC", "UR", 16},
                         {"RA3ABC", "UA", 16},    {"UA2FAA", "UA2", 16},   {"RA9ABC", "UA9", 16},
                         {"I2ABC", "I", 15},      {"IS0ABC", "IS", 16},    {"EA4ABC", "EA", 16},
                         {"EA8ABC", "EA8", 16},   {"CT1ABC", "CT", 16},    {"EI2ABC", "EI", 16},
                         {"LA9ABC", "LA", 16},    {"LY2ABC", "LY", 16},    {"YL2ABC", "YL", 16},
                         {"TF3ABC", "TF", 16},    {"OE1ABC", "OE", 16},    {"HB9ABC", "HB", 16},
                         {"HB0ABC", "HB0", 16},   {"LX1ABC", "LX", 16},    {"9H1ABC", "9H", 16},
                         {"SV1ABC", "SV", 16},    {"JA1ABC", "JA", 16},    {"W1AW", "K", 14},
                         {"N0CALL/MM", "K", 16},  {"VE3ABC", "VE", 16},    {"VK2ABC", "VK", 16},
                         {"ZL1ABC", "ZL", 16},    {"ZS6ABC", "ZS", 16},    {"PY2ABC", "PY", 16},
                         {"LU1ABC", "LU", 16},    {"4X1ABC", "4X", 16},    {"W6ABC/KH6", "KH6", 15},
                         {"KL7ABC", "KL", 16},    {"QQ1ABC/QRP", "", 16},
                     });
}

}  // namespace
}  // namespace core
