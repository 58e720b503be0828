/*
 * Tests the exchange-list functions against an in-memory disk. They cover the built-in names, the
 * file check between list and free text, and the refusal of names outside letters and digits. They
 * also cover record parsing and its size limits, the loaded-type cache, kinds set by the header,
 * and the bisection lookup. Record builds one 8-byte record, and DokList builds a small sorted
 * list from such records.
 */
#include "core/model/exchange_kind.h"

#include <gtest/gtest.h>

#include "platform/fake/memory_disk.h"

namespace core {
namespace {

// Layout: byte 0 is the length, then the text from byte 1, filler, and the number at byte 7. The
// text must be at most six bytes, or it would overwrite byte 7.
std::string Record(std::string_view text, uint8_t number) {
  std::string r(8, '\xAA');  // padding bytes after the text are arbitrary
  r[0] = static_cast<char>(text.size());
  r.replace(1, text.size(), text);
  r[7] = static_cast<char>(number);
  return r;
}

// The header is named DOK with number 0, which makes it a checked list. The four entries are in
// ascending byte order, as FindExchange needs.
std::string DokList() {
  return Record("DOK", 0) + Record("A01", 1) + Record("B22", 2) + Record("C03", 1) +
         Record("Z99", 0);
}

class ExchangeListTest : public ::testing::Test {
 protected:
  void SetUp() override { disk.AddDirectory(home + "/DATABASE"); }
  void WriteList(const std::string& name, const std::string& bytes) {
    disk.AddFile(home + "/DATABASE/MV" + name + ".VOE", bytes);
  }
  std::string Home() const { return home; }
  platform::fake::MemoryDisk disk;
  std::string home = "/home/op";
  ExchangeList list;
  // kind starts at 255 so that each test can see whether a call set it.
  ExchangeKind kind = kExchangeFreeText;
};

TEST_F(ExchangeListTest, BuiltInKindsNeedNoFile) {
  const std::pair<const char*, int> cases[] = {{"DXCC", 1}, {"PREFIX", 2}, {"RAWCAL", 3},
                                               {"MWWL", 4}, {"SWWL", 5},   {"NWWL", 6},
                                               {"MODE", 7}};
  for (const auto& [name, k] : cases) {
    EXPECT_EQ(DecideExchangeKind(disk, "/nonexistent", name), k) << name;
  }
  EXPECT_EQ(DecideExchangeKind(disk, "/nonexistent", "nwwl"), kExchangeFreeText);  // case matters
}

TEST_F(ExchangeListTest, ListFileDecidesBetweenCheckedAndFreeText) {
  WriteList("DOK", DokList());
  EXPECT_EQ(DecideExchangeKind(disk, Home(), "DOK"), kExchangeList);
  EXPECT_EQ(DecideExchangeKind(disk, Home(), "LOC"), kExchangeFreeText);
  // The empty name fails the letters-and-digits check, so no path is built.
  EXPECT_EQ(DecideExchangeKind(disk, Home(), ""), kExchangeFreeText);
}

TEST_F(ExchangeListTest, NamesOtherThanLettersAndDigitsHaveNoList) {
  // A file the path would reach if the name were used as it stands.
  disk.AddFile(home + "/DATABASE/MV../X.VOE", DokList());
  WriteList("A B", DokList());
  for (const char* name : {"../X", "A B", "A/B", "A.B", "D\xC4K"}) {
    EXPECT_EQ(ExchangeListPath(Home(), name), "") << name;
    EXPECT_EQ(DecideExchangeKind(disk, Home(), name), kExchangeFreeText) << name;
    LoadExchangeList(disk, Home(), name, list, kind);
    EXPECT_EQ(list.ListCount, 0) << name;
  }
  EXPECT_EQ(ExchangeListPath("/h", "Dok7"), "/h/DATABASE/MVDok7.VOE");
}

TEST_F(ExchangeListTest, LoadsEntriesAndHeader) {
  WriteList("DOK", DokList() + "tail");  // bytes after the last whole record are ignored
  LoadExchangeList(disk, Home(), "DOK", list, kind);
  EXPECT_EQ(kind, kExchangeList);
  // Five records minus the header give four entries.
  EXPECT_EQ(list.ListCount, 4);
  EXPECT_EQ(list.Entries[0].Text, "DOK");
  EXPECT_EQ(list.Entries[2].Text, "B22");
  EXPECT_EQ(list.Entries[2].Limit, 2);
}

TEST_F(ExchangeListTest, WrongSizesGiveNoList) {
  for (const std::string& bytes :
       {Record("DOK", 0), std::string(15, 'x'), std::string(), std::string(502 * 8, '\x01')}) {
    kind = kExchangeFreeText;
    EXPECT_FALSE(ReadExchangeList(bytes, list, kind)) << bytes.size();
    EXPECT_EQ(kind, kExchangeList);
    EXPECT_EQ(list.ListCount, 0);
    EXPECT_TRUE(list.Entries[0].Text.empty());
    EXPECT_EQ(FindExchange(list, kind, "A01", true), -1);  // every exchange passes
  }
  std::string largest = Record("BIG", 0);
  // The header plus 500 entries is the maximum of 501 records. The names E1000..E1499 ascend, so
  // the last one is entry 500.
  for (int i = 0; i < 500; ++i) largest += Record("E" + std::to_string(1000 + i), 1);
  EXPECT_TRUE(ReadExchangeList(largest, list, kind));
  EXPECT_EQ(list.ListCount, 500);
  EXPECT_EQ(FindExchange(list, kind, "E1499", true), 500);
}

TEST_F(ExchangeListTest, MissingFileGivesNoList) {
  // With no file for GONE, the bytes stay empty, so no list loads and kind is 0.
  LoadExchangeList(disk, Home(), "GONE", list, kind);
  EXPECT_EQ(kind, kExchangeList);
  EXPECT_EQ(list.ListCount, 0);
  EXPECT_EQ(FindExchange(list, kind, "ANY", true), -1);
}

TEST_F(ExchangeListTest, TextLengthIsCutToSix) {
  std::string header = Record("LONG", 0);
  std::string entry = Record("ABCDEF", 1);
  // A length byte of 9 is more than the six text bytes; the read is capped at the width.
  entry[0] = 9;
  EXPECT_TRUE(ReadExchangeList(header + entry, list, kind));
  EXPECT_EQ(list.Entries[1].Text, "ABCDEF");
}

TEST_F(ExchangeListTest, SameNameIsReadOnce) {
  WriteList("DOK", DokList());
  LoadExchangeList(disk, Home(), "DOK", list, kind);
  // Removing the file shows that the second load takes its data from the cache, not the disk.
  disk.Remove(home + "/DATABASE/MVDOK.VOE");
  kind = kExchangeFreeText;
  LoadExchangeList(disk, Home(), "DOK", list, kind);
  EXPECT_EQ(kind, kExchangeList);
  EXPECT_EQ(list.ListCount, 4);
}

TEST_F(ExchangeListTest, HeaderNumberSetsTheKind) {
  // The header number 3 makes the list's kind raw call.
  WriteList("RAW", Record("RAW", 3) + Record("PA3ABC", 1));
  LoadExchangeList(disk, Home(), "RAW", list, kind);
  EXPECT_EQ(kind, kExchangeRawCall);
  EXPECT_EQ(FindExchange(list, kind, "NOTTHERE", true), -1);  // no check for kind 3
  kind = kExchangeList;
  LoadExchangeList(disk, Home(), "RAW", list, kind);  // already loaded: kind from the header again
  EXPECT_EQ(kind, kExchangeRawCall);
}

TEST_F(ExchangeListTest, FindExchange) {
  ASSERT_TRUE(ReadExchangeList(DokList(), list, kind));
  const std::pair<const char*, int> cases[] = {
      {"A01", 1}, {"B22", 2}, {"C03", 3}, {"Z99", 4}, {"B2", 0}, {"b22", 0}, {"ZZZ", 0}, {"0", 0},
  };
  for (const auto& [x, entry] : cases) EXPECT_EQ(FindExchange(list, kind, x, false), entry) << x;
  EXPECT_EQ(FindExchange(list, kind, "", true), 0);    // must be entered: incomplete
  EXPECT_EQ(FindExchange(list, kind, "", false), -1);  // may be left out
}

}  // namespace
}  // namespace core
