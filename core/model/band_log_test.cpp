/*
 * Checks the size of the slot vector, that ClearBandLog wipes counts and every slot, and how
 * LongestQso picks a QSO or returns nothing.
 */
#include "core/model/band_log.h"

#include <gtest/gtest.h>

namespace core {
namespace {

TEST(BandLogTest, HasSlotsZeroTo2000) {
  BandLog log;
  // That is 2001 slots: slot 0 plus 1..2000.
  EXPECT_EQ(log.Qsos.size(), 2001u);
  EXPECT_EQ(log.Qso(2000).Date, kBlankDate);
}

TEST(BandLogTest, ClearBandLogBlanksEverything) {
  BandLog log;
  log.QsoCount = 3;
  log.TotalQsoPoints = 10;
  log.TotalScore = 20;
  log.SquareCount = 1;
  log.DxccCount = 2;
  log.ExchangeCount = 3;
  log.ExchangeMultiplierCount = 4;
  log.Comment = "Field day";
  log.Operators[4] = "PA3ABC";
  log.ExchangeList.Counters[7] = 2;
  // Slot 0 and both end slots are filled so the test shows the reset reaches the whole vector.
  // Flags of 0 afterwards shows the QSL mark is gone too.
  for (int slot : {0, 1, 2000}) {
    QsoRecord& q = log.Qso(slot);
    q.Date = 20050704;
    q.Time = 1200;
    q.SetCallsign("PA3ABC/R");
    q.RstSent = 590;
    q.Wwl = "JO22";
    q.QsoPoints = 5;
    q.SetQslMark('Q');
  }
  ClearBandLog(log);
  EXPECT_EQ(log.QsoCount, 0);
  EXPECT_EQ(log.TotalQsoPoints, 0);
  EXPECT_EQ(log.TotalScore, 0);
  EXPECT_EQ(log.SquareCount, 0);
  EXPECT_EQ(log.DxccCount, 0);
  EXPECT_EQ(log.ExchangeCount, 0);
  EXPECT_EQ(log.ExchangeMultiplierCount, 0);
  EXPECT_TRUE(log.Comment.empty());
  EXPECT_TRUE(log.Operators[4].empty());
  EXPECT_EQ(log.ExchangeList.Counters[7], 0);
  for (int slot : {0, 1, 2000}) {
    const QsoRecord& q = log.Qso(slot);
    EXPECT_EQ(q.Date, kBlankDate);
    EXPECT_EQ(q.Time, 0);
    EXPECT_TRUE(q.Callsign.empty());
    EXPECT_EQ(q.RstSent, 0);
    EXPECT_TRUE(q.Wwl.empty());
    EXPECT_EQ(q.QsoPoints, 0);
    EXPECT_EQ(q.Flags, 0u);
  }
}

TEST(BandLogTest, LongestQsoTakesTheFirstValidOfTheGreatest) {
  BandLog log;
  TestDefaults d;
  // Slot 4 holds the greatest distance but is marked a duplicate, so it is skipped. Slots 2 and 3
  // tie at 900 and slot 2 wins. The other slots keep the status of a fresh record, which the test
  // expects to count as valid.
  const int km[] = {300, 900, 900, 1200, 50};
  for (int i = 0; i < 5; ++i) log.Qso(i + 1).Km = static_cast<int16_t>(km[i]);
  log.Qso(4).SetStatus('D');  // the 1200 km QSO is a duplicate
  log.QsoCount = 5;
  LongestQsoResult r = LongestQso(log, d);
  EXPECT_EQ(r.km, 900);
  EXPECT_EQ(r.slot, 2);

  d.WWLUsed = 0;
  r = LongestQso(log, d);
  EXPECT_EQ(r.km, 0);
  EXPECT_EQ(r.slot, 0);

  // Locators are used, but with QsoCount 0 the loop never runs.
  d.WWLUsed = 2;
  log.QsoCount = 0;
  r = LongestQso(log, d);
  EXPECT_EQ(r.slot, 0);
}

}  // namespace
}  // namespace core
