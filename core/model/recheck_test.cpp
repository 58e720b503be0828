/*
 * Tests the re-check passes on a BandLog: decoding RawCallSpan, marking duplicates, counting
 * DXCCs, squares and exchanges, and the choice of passes in RecheckBandLog. The fixture fills a
 * five-entity DXCC database and sets defaults that make reports and locators compulsory. Add
 * appends a complete QSO to slots 1..n and keeps QsoCount at n + 1, which leaves slot 0 unused.
 * Each test builds a log, runs one pass and checks the status letters, the counts and the
 * New...Qsos lists, which start at index 1.
 */
#include "core/model/recheck.h"

#include <gtest/gtest.h>

#include <vector>

namespace core {
namespace {

class RecheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Entity 0 has an empty name; the Dxcc numbers given to Add index this table, so 4 is PA.
    const char* names[] = {"", "DL", "G", "OZ", "PA", "F"};
    for (int i = 1; i <= 5; ++i) db.EntityNames[static_cast<size_t>(i)] = names[i];
    db.EntityCount = 5;
    // With RSTUsed and WWLUsed at 1, IsComplete needs both reports and a valid locator, so zeroing
    // a report or leaving the locator empty makes a QSO incomplete.
    d.RSTUsed = 1;
    d.WWLUsed = 1;
  }

  /// A complete QSO; the raw call is the given part of the callsign.
  QsoRecord& Add(std::string_view call, std::string_view raw, int dxcc, std::string_view wwl) {
    const int slot = ++n;
    QsoRecord& q = log.Qso(slot);
    q.SetCallsign(call);
    // RawCallSpan is the 1-based position times 10 plus the length: "PA3ABC" in "DL/PA3ABC/P" is
    // found at 3, so the span is 46. The length must stay below 10 because the decoder takes span
    // % 10.
    const size_t position = raw.empty() ? 0 : call.find(raw) + 1;
    q.RawCallSpan = static_cast<uint8_t>(position * 10 + raw.size());
    q.Dxcc = static_cast<int16_t>(dxcc);
    q.RstSent = 590;
    q.RstReceived = 590;
    q.Wwl = wwl;
    // The points differ per slot, so a test can see which QSO lost its points.
    q.QsoPoints = 100 + slot;
    // One past the last slot, since OtherQsoHasRawCall loops while i < QsoCount.
    log.QsoCount = static_cast<uint16_t>(n + 1);
    return q;
  }

  std::string Statuses() const {
    std::string s;
    for (int i = 1; i <= n; ++i) s += log.Qso(i).Status();
    return s;
  }

  template <size_t N>
  std::vector<int> List(const std::array<uint16_t, N>& list, int count) const {
    // Copies count entries starting at index 1.
    return std::vector<int>(list.begin() + 1, list.begin() + 1 + count);
  }

  BandLog log;
  TestDefaults d;
  DxccDatabase db;
  int n = 0;
};

TEST_F(RecheckTest, RawCallFromTheSpan) {
  QsoRecord q;
  q.SetCallsign("DL/PA3ABC/P");
  q.RawCallSpan = 46;
  EXPECT_EQ(RawCallOf(q), "PA3ABC");
  q.RawCallSpan = 0;
  EXPECT_EQ(RawCallOf(q), "");
  // Position 15 is past the 11 characters of the callsign.
  q.RawCallSpan = 159;  // beyond the callsign
  EXPECT_EQ(RawCallOf(q), "");
}

TEST_F(RecheckTest, LaterOfTwoCompleteQsosIsTheDuplicate) {
  Add("PA3ABC", "PA3ABC", 4, "JO22PD");
  Add("OZ1XYZ", "OZ1XYZ", 3, "JO55WM");
  Add("DL/PA3ABC/P", "PA3ABC", 1, "JO31AA");  // same home call
  MarkDuplicates(log, d, n);
  // Keys sort by raw call and then by QSO number, so QSO 1 is the reference for QSO 3; the
  // reference is complete, so QSO 3 gets D and loses its 101 + 2 points.
  EXPECT_EQ(Statuses(), "VVD");
  EXPECT_EQ(log.Qso(3).QsoPoints, 0);
  EXPECT_EQ(log.Qso(1).QsoPoints, 101);
}

TEST_F(RecheckTest, IncompleteEarlierQsoIsTheDuplicate) {
  Add("PA3ABC", "PA3ABC", 4, "JO22PD").RstReceived = 0;  // incomplete
  Add("PA3ABC", "PA3ABC", 4, "JO22PD");
  Add("PA3ABC", "PA3ABC", 4, "JO22PD");
  MarkDuplicates(log, d, n);
  // QSO 1 is incomplete while QSO 2 is complete, so QSO 1 gets D and QSO 2 becomes the reference;
  // QSO 3 then meets a complete reference and gets D.
  EXPECT_EQ(Statuses(), "DVD");  // QSO 2 becomes the reference, QSO 3 its duplicate
}

