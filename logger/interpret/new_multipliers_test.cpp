/*
 * Tests the new-multiplier checks and counts for DXCC entities, large squares and optional
 * exchanges. The fixture runs the three checks, which set the heading-row marks and give position
 * marks. It then runs the counts with those marks and only then advances QsoCount, since the
 * counts add slot QsoCount. Results are compared with the heading row and with the full re-check.
 */
#include "logger/interpret/new_multipliers.h"

#include <gtest/gtest.h>

#include <random>

#include "core/model/recheck.h"
#include "logger/interpret/interpret_fixture.h"

namespace logger {
namespace {

using testing::EntryFixture;

struct NewMultipliers : EntryFixture {
  /// Stores the current QSO as the entry loop does for a valid QSO: the checks give the
  /// marks while typing, the counts take them when it is stored.
  void Store(std::string_view call, std::string_view wwl, std::string_view exchange) {
    core::QsoRecord& q = Current();
    q.SetCallsign(call);
    const core::CallsignLookup found = core::LookupCallsign(s.run.dxcc, call);
    q.Dxcc = found.Dxcc;
    q.RawCallSpan = found.RawCallSpan;
    q.Wwl = wwl;
    q.OptionalExchange = exchange;
    q.SetStatus('V');
    const int dxccMark = CheckNewDxcc(s, q.Dxcc);
    const int squareMark = CheckNewSquare(s, q.Wwl.view());
    const int exchangeMark = CheckNewExchange(s, q.OptionalExchange.view());
    // Were QsoCount incremented first, the counts would read the next slot instead of this QSO.
    CountNewExchange(s, exchangeMark);
    CountNewSquare(s, squareMark);
    CountNewDxcc(s, dxccMark);
    ++s.log.QsoCount;
  }
  char Mark(int column) const { return static_cast<char>(Cell(column, 19).ch); }
};

TEST_F(NewMultipliers, MarksOnTheHeadingRow) {
  s.defaults.OptionalExchangeType = "DOK";
  Store("OZ1ABC", "JO65AA", "B12");
  // The entity of the stored QSO 1 is listed, so the check gives 0 and a blank.
  EXPECT_EQ(CheckNewDxcc(s, s.log.Qso(1).Dxcc), 0);
  EXPECT_EQ(Mark(kDxccMarkColumn), ' ');
  EXPECT_GT(CheckNewDxcc(s, 1), 0);  // DL, not worked yet
  EXPECT_EQ(Mark(kDxccMarkColumn), '!');
  // A new mark blinks because ShowMark sets the top bit of the attribute.
  EXPECT_TRUE(Cell(kDxccMarkColumn, 19).attr & 0x80);
  EXPECT_EQ(CheckNewDxcc(s, 0), 0);
  EXPECT_EQ(Mark(kDxccMarkColumn), '?');

  // Only four characters count: JO65XX lies in the square of the stored JO65AA.
  EXPECT_EQ(CheckNewSquare(s, "JO65XX"), 0);
  EXPECT_EQ(Mark(kSquareMarkColumn), ' ');
  EXPECT_GT(CheckNewSquare(s, "JO66AA"), 0);
  EXPECT_EQ(Mark(kSquareMarkColumn), '!');

  // This is 51 plus the three letters of DOK.
  EXPECT_EQ(ExchangeMarkColumn(s), 54);
  EXPECT_EQ(CheckNewExchange(s, "B12"), 0);
  EXPECT_EQ(Mark(54), ' ');
  EXPECT_GT(CheckNewExchange(s, "B13"), 0);
  EXPECT_EQ(Mark(54), '!');
  EXPECT_EQ(CheckNewExchange(s, ""), 0);
  EXPECT_EQ(Mark(54), ' ');
}

TEST_F(NewMultipliers, ExchangeListEntryCountsUpToItsLimit) {
  s.defaults.OptionalExchangeType = "CTY";
  core::ExchangeList& list = s.log.ExchangeList;
  list.Entries[0].Text = "CTY";
  // Each entry holds a text and a limit on how many QSOs count it.
  list.Entries[1] = {"AB", 2};
  list.Entries[2] = {"CD", 1};
  list.ListCount = 2;
  s.log.ExchangeKind = core::kExchangeList;

  Store("OZ1ABC", "JO65AA", "AB");
  EXPECT_EQ(Mark(54), '!');
  Store("OZ1ABD", "JO65AA", "AB");
  EXPECT_EQ(Mark(54), '!');  // listed already, but it still counts
  // After the first AB its counter is 1, below the limit 2, so the second AB counts again.
  EXPECT_EQ(s.log.ExchangeMultiplierCount, 2);
  Store("OZ1ABE", "JO65AA", "AB");
  // The third AB finds the counter at its limit, so there is no mark and no count, and the sorted
  // list holds AB once.
  EXPECT_EQ(Mark(54), ' ');
  EXPECT_EQ(s.log.ExchangeMultiplierCount, 2);
  EXPECT_EQ(s.log.ExchangeCount, 1);
  Store("OZ1ABF", "JO65AA", "CD");
  // CD is new and within its limit 1, so both counts rise.
  EXPECT_EQ(s.log.ExchangeMultiplierCount, 3);
  EXPECT_EQ(s.log.ExchangeCount, 2);

  // The full re-check agrees.
  const int32_t counted = s.log.ExchangeMultiplierCount;
  core::CountExchanges(s.log, s.defaults, s.log.QsoCount - 1);
  EXPECT_EQ(s.log.ExchangeMultiplierCount, counted);
}

TEST_F(NewMultipliers, FreeTextExchangesCountEachText) {
  s.defaults.OptionalExchangeType = "DOK";
  s.log.ExchangeKind = core::kExchangeFreeText;
  Store("OZ1ABC", "JO65AA", "B12");
  Store("OZ1ABD", "JO65AA", "B12");
  Store("OZ1ABE", "JO65AA", "A01");
  EXPECT_EQ(s.log.ExchangeCount, 2);
  // Without a list each distinct text is one multiplier, so both counts are 2: B12 and A01.
  EXPECT_EQ(s.log.ExchangeMultiplierCount, 2);
  EXPECT_EQ(s.log.NewExchangeQsos[1], 3);  // A01 sorts first
  EXPECT_EQ(s.log.NewExchangeQsos[2], 1);
}

// The lists kept by insertion while logging are the lists the full re-check builds.
TEST_F(NewMultipliers, InsertionKeepsTheListsOfTheFullRecheck) {
  s.defaults.OptionalExchangeType = "DOK";
  s.log.ExchangeKind = core::kExchangeFreeText;
  // A fixed seed gives the same 300 QSOs on each run, and about one in four of them has an empty
  // exchange.
  std::mt19937 random(11);
  const std::vector<std::string> prefixes = {"DL", "G", "OH", "OZ", "PA", "SM"};
  for (int i = 0; i < 300; ++i) {
    const std::string call = prefixes[random() % prefixes.size()] + "1A" + char('A' + i % 26);
    const std::string wwl = std::string{char('I' + random() % 4), char('N' + random() % 3),
                                        char('0' + random() % 10), '5'} +
                            "AA";
    const std::string exchange = random() % 4 == 0 ? "" : "X" + std::to_string(random() % 40);
    Store(call, wwl, exchange);
  }
  // This copies the lists the insertions built, before the re-check overwrites them in s.log.
  const core::BandLog kept = s.log;
  const int n = s.log.QsoCount - 1;
  core::CountDxccs(s.log, s.run.dxcc, n);
  core::CountSquares(s.log, n);
  core::CountExchanges(s.log, s.defaults, n);
  EXPECT_EQ(kept.DxccCount, s.log.DxccCount);
  EXPECT_EQ(kept.NewDxccQsos, s.log.NewDxccQsos);
  EXPECT_EQ(kept.SquareCount, s.log.SquareCount);
  EXPECT_EQ(kept.NewSquareQsos, s.log.NewSquareQsos);
  EXPECT_EQ(kept.ExchangeCount, s.log.ExchangeCount);
  EXPECT_EQ(kept.NewExchangeQsos, s.log.NewExchangeQsos);
  EXPECT_EQ(kept.ExchangeMultiplierCount, s.log.ExchangeMultiplierCount);
}

TEST_F(NewMultipliers, CountAfterTheListChangedDoesNotListTwice) {
  Store("OZ1ABC", "JO65AA", "");
  // A mark found while typing, then the same square counted by another QSO (an edit
  // and its re-check) before this one is stored.
  core::QsoRecord& q = Current();
  q.Wwl = "JO66AA";
  const int mark = CheckNewSquare(s, q.Wwl.view());
  ASSERT_GT(mark, 0);
  s.log.Qso(1).Wwl = "JO66AA";
  // The re-check lists JO66 through QSO 1, the only stored QSO, giving one square.
  core::CountSquares(s.log, 1);
  // Insert searches again, finds JO66 listed and adds nothing despite the stale mark.
  CountNewSquare(s, mark);
  EXPECT_EQ(s.log.SquareCount, 1);
}

}  // namespace
}  // namespace logger
