/*
 * Tests SearchCallDatabase on small databases built in memory and on a 300000-record file. They
 * check which records match and with which sign, that the match limit ends the scan, and that
 * stopRequested ends it before the next record.
 */
#include "logger/find/database_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logger/find/find_fixture.h"

namespace logger {
namespace {

using testing::Station;

TEST(DatabaseSearchTest, MatchesOnCallsignOrFirstLocatorWithTheirSign) {
  std::string bytes;
  for (const core::NxbRecord& r :
       {Station("DL1ABC", "JO31XX"), Station("G4XYZ", "IO91WM", "JO65AB"),
        Station("OZ1ABC", "JO65AB"), Station("SM7XYZ", "JO65AB"), Station("{", "AB")}) {
    core::AppendNxbRecord(r, bytes);
  }
  core::NxbDatabase db;
  db.Assign(bytes);
  std::string found;
  const DatabaseSearchResult result = SearchCallDatabase(
      db, MakeSearchPattern("*AB"), 66, {}, [&](const DatabaseMatch& m, int number) {
        found += std::to_string(number) + " " + m.record.Call + m.sign + "\n";
      });
  // The second locator is not searched, and "{" is no station.
  EXPECT_EQ(found, "1 DL1ABC<\n2 OZ1ABC-\n3 SM7XYZ>\n");
  EXPECT_EQ(result.matches, 3);
  EXPECT_EQ(result.recordsRead, 5);
  EXPECT_FALSE(result.stopped);

  // The wildcard kinds: a record is a candidate when one of its two texts is long enough.
  found.clear();
  SearchCallDatabase(db, MakeSearchPattern("??65??"), 66, {},
                     [&](const DatabaseMatch& m, int) { found += m.record.Call + m.sign; });
  // No callsign has 65 in the third and fourth places, and G4XYZ's IO91WM does not either, so only
  // the JO65AB locators match, each with '>'.
  EXPECT_EQ(found, "OZ1ABC>SM7XYZ>");
}

TEST(DatabaseSearchTest, StopsAtTheMatchLimit) {
  std::string bytes;
  for (int i = 0; i < 70; ++i) core::AppendNxbRecord(Station("OZ" + std::to_string(i), ""), bytes);
  core::NxbDatabase db;
  db.Assign(bytes);
  const DatabaseSearchResult result = SearchCallDatabase(db, MakeSearchPattern("OZ*"), 66, {}, {});
  EXPECT_EQ(result.matches, 66);
  // The 66th match ends the scan, so records 67 to 70 are never read.
  EXPECT_EQ(result.recordsRead, 66);
}

TEST(DatabaseSearchTest, AStopEndsTheScanOfALargeFileBeforeTheNextRecord) {
  testing::TempHome home("nxb_stop");
  using testing::BigDatabaseFile;
  core::NxbDatabase db;
  ASSERT_TRUE(db.Open(BigDatabaseFile(home, 300000)));
  ASSERT_EQ(core::NxbRecordCount(db), 300000);

  // Asked before every record; the 150001st question says stop.
  int asked = 0;
  int lastMatch = 0;
  const DatabaseSearchResult result = SearchCallDatabase(
      db, MakeSearchPattern("*/P"), 66, [&] { return ++asked == 150001; },
      [&](const DatabaseMatch&, int number) { lastMatch = number; });
  EXPECT_TRUE(result.stopped);
  // Question 150001 comes before record 150001, so 150000 records are read. The matches are the
  // multiples of 10000 up to 150000, 15 in all.
  EXPECT_EQ(result.recordsRead, 150000);
  EXPECT_EQ(result.matches, 15);  // DL010000/P .. DL150000/P
  EXPECT_EQ(lastMatch, 15);

  // Unstopped, it reads the whole file.
  const DatabaseSearchResult whole = SearchCallDatabase(db, MakeSearchPattern("*/P"), 66, {}, {});
  EXPECT_EQ(whole.recordsRead, 300000);
  // The 30 multiples of 10000 up to 300000, plus record 150001.
  EXPECT_EQ(whole.matches, 31);
}

}  // namespace
}  // namespace logger
