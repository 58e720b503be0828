#include "logger/find/log_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace logger {
namespace {

/// A QSO with what the search looks at.
core::QsoRecord Qso(const char* call, const char* wwl, int bearing, int points,
                    const char* exchange = "", int serial = 1, int dxcc = 5) {
  core::QsoRecord q;
  q.SetCallsign(call);
  q.Wwl = wwl;
  q.Bearing = static_cast<int16_t>(bearing);
  q.QsoPoints = points;
  q.OptionalExchange = exchange;
  q.QsoNoReceived = static_cast<int16_t>(serial);
  q.Dxcc = static_cast<int16_t>(dxcc);
  return q;
}

struct LogSearchTest : ::testing::Test {
  LogSearchTest() {
    defaults.WWLUsed = 1;
    defaults.WWLType = 'N';
    defaults.OptionalExchangeType = "DOK";
  }

  /// The callsigns of the QSOs that a search text lists, in log order.
  std::string Found(const char* text) const {
    const LogSearch search = MakeLogSearch(text, defaults.WWLType);
    std::string out;
    for (const core::QsoRecord& q : qsos) {
      if (!QsoMatchesSearch(search, q, defaults)) continue;
      if (!out.empty()) out += ' ';
      out += q.Callsign.view();
    }
    return out;
  }

  core::TestDefaults defaults;
  std::vector<core::QsoRecord> qsos;
};

TEST_F(LogSearchTest, BearingRangesListScoringQsosInThatDirection) {
  qsos = {Qso("B0", "JO65AA", 0, 10),     Qso("B30", "JO65AA", 30, 10),
          Qso("B31", "JO65AA", 31, 10),   Qso("B90", "JO65AA", 90, 10),
          Qso("B119", "JO65AA", 119, 10), Qso("B120", "JO65AA", 120, 10),
          Qso("B200", "JO65AA", 200, 10), Qso("B201", "JO65AA", 201, 10),
          Qso("B299", "JO65AA", 299, 10), Qso("B300", "JO65AA", 300, 10),
          Qso("B360", "JO65AA", 360, 10), Qso("DUPE150", "JO65AA", 150, 0)};
  const struct {
    const char* text;
    const char* found;
  } cases[] = {
      {"120-200", "B120 B200"},
      {"300-30", "B0 B30 B300 B360"},  // across north
      {"-90", "B0 B30 B31 B90"},
      {"300-", "B300 B360"},
      {"200-999", "B200 B201 B299 B300 B360"},  // above 360 counts as 360
      {"-", "B0 B30 B31 B90 B119 B120 B200 B201 B299 B300 B360"},
      {"90-90", "B90"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MakeLogSearch(c.text, 'N').kind, LogSearch::Kind::kBearing) << c.text;
    EXPECT_EQ(Found(c.text), c.found) << c.text;
  }
}

TEST_F(LogSearchTest, ZeroListsQsosWithoutPointsOrWithoutDxcc) {
  qsos = {Qso("OZ1ABC", "JO65AA", 10, 10), Qso("DUPE", "JO65AA", 10, 0),
          Qso("XX9XX", "JO65AA", 10, 12, "", 1, 0), Qso("ERROR", "", 0, 0, "", 0, 0)};
  EXPECT_EQ(MakeLogSearch("0", 'N').kind, LogSearch::Kind::kZero);
  EXPECT_EQ(Found("0"), "DUPE XX9XX ERROR");
  EXPECT_EQ(Found("000"), "DUPE XX9XX ERROR");
}

TEST_F(LogSearchTest, PatternsLookAtCallsignLocatorAndExchange) {
  qsos = {Qso("OZ1ABC", "JO65HP", 10, 10, "B36"),  Qso("OZ9ABC", "JO55AA", 10, 10),
          Qso("DL1ABC", "JO31AA", 10, 10, "OZ1X"), Qso("DL2XYZ", "JO31AB", 10, 10),
          Qso("OZ1ABCD", "JO65AA", 10, 10),        Qso("SM7ABD", "JO65AB", 10, 10)};
  const struct {
    const char* text;
    const char* found;
  } cases[] = {
      {"OZ1*", "OZ1ABC DL1ABC OZ1ABCD"},
      {"JO55*", "OZ9ABC"},
      {"*ABC", "OZ1ABC OZ9ABC DL1ABC OZ1ABCD"},
      {"OZ?ABC", "OZ1ABC OZ9ABC"},
      {"OZ1ABC", "OZ1ABC"},  // exact: callsign or exchange, not locator
      {"B36", "OZ1ABC"},
      {"*B3", "OZ1ABC"},
      {"JO65??", "OZ1ABC OZ1ABCD SM7ABD"},  // wildcards on the locator, too
      {"J?65*", "OZ1ABC OZ1ABCD SM7ABD"},
      {"OZ?X", "DL1ABC"},  // and on the exchange
      {"QQ*", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MakeLogSearch(c.text, 'N').kind, LogSearch::Kind::kPattern) << c.text;
    EXPECT_EQ(Found(c.text), c.found) << c.text;
  }
  // Without locators in the contest and without an exchange, the wildcard kinds look
  // at the callsign alone; the prefix kinds look at all three.
  defaults.WWLUsed = 0;
  defaults.OptionalExchangeType = "";
  EXPECT_EQ(Found("JO65??"), "");
  EXPECT_EQ(Found("OZ?X"), "");
  EXPECT_EQ(Found("JO65*"), "OZ1ABC OZ1ABCD SM7ABD");
}

TEST_F(LogSearchTest, LocatorsAndNumbers) {
  qsos = {Qso("OZ1ABC", "JO65HP", 10, 10, "", 12), Qso("OZ9ABC", "JO65HP", 10, 10, "12", 3),
          Qso("SM7ABD", "JO65HQ", 10, 10, "", 120), Qso("DL1ABC", "JO65", 10, 10, "012", 4)};
  EXPECT_EQ(MakeLogSearch("JO65HP", 'N').kind, LogSearch::Kind::kLocator);
  EXPECT_EQ(Found("JO65HP"), "OZ1ABC OZ9ABC");
  // "JO65" is no locator where normal locators are the minimum: an exact text then.
  EXPECT_EQ(MakeLogSearch("JO65", 'N').kind, LogSearch::Kind::kPattern);
  EXPECT_EQ(MakeLogSearch("JO65", 'S').kind, LogSearch::Kind::kLocator);
  EXPECT_EQ(Found("JO65"), "");
  EXPECT_EQ(MakeLogSearch("12", 'N').kind, LogSearch::Kind::kNumber);
  EXPECT_EQ(Found("12"), "OZ1ABC OZ9ABC");   // serial 12, or exchange "12"
  EXPECT_EQ(Found("012"), "OZ1ABC DL1ABC");  // serial 12, or exchange "012"
  EXPECT_EQ(Found("120"), "SM7ABD");
}

}  // namespace
}  // namespace logger
