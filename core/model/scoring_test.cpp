#include "core/model/scoring.h"

#include <gtest/gtest.h>

namespace core {
namespace {

struct PointsCase {
  int method;
  double km;
  int multiplier;
  const char* dxcc;
  const char* wwl;
  int mode;
  int32_t points;
};

TEST(ScoringTest, TheElevenMethods) {
  const ScoringFactors factors{3, 4, 5};
  // clang-format off
  const PointsCase cases[] = {
      {1, 123.0, 1, "DL", "JO55WM", 0, 124},
      {1, 123.9, 2, "DL", "JO55WM", 0, 248},
      {1, 0.2, 3, "DL", "JO55WM", 0, 3},
      {1, 0.0, 1, "DL", "", 0, 1},           // invalid locator: 0 km still scores 1
      {2, 800.0, 4, "DL", "JO55WM", 0, 4},
      {3, 120.0, 3, "DL", "JO55WM", 0, 7},   // 2 x 2 + 3
      {3, 49.99, 1, "DL", "JO55WM", 0, 1},
      {4, 900.0, 2, "DL", "JO00XX", 0, 4},   // same square: (0 + 2) x m
      {4, 900.0, 2, "DL", "JO01", 0, 6},     // one square north
      {4, 900.0, 1, "DL", "IO00", 0, 12},    // one field west: ten squares
      {5, 20.0, 1, "DL", "JO55WM", 0, 13},   // R(12.43 + 0.5)
      {5, 20.0, 2, "DL", "JO55WM", 0, 26},
      {6, 500.0, 2, "DL", "JO55WM", 2, 3},   // CW/CW
      {6, 500.0, 2, "DL", "JO55WM", 4, 3},   // CW/SSB
      {6, 500.0, 2, "DL", "JO55WM", 3, 2},   // SSB/CW: no extra point
      {7, 10.0, 1, "DL", "JO55WM", 0, 50},
      {7, 100.0, 1, "DL", "JO55WM", 0, 101},
      {8, 5.0, 2, "DL", "JO55WM", 0, 20},
      {8, 9.5, 1, "DL", "JO55WM", 0, 10},
      {9, 100.0, 2, "OH0", "JO55WM", 0, 606},  // 101 x (3 x 2)
      {9, 100.0, 2, "oh0", "JO55WM", 0, 202},  // names compared with case
      {9, 100.0, 2, "DL", "JO55WM", 0, 202},
      {10, 100.0, 2, "GW", "JO55WM", 0, 8},
      {10, 100.0, 2, "GB", "JO55WM", 0, 2},
      {11, 100.0, 3, "F", "JO55WM", 0, 15},
      {11, 100.0, 3, "FG", "JO55WM", 0, 3},
      {12, 100.0, 3, "F", "JO55WM", 0, 0},     // no such method
  };
  // clang-format on
  for (const PointsCase& c : cases) {
    QsoPointsInput in;
    in.method = c.method;
    in.km = c.km;
    in.multiplier = c.multiplier;
    in.dxccName = c.dxcc;
    in.wwl = c.wwl;
    in.ownWwl = "JO00AA";
    in.mode = c.mode;
    EXPECT_EQ(CalcQsoPoints(in, factors), c.points) << "method " << c.method << " km " << c.km;
  }
}

TEST(ScoringTest, MinimumAndMaximumBounds) {
  QsoPointsInput in;
  in.method = 2;
  in.multiplier = 5;
  in.minPoints = 10;
  EXPECT_EQ(CalcQsoPoints(in, {}), 0);  // 5 is below the minimum
  in.minPoints = 5;
  EXPECT_EQ(CalcQsoPoints(in, {}), 5);  // the minimum itself scores
  in.method = 1;
  in.km = 1199.5;
  in.multiplier = 1;
  in.maxPoints = 1000;
  EXPECT_EQ(CalcQsoPoints(in, {}), 1000);  // 1200 is above the maximum
  in.maxPoints = 1200;
  EXPECT_EQ(CalcQsoPoints(in, {}), 1200);
  in.minPoints = 2000;  // a minimum above the maximum: the maximum is tested first
  EXPECT_EQ(CalcQsoPoints(in, {}), 0);
  in.km = 1300;
  EXPECT_EQ(CalcQsoPoints(in, {}), 1200);
}

TEST(ScoringTest, LargeFactorsDoNotWrap) {
  QsoPointsInput in;
  in.method = 9;
  in.dxccName = "SM";
  in.km = 20017;
  in.multiplier = 100;
  in.maxPoints = 999999;
  ScoringFactors factors;
  factors.Method9Factor = 32767;  // 20018 x 3276700 is beyond 32 bits
  EXPECT_EQ(CalcQsoPoints(in, factors), 999999);
  factors.Method9Factor = -1;
  EXPECT_EQ(CalcQsoPoints(in, factors), 0);
}

TEST(ScoringTest, SquareDistance) {
  EXPECT_EQ(SquareDistance("JO00AA", "JO00XX"), 0);
  EXPECT_EQ(SquareDistance("JO00AA", "JO01"), 1);
  EXPECT_EQ(SquareDistance("AA00", "RA00"), 10);  // columns 0 and 170 wrap to 10
  EXPECT_EQ(SquareDistance("JN58TD", "KP20LE"), 12);
  EXPECT_EQ(SquareDistance("JO00", "JO9"), 0);  // too short to compare
}

TEST(ScoringTest, QsoPointsFromTheLog) {
  DxccDatabase db;
  db.EntityNames[1] = "OZ";
  QsoRecord qso;
  qso.Dxcc = 1;
  qso.Wwl = "JO55WM";
  TestDefaults d;
  d.QSOCalcMethod = 9;
  d.QSOPointsMultiplier = 2;
  EXPECT_EQ(CalcQsoPoints(qso, d, db, 99.2, {3, 1, 1}), 600);
  d.QSOCalcMethod = 4;
  d.OwnWWL = "JO57AA";
  EXPECT_EQ(CalcQsoPoints(qso, d, db, 0, {}), 8);  // (2 + 2) x 2
}

class TotalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    log.Qso(1).QsoPoints = 600;
    log.Qso(2).QsoPoints = 400;
    log.Qso(3).QsoPoints = 77;  // beyond n
    log.SquareCount = 10;
    log.DxccCount = 5;
    d.WWLMultiplier = 1;
  }
  BandLog log;
  TestDefaults d;
};

