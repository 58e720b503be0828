/*
 * Checks the database reader against small databases built in memory with AppendNxbRecord, and
 * against one written to a temporary file. The look-up tests cover exact matches, prefixes and
 * extensions of stored calls, the 14-character cut, unsigned byte order, and every size up to 69
 * records followed by a "{" record. Other tests cover counting with a partial last record,
 * out-of-range reads, scan order with an early stop, and an open file keeping the record count it
 * had when opened.
 */
#include "core/nxb/nxb_database.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace core {
namespace {

// A record with the given texts, date 0 and a blank status.
NxbRecord Station(std::string call, std::string wwl1 = "", std::string wwl2 = "") {
  NxbRecord r;
  r.Call = std::move(call);
  r.Wwl1 = std::move(wwl1);
  r.Wwl2 = std::move(wwl2);
  return r;
}

namespace fs = std::filesystem;

// Concatenates the encoded records in the given order without sorting, so callers must pass them
// sorted by Call before using NxbFindCall.
std::string Database(const std::vector<NxbRecord>& records) {
  std::string bytes;
  for (const auto& r : records) AppendNxbRecord(r, bytes);
  return bytes;
}

NxbDatabase Assigned(const std::vector<NxbRecord>& records) {
  NxbDatabase db;
  db.Assign(Database(records));
  return db;
}

TEST(NxbFindCall, FindsOnlyTheExactCall) {
  NxbDatabase db = Assigned(
      {Station("DL1AB", "JO40"), Station("DL1ABC", "JO41AA", "JO42"), Station("DL1ABD", "JO43")});
  NxbRecord r;
  ASSERT_TRUE(NxbFindCall(db, "DL1ABC", r));
  EXPECT_EQ(r.Wwl1, "JO41AA");
  EXPECT_EQ(r.Wwl2, "JO42");
  // A longer call with a suffix, a prefix and a later neighbour all miss: only an equal Call
  // counts.
  EXPECT_FALSE(NxbFindCall(db, "DL1AB/P", r));
  EXPECT_FALSE(NxbFindCall(db, "DL1A", r));
  EXPECT_FALSE(NxbFindCall(db, "DL1ABE", r));
  EXPECT_FALSE(NxbFindCall(db, "", r));
  ASSERT_TRUE(NxbFindCall(db, "DL1AB", r));
  EXPECT_EQ(r.Wwl1, "JO40");
  ASSERT_TRUE(NxbFindCall(db, "DL1ABD", r));
  EXPECT_EQ(r.Wwl1, "JO43");
}

TEST(NxbFindCall, EmptyDatabaseFindsNothing) {
  NxbDatabase db;
  NxbRecord r;
  EXPECT_FALSE(NxbFindCall(db, "DL1AB", r));
  db.Assign("");
  EXPECT_FALSE(NxbFindCall(db, "DL1AB", r));
  EXPECT_FALSE(NxbFindCall(db, "", r));
}

TEST(NxbFindCall, CutsTheCallTo14Characters) {
  NxbDatabase db = Assigned({Station("A"), Station("ABCDEFGHIJKLMN", "JO40"), Station("B")});
  NxbRecord r;
  // The 16-character search is cut to ABCDEFGHIJKLMN, which equals the stored call.
  EXPECT_TRUE(NxbFindCall(db, "ABCDEFGHIJKLMNOP", r));
  EXPECT_EQ(r.Wwl1, "JO40");
}

// Every call of a sorted file is found at every size, and the "{" record at the end
// (it sorts after letters, digits and "/") never disturbs a look-up nor is found.
TEST(NxbFindCall, FindsEveryCallWithTheNoStationRecordAtTheEnd) {
  std::vector<NxbRecord> records;
  // Sizes 0 to 69 give bisections of many depths and paths; n = 0 leaves only the "{" record.
  for (int n = 0; n < 70; ++n) {
    records.clear();
    for (int i = 0; i < n; ++i) {
      char call[16];
      // For i = 27 this gives B27/P; every call ends in P, Q or R, so appending X below gives a
      // call that is not in the file.
      std::snprintf(call, sizeof call, "%c%d/%c", 'A' + i % 26, i, 'P' + i % 3);
      records.push_back(Station(call, "JO40"));
    }
    std::sort(records.begin(), records.end(),
              [](const NxbRecord& a, const NxbRecord& b) { return a.Call < b.Call; });
    records.push_back(Station("{"));
    NxbDatabase db = Assigned(records);
    for (int i = 0; i < n; ++i) {
      NxbRecord r;
      EXPECT_TRUE(NxbFindCall(db, records[i].Call, r)) << n << " " << records[i].Call;
      EXPECT_EQ(r.Call, records[i].Call);
      EXPECT_FALSE(NxbFindCall(db, records[i].Call + "X", r));
    }
  }
}

TEST(NxbFindCall, ComparesBytesAsUnsigned) {
  // A call with a byte above 127 sorts after plain ASCII ones.
  NxbDatabase db = Assigned({Station("A"), Station("Z"), Station("\x80Q")});
  NxbRecord r;
  EXPECT_TRUE(NxbFindCall(db, "\x80Q", r));
  EXPECT_TRUE(NxbFindCall(db, "A", r));
}

TEST(NxbDatabase, CountsAndReadsWholeRecordsOnly) {
  std::string bytes = Database({Station("A", "JO40"), Station("B", "JO41")});
  // One byte short of a record, so counting and reading must ignore these bytes.
  bytes += std::string(37, 'x');  // a partial last record
  NxbDatabase db;
  db.Assign(bytes);
  EXPECT_EQ(NxbRecordCount(db), 2);
  NxbRecord r = Station("unchanged");
  EXPECT_FALSE(NxbReadRecord(db, 0, r));
  EXPECT_FALSE(NxbReadRecord(db, 3, r));
  EXPECT_EQ(r.Call, "unchanged");
  ASSERT_TRUE(NxbReadRecord(db, 2, r));
  EXPECT_EQ(r.Call, "B");
  EXPECT_EQ(r.Wwl1, "JO41");
}

TEST(NxbDatabase, ScanGoesInFileOrderAndStopsWhenAsked) {
  NxbDatabase db = Assigned({Station("C"), Station("A"), Station("B")});
  std::string seen;
  NxbScan(db, [&](int32_t n, const NxbRecord& r) {
    seen += std::to_string(n) + r.Call;
    return true;
  });
  EXPECT_EQ(seen, "1C2A3B");
  seen.clear();
  NxbScan(db, [&](int32_t n, const NxbRecord& r) {
    seen += std::to_string(n) + r.Call;
    // Returning false at n = 2 stops the scan right after record 2 is visited.
    return n < 2;
  });
  EXPECT_EQ(seen, "1C2A");
}

TEST(NxbDatabase, OpensAFileAndKeepsItsRecordCount) {
  fs::path dir =
      fs::temp_directory_path() /
      ("mirvak_nxbdb_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  fs::create_directories(dir);
  std::string path = (dir / "CALLS.NXB").string();
  std::ofstream(path, std::ios::binary)
      << Database({Station("DL1A", "JO40"), Station("DL2B", "JO50AA")});
  NxbDatabase db;
  ASSERT_TRUE(db.Open(path));
  EXPECT_TRUE(db.IsOpen());
  // Growing the file meanwhile does not change what the open database holds.
  std::ofstream(path, std::ios::binary | std::ios::app) << Database({Station("DL3C")});
  EXPECT_EQ(NxbRecordCount(db), 2);
  NxbRecord r;
  EXPECT_TRUE(NxbFindCall(db, "DL2B", r));
  EXPECT_EQ(r.Wwl1, "JO50AA");
  db.Close();
  EXPECT_FALSE(db.IsOpen());
  EXPECT_EQ(NxbRecordCount(db), 0);
  // Open calls Close first, so a failed open leaves the database closed and empty.
  EXPECT_FALSE(db.Open((dir / "NONE.NXB").string()));
  EXPECT_FALSE(db.IsOpen());
  fs::remove_all(dir);
}

}  // namespace
}  // namespace core
