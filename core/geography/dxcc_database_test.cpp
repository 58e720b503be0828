/*
 * Tests LoadDxccDatabase on files built record by record in an in-memory disk, covering clamping,
 * cut records, both table limits and reloading.
 */
#include "core/geography/dxcc_database.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/fake/memory_disk.h"

namespace core {
namespace {

// One 9-byte record: number (low byte first), length byte, six text bytes padded with pad.
std::string Record(int number, std::string_view text, int lengthByte = -1, char pad = '\0') {
  std::string r;
  r += static_cast<char>(number & 0xFF);
  r += static_cast<char>((number >> 8) & 0xFF);
  // The length defaults to the text size, but a test can give any byte to exercise the reader's
  // clamp.
  r += static_cast<char>(lengthByte >= 0 ? lengthByte : static_cast<int>(text.size()));
  std::string body(text.substr(0, 6));
  body.resize(6, pad);
  return r + body;
}

class DxccFile : public ::testing::Test {
 protected:
  void Write(const std::string& bytes) { disk.AddFile(path, bytes); }
  platform::fake::MemoryDisk disk;
  std::string path = "/home/op/DATABASE/MIRVAK.DXC";
  DxccDatabase db;
};

TEST_F(DxccFile, MissingFileGivesAnEmptyDatabase) {
  // Setting the counts beforehand shows that loading resets them even when the file is missing.
  db.EntityCount = 3;
  db.PrefixCount = 7;
  LoadDxccDatabase(disk, path, db);
  EXPECT_EQ(db.EntityCount, 0);
  EXPECT_EQ(db.PrefixCount, 0);
}

TEST_F(DxccFile, ReadsInterleavedEntityAndPrefixRecords) {
  // Entity and prefix records are mixed. The pad x lies beyond length 2 and is never read, and
  // number 258 uses both bytes (2, then 1).
  Write(Record(0, "DL") + Record(1, "DA") + Record(0, "OH0") + Record(1, "DL") +
        Record(0, "OZABCD") + Record(3, "OZ", -1, 'x') + Record(2, "OH0") + Record(258, "ZZ"));
  LoadDxccDatabase(disk, path, db);
  ASSERT_EQ(db.EntityCount, 3);
  EXPECT_EQ(db.EntityNames[1], "DL");
  EXPECT_EQ(db.EntityNames[2], "OH0");
  EXPECT_EQ(db.EntityNames[3], "OZAB");  // names are cut to four characters
  ASSERT_EQ(db.PrefixCount, 5);
  // Prefixes keep file order because the reader does not sort, so OZ stays before OH0.
  const std::array<std::string, 5> texts = {"DA", "DL", "OZ", "OH0", "ZZ"};
  const std::array<int, 5> entities = {1, 1, 3, 2, 258};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(db.Prefixes[static_cast<size_t>(i + 1)], texts[static_cast<size_t>(i)]) << i;
    EXPECT_EQ(db.PrefixEntities[static_cast<size_t>(i + 1)], entities[static_cast<size_t>(i)]) << i;
  }
  EXPECT_EQ(DxccName(db, 2), "OH0");
  EXPECT_EQ(DxccName(db, 0), "");
  EXPECT_EQ(DxccName(db, -1), "");
  // Entity 4 lies inside the table but was never filled, so its name is empty.
  EXPECT_EQ(DxccName(db, 4), "");
  EXPECT_EQ(DxccName(db, 501), "");
}

TEST_F(DxccFile, LengthByteAboveSixIsClampedAndNegativeNumbersArePrefixes) {
  // Length 200 is clamped to 6 and the entity name then to 4; -2 is written as bytes FE FF, a
  // nonzero number and therefore a prefix.
  Write(Record(0, "ABCDEF", 200) + Record(-2, "XYZUVW", 7));
  LoadDxccDatabase(disk, path, db);
  ASSERT_EQ(db.EntityCount, 1);
  EXPECT_EQ(db.EntityNames[1], "ABCD");
  ASSERT_EQ(db.PrefixCount, 1);
  EXPECT_EQ(db.Prefixes[1], "XYZUVW");
  EXPECT_EQ(db.PrefixEntities[1], -2);
}

TEST_F(DxccFile, RecordCutByEndOfFileIsAReadError) {
  Write(Record(0, "DL") + Record(1, "DL") + Record(1, "DM").substr(0, 5));
  LoadDxccDatabase(disk, path, db);
  // The entity record read before the cut stays; only the prefix count is zeroed.
  EXPECT_EQ(db.EntityCount, 1);
  EXPECT_EQ(db.PrefixCount, 0);
}

TEST_F(DxccFile, StopsAtTwoThousandPrefixes) {
  std::string bytes = Record(0, "E1");
  // The prefixes are P10000 to P12000, so the 2000th is P11999.
  for (int i = 0; i < 2001; ++i) bytes += Record(1, "P" + std::to_string(10000 + i));
  bytes += Record(0, "E2");
  Write(bytes);
  LoadDxccDatabase(disk, path, db);
  EXPECT_EQ(db.PrefixCount, 2000);
  EXPECT_EQ(db.Prefixes[2000], "P11999");
  EXPECT_EQ(db.EntityCount, 1);  // the entity record behind the 2000th prefix is not read
}

TEST_F(DxccFile, EntityRecordsBeyondFiveHundredAreNotCounted) {
  std::string bytes;
  for (int i = 0; i < 502; ++i) bytes += Record(0, std::to_string(1000 + i));
  bytes += Record(7, "AB");
  Write(bytes);
  LoadDxccDatabase(disk, path, db);
  // Of the names 1000 to 1501 only the first 500 are kept, ending at 1499, yet the prefix record
  // after them is still read.
  EXPECT_EQ(db.EntityCount, 500);
  EXPECT_EQ(db.EntityNames[500], "1499");
  EXPECT_EQ(db.PrefixCount, 1);
}

TEST_F(DxccFile, LoadingEmptiesTheOldContents) {
  Write(Record(0, "DL") + Record(1, "DL"));
  LoadDxccDatabase(disk, path, db);
  Write(Record(0, "OZ"));
  LoadDxccDatabase(disk, path, db);
  EXPECT_EQ(db.EntityCount, 1);
  EXPECT_EQ(db.EntityNames[1], "OZ");
  EXPECT_EQ(db.PrefixCount, 0);
  // The old prefix text is gone, not just left uncounted.
  EXPECT_EQ(db.Prefixes[1], "");
}

TEST_F(DxccFile, DirectoryInPlaceOfTheFileGivesNoPrefixes) {
  disk.AddDirectory(path);
  LoadDxccDatabase(disk, path, db);
  EXPECT_EQ(db.PrefixCount, 0);
}

}  // namespace
}  // namespace core