TEST_F(RecheckTest, BothIncompleteKeepsTheEarlier) {
  Add("PA3ABC", "PA3ABC", 4, "").RstSent = 0;
  Add("PA3ABC", "PA3ABC", 4, "").RstSent = 0;
  MarkDuplicates(log, d, n);
  // Neither is complete (the empty locator fails WWLUsed), so the later one gets D.
  EXPECT_EQ(Statuses(), "VD");
}

TEST_F(RecheckTest, RoversAreComparedWithTheLastReferenceOnly) {
  Add("PA3ABC/R", "PA3ABC", 4, "JO22PD");
  Add("PA3ABC/R", "PA3ABC", 4, "JO21PD");
  Add("PA3ABC/R", "PA3ABC", 4, "JO22PD");
  MarkDuplicates(log, d, n);
  // Each move of the rover changes the locator, so QSO 2 and then QSO 3 become the new reference,
  // and none is a duplicate.
  EXPECT_EQ(Statuses(), "VVV");

  Add("PA3ABC/R", "PA3ABC", 4, "JO22PD");  // same locator as QSO 3 right before it
  Add("PA3ABC", "PA3ABC", 4, "JO22PD");    // one of the two a rover is enough
  MarkDuplicates(log, d, n);
  // QSOs 4 and 5 are compared with reference 3, which has the same locator, and both get D;
  // statuses that are already set stay unchanged.
  EXPECT_EQ(Statuses(), "VVVDD");
}

TEST_F(RecheckTest, EmptyRawCallsAreOneCallsign) {
  Add("ERROR", "", 0, "");
  Add("ERROR", "", 0, "");
  Add("ERROR", "", 0, "");
  MarkDuplicates(log, d, n);
  // Span 0 gives every QSO the empty name, so all three form one group; none is complete, so the
  // later two get D.
  EXPECT_EQ(Statuses(), "VDD");
}

TEST_F(RecheckTest, ZeroQsosChangeNothing) {
  Add("PA3ABC", "PA3ABC", 4, "JO22PD");
  Add("PA3ABC", "PA3ABC", 4, "JO22PD");
  log.DxccCount = 9;
  // With n = 0, MarkDuplicates returns before sorting, while the counting passes still reset their
  // counts to 0.
  MarkDuplicates(log, d, 0);
  CountDxccs(log, db, 0);
  CountSquares(log, 0);
  EXPECT_EQ(Statuses(), "VV");
  EXPECT_EQ(log.DxccCount, 0);
  EXPECT_EQ(log.SquareCount, 0);
}

TEST_F(RecheckTest, CountDxccsFirstQsoOfEachEntityInNameOrder) {
  Add("PA3ABC", "PA3ABC", 4, "JO22PD");
  Add("OZ1XYZ", "OZ1XYZ", 3, "JO55WM");
  Add("DL1AAA", "DL1AAA", 1, "JO31AA");
  Add("PA0ZZZ", "PA0ZZZ", 4, "JO21AA");
  Add("DL2BBB", "DL2BBB", 1, "JO41AA").SetStatus('D');
  Add("G4ABC", "G4ABC", 2, "IO91WM").SetStatus('I');
  Add("N0CALL", "N0CALL", 0, "JO00AA");  // no entity
  CountDxccs(log, db, n);
  EXPECT_EQ(log.DxccCount, 3);
  EXPECT_EQ(List(log.NewDxccQsos, log.DxccCount), (std::vector<int>{3, 2, 1}));  // DL, OZ, PA
}

TEST_F(RecheckTest, OnlyEntityZeroCountsNothing) {
  Add("N0CALL", "N0CALL", 0, "JO00AA");
  Add("N1CALL", "N1CALL", 0, "JO00AA");
  CountDxccs(log, db, n);
  EXPECT_EQ(log.DxccCount, 0);
}

TEST_F(RecheckTest, CountSquares) {
  Add("PA3ABC", "PA3ABC", 4, "JO22PD");
  Add("OZ1XYZ", "OZ1XYZ", 3, "JO55WM");
  Add("PA0ZZZ", "PA0ZZZ", 4, "JO22AA");
  Add("DL1AAA", "DL1AAA", 1, "");
  Add("DL2BBB", "DL2BBB", 1, "IO91WM").SetStatus('D');
  Add("F5ABC", "F5ABC", 5, "JN18");
  CountSquares(log, n);
  EXPECT_EQ(log.SquareCount, 3);
  // Squares JN18, JO22 and JO55 sort in that order, with first QSOs 6, 1 and 2; QSO 3 repeats
  // JO22, QSO 4 has no locator and QSO 5 is a duplicate.
  EXPECT_EQ(List(log.NewSquareQsos, log.SquareCount), (std::vector<int>{6, 1, 2}));
}

