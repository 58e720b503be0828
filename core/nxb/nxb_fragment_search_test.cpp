#include "core/nxb/nxb_fragment_search.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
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

using namespace std::string_literals;

std::string Database(const std::vector<NxbRecord>& records) {
  std::string bytes;
  for (const auto& r : records) AppendNxbRecord(r, bytes);
  return bytes;
}

TEST(NxbFindBytes, AgreesWithStringFind) {
  std::mt19937 random(7);
  // A small alphabet gives many partial matches and first/last byte candidates.
  const std::string alphabet = "AB1\0\xff"s;
  for (int round = 0; round < 3000; ++round) {
    std::string haystack(random() % 200, ' ');
    for (char& c : haystack) c = alphabet[random() % alphabet.size()];
    std::string needle(1 + random() % 6, ' ');
    for (char& c : needle) c = alphabet[random() % alphabet.size()];
    size_t from = random() % (haystack.size() + 2);
    std::string_view h(haystack);
    ASSERT_EQ(NxbFindBytes(h, needle, from), h.find(needle, from))
        << "round " << round << " from " << from;
  }
}

TEST(NxbFindBytes, EdgesOfTheHaystack) {
  std::string h(100, 'x');
  h.replace(0, 3, "ABC");
  h.replace(97, 3, "XYZ");
  EXPECT_EQ(NxbFindBytes(h, "ABC"), 0u);
  EXPECT_EQ(NxbFindBytes(h, "XYZ"), 97u);
  EXPECT_EQ(NxbFindBytes(h, "ABC", 1), std::string_view::npos);
  EXPECT_EQ(NxbFindBytes(h, "XYZ", 98), std::string_view::npos);
  EXPECT_EQ(NxbFindBytes(h, "", 5), 5u);
  EXPECT_EQ(NxbFindBytes(h, "x", 101), std::string_view::npos);
  EXPECT_EQ(NxbFindBytes("", "A"), std::string_view::npos);
  EXPECT_EQ(NxbFindBytes("AB", "ABC"), std::string_view::npos);
}

// What the scan must find, tested record by record.
std::vector<NxbRecord> Reference(const std::vector<NxbRecord>& records, std::string_view fragment,
                                 size_t maxMatches) {
  std::vector<NxbRecord> out;
  for (const auto& r : records) {
    if (out.size() == maxMatches) break;
    if (r.Call.find(fragment) != std::string::npos || r.Wwl1.find(fragment) != std::string::npos ||
        r.Wwl2.find(fragment) != std::string::npos) {
      out.push_back(r);
    }
  }
  return out;
}

TEST(NxbFindFragment, FindsWhatARecordByRecordTestFinds) {
  std::mt19937 random(11);
  auto text = [&](const char* chars, size_t length) {
    std::string s(length, ' ');
    for (char& c : s) c = chars[random() % std::strlen(chars)];
    return s;
  };
  // Enough records to cross the one-megabyte pieces of the search.
  std::vector<NxbRecord> records;
  for (int i = 0; i < 60000; ++i) {
    records.push_back({text("DLGK0129", 3 + random() % 6), text("JOK4A", 4),
                       random() % 2 ? text("JOK4A", 6) : "", 0, ' '});
  }
  NxbDatabase db;
  db.Assign(Database(records));
  for (std::string fragment :
       {"DL1", "GK0", "K4A", "JO", "0DL", "4AJ", "D", "DLGK0129DL", "JOK4AJ", "ZZ"}) {
    for (size_t maxMatches : {size_t{1}, size_t{36}, size_t{1000000}}) {
      auto found = NxbFindFragment(db, fragment, maxMatches);
      EXPECT_FALSE(found.Stopped);
      EXPECT_EQ(found.Records, Reference(records, fragment, maxMatches))
          << fragment << " max " << maxMatches;
    }
  }
}

// Bytes that run on from one field into the next, or lie after a text's length, are
// no part of any text.
TEST(NxbFindFragment, IgnoresPlacesOutsideTheTexts) {
  std::string bytes = Database({Station("AB", "JO40"), Station("ZZ", "JO41", "JO42AB")});
  bytes[1 + 2] = 'C';  // after the first Call: "ABC" is in the bytes, not in a text
  NxbDatabase db;
  db.Assign(bytes);
  EXPECT_TRUE(NxbFindFragment(db, "ABC", 36).Records.empty());
  // The call "ZZ" ends 12 bytes before WWL1; "\x04JO41" spans a length byte.
  EXPECT_TRUE(NxbFindFragment(db, "\x04JO41", 36).Records.empty());
  auto found = NxbFindFragment(db, "AB", 36);
  ASSERT_EQ(found.Records.size(), 2u);
  EXPECT_EQ(found.Records[0].Call, "AB");
  EXPECT_EQ(found.Records[1].Call, "ZZ");
  EXPECT_TRUE(NxbFindFragment(db, "", 36).Records.empty());
  EXPECT_TRUE(NxbFindFragment(db, "AB", 0).Records.empty());
}

TEST(NxbFindFragment, StopsAtOnceWhenAsked) {
  std::vector<NxbRecord> records(100000, Station("XX", "JO40"));
  records.push_back(Station("DL1A"));
  NxbDatabase db;
  db.Assign(Database(records));
  int asked = 0;
  auto stopped = NxbFindFragment(db, "DL1", 36, [&] { return ++asked == 2; });
  EXPECT_TRUE(stopped.Stopped);
  EXPECT_EQ(asked, 2);
  EXPECT_TRUE(stopped.Records.empty());
  asked = 0;
  auto whole = NxbFindFragment(db, "DL1", 36, [&] { return ++asked > 100; });
  EXPECT_FALSE(whole.Stopped);
  ASSERT_EQ(whole.Records.size(), 1u);
  EXPECT_EQ(whole.Records[0].Call, "DL1A");
  EXPECT_GE(asked, 3);  // 3.8 MB of records: asked once per megabyte
}

}  // namespace
}  // namespace core