TEST_F(TotalTest, Methods) {
  CalcTotal(log, d, 2);
  EXPECT_EQ(log.TotalQsoPoints, 1000);
  EXPECT_EQ(log.TotalScore, 10000);

  d.DXCCMultiplier = 1;
  CalcTotal(log, d, 2);
  EXPECT_EQ(log.TotalScore, 50000);  // 1000 x 10 x 5
  d.TotalCalcMethod = 2;
  CalcTotal(log, d, 2);
  EXPECT_EQ(log.TotalScore, 15000);  // 1000 x (10 + 5)
}

TEST_F(TotalTest, BonusesAndAbsentTerms) {
  d.WWLMultiplier = 0;
  d.WWLBonus = 100;
  d.DXCCBonus = 10;
  d.OptionalExchangeBonus = 7;
  d.OptionalExchangeMultiplier = 2;
  log.ExchangeMultiplierCount = 3;
  CalcTotal(log, d, 2);  // no exchange type: its multiplier term is absent, the bonus is not
  EXPECT_EQ(log.TotalScore, 1000 + 1000 + 50 + 21);

  d.OptionalExchangeType = "DOK";
  CalcTotal(log, d, 2);
  EXPECT_EQ(log.TotalScore, (1000 + 1000 + 50 + 21) * 6);
  d.TotalCalcMethod = 2;
  CalcTotal(log, d, 2);
  EXPECT_EQ(log.TotalScore, (1000 + 1000 + 50 + 21) * 6);

  d.WWLUsed = 0;  // WWL term needs locators in use
  d.WWLMultiplier = 4;
  d.OptionalExchangeType = "";
  CalcTotal(log, d, 2);
  EXPECT_EQ(log.TotalScore, 2071);  // no terms: the base

  CalcTotal(log, d, 0);
  EXPECT_EQ(log.TotalQsoPoints, 0);
}

}  // namespace
}  // namespace core