TEST_F(RecheckTest, SquareCountStopsAtItsCapacity) {
  for (int i = 0; i < 300; ++i) {
    // Hundreds, tens and units of i give the second, third and fourth character, so the 300
    // squares are distinct and sort in slot order.
    const std::string wwl = {static_cast<char>('A' + i / 100 % 18),
                             static_cast<char>('A' + i / 10 % 10), static_cast<char>('0' + i % 10),
                             '0'};
    Add("PA3ABC", "PA3ABC", 4, wwl);
  }
  CountSquares(log, n);
  EXPECT_EQ(log.SquareCount, 255);
  // The list stops at 255 entries, and the 255th square belongs to slot 255.
  EXPECT_EQ(log.NewSquareQsos[255], 255);
}

TEST_F(RecheckTest, CountExchangesOfABuiltInKind) {
  d.OptionalExchangeType = "PREFIX";
  log.ExchangeKind = kExchangePrefix;
  Add("PA3ABC", "PA3ABC", 4, "JO22PD").OptionalExchange = "PA3";
  Add("PA3XYZ", "PA3XYZ", 4, "JO22PD").OptionalExchange = "PA3";
  Add("OZ1XYZ", "OZ1XYZ", 3, "JO55WM").OptionalExchange = "OZ1";
  Add("DL1AAA", "DL1AAA", 1, "JO31AA").OptionalExchange = "DL1";
  log.Qso(4).SetStatus('D');
  CountExchanges(log, d, n);
  EXPECT_EQ(log.ExchangeCount, 2);
  // QSO 4 is a duplicate and drops DL1; OZ1 sorts before PA3, whose first QSO is 1.
  EXPECT_EQ(List(log.NewExchangeQsos, log.ExchangeCount), (std::vector<int>{3, 1}));
  // A built-in kind uses the count itself as the multiplier count.
  EXPECT_EQ(log.ExchangeMultiplierCount, 2);
}

// Builds an 8-byte record: a length byte, the text padded with zeros, and a number in the last
// byte. Here 2, 1 and 3 act as the limits of A01, B02 and C03, as the expected counts show.
std::string Record(std::string_view text, uint8_t number) {
  std::string r(8, '\0');
  r[0] = static_cast<char>(text.size());
  r.replace(1, text.size(), text);
  r[7] = static_cast<char>(number);
  return r;
}

TEST_F(RecheckTest, CountExchangesOfAListUpToEachLimit) {
  d.OptionalExchangeType = "DOK";
  ASSERT_TRUE(
      ReadExchangeList(Record("DOK", 0) + Record("A01", 2) + Record("B02", 1) + Record("C03", 3),
                       log.ExchangeList, log.ExchangeKind));
  for (const char* x : {"A01", "A01", "A01", "B02", "B02", "X99"}) {
    Add("PA3ABC", "PA3ABC", 4, "JO22PD").OptionalExchange = x;
  }
  log.Qso(6).SetStatus('D');
  CountExchanges(log, d, n);
  EXPECT_EQ(log.ExchangeCount, 2);            // A01 and B02 among valid QSOs
  // The counters cap A01's three QSOs at 2 and B02's two at 1; X99 is not on the list.
  EXPECT_EQ(log.ExchangeMultiplierCount, 3);  // A01 twice, B02 once
  EXPECT_EQ(log.ExchangeList.Counters[1], 2);

  // A second re-check of the same log gives the same count.
  CountExchanges(log, d, n);
  // The counters are zeroed on each call, so a repeat gives the same sum.
  EXPECT_EQ(log.ExchangeMultiplierCount, 3);
  log.Qso(1).OptionalExchange = "C03";
  log.Qso(2).OptionalExchange = "C03";
  CountExchanges(log, d, n);
  // Only QSO 3 is left with A01, and C03's two QSOs are below its limit of 3.
  EXPECT_EQ(log.ExchangeMultiplierCount, 4);  // A01 1, B02 1, C03 2
}

TEST_F(RecheckTest, RecheckRunsThePassesTheDefaultsAskFor) {
  Add("PA3ABC", "PA3ABC", 4, "JO22PD");
  Add("PA3ABC", "PA3ABC", 4, "JO22PD").OptionalExchange = "X";
  log.ExchangeCount = 7;
  d.WWLUsed = 0;
  RecheckBandLog(log, d, db, n);
  // With no exchange type, both QSOs are complete, so QSO 2 gets D and only QSO 1 counts toward
  // DxccCount.
  EXPECT_EQ(Statuses(), "VD");
  EXPECT_EQ(log.DxccCount, 1);
  EXPECT_EQ(log.SquareCount, 0);
  EXPECT_EQ(log.ExchangeCount, 7);  // no exchange type: not counted

  d.WWLUsed = 1;
  d.OptionalExchangeType = "RAWCAL";
  log.ExchangeKind = kExchangeRawCall;
  log.Qso(1).OptionalExchange = "PA3ABC";
  RecheckBandLog(log, d, db, n);
  EXPECT_EQ(log.SquareCount, 1);
  EXPECT_EQ(log.ExchangeCount, 1);
}

}  // namespace
}  // namespace core
