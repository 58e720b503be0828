/*
 * Checks locator validation, centre positions, the ends of ArcCos, distances and bearings from
 * JN58TD, and the closest-subsquare walk against fixed expected numbers. FromJn58td supplies the
 * own position, and its Db helper passes the locator through DistanceAndBearing. ChooseWwlEdge is
 * checked on its own with small distances, ties included.
 */
#include "core/geography/locator.h"

#include <gtest/gtest.h>

#include <cmath>

namespace core {
namespace {

// The same factor as the code's, so dividing gives back degrees without a mismatch in the last
// digits.
constexpr double kDegree = 0.01745329252222;

TEST(WwlChecks, KindsAndMinimumTypes) {
  struct Case {
    const char* text;
    bool s, n, e;  // valid for minimum type S, N, E
  };
  // Lowercase text fails every check, though WwlToPosition accepts it; S is past the field range,
  // and Y is past the subsquare range.
  const Case cases[] = {
      {"JN58", true, false, false},      {"JN58TD", true, true, false},
      {"JN58TD46", true, true, true},    {"AA00AA00", true, true, true},
      {"RR99XX99", true, true, true},    {"jn58td", false, false, false},
      {"JS58TD", false, false, false},   {"JN58TY", false, false, false},
      {"JN58TD4", false, false, false},  {"", false, false, false},
      {" JN58TD", false, false, false},  {"JN5A", false, false, false},
      {"JN58TD4A", false, false, false}, {"JN58TD46X", false, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsValidWwl('S', c.text), c.s) << c.text;
    EXPECT_EQ(IsValidWwl('N', c.text), c.n) << c.text;
    EXPECT_EQ(IsValidWwl('E', c.text), c.e) << c.text;
    EXPECT_FALSE(IsValidWwl('X', c.text)) << c.text;
  }
  EXPECT_TRUE(IsShortWwl("AR09"));
  EXPECT_FALSE(IsShortWwl("JN58TD"));
  EXPECT_TRUE(IsNormalWwl("JN58TD"));
  EXPECT_FALSE(IsNormalWwl("JN58TD46"));
  EXPECT_TRUE(IsExtendedWwl("JN58TD46"));
}

TEST(WwlToPosition, CentresOfSubsquaresAndExtendedSquares) {
  struct Case {
    const char* wwl;
    double lat, lon;  // degrees
  };
  const Case cases[] = {
      {"IO91WM", 51.520833, -0.125},     {"IO91WM46", 51.527083, -0.129167},
      {"io91wm", 51.520833, -0.125},     {"AA00AA", -89.979167, -179.958333},
      {"RR99XX", 89.979167, 179.958333}, {"JN58TD", 48.145833, 11.625},
  };
  for (const auto& c : cases) {
    const GeoPosition p = WwlToPosition(c.wwl);
    EXPECT_NEAR(p.Latitude / kDegree, c.lat, 1e-6) << c.wwl;
    EXPECT_NEAR(p.Longitude / kDegree, c.lon, 1e-6) << c.wwl;
  }
  // Only the first 8 characters count.
  const GeoPosition a = WwlToPosition("JN58TD46");
  const GeoPosition b = WwlToPosition("JN58TD46XYZ");
  EXPECT_EQ(a.Latitude, b.Latitude);
  EXPECT_EQ(a.Longitude, b.Longitude);
}

TEST(ArcCos, EndsAndMiddle) {
  EXPECT_EQ(ArcCos(1), 0);
  EXPECT_EQ(ArcCos(1.5), 0);
  // Twice 1.570796327, the code's pi, not the library value.
  EXPECT_DOUBLE_EQ(ArcCos(-1), 3.141592654);
  EXPECT_DOUBLE_EQ(ArcCos(-2), 3.141592654);
  EXPECT_NEAR(ArcCos(0), 1.570796327, 1e-12);
  EXPECT_NEAR(ArcCos(0.5), std::acos(0.5), 1e-9);
}

class FromJn58td : public ::testing::Test {
 protected:
  // A kmBell of 32767 is larger than any distance here, so BeyondBell stays false unless a test
  // passes its own value.
  DistanceBearing Db(std::string_view wwl, int kmBell = 32767) {
    return DistanceAndBearing(own, "JN58TD", wwl, kmBell);
  }
  GeoPosition own = WwlToPosition("JN58TD");
};

TEST_F(FromJn58td, DistancesAndBearings) {
  struct Case {
    const char* wwl;
    double km, bearing;
    int kmStored, bearingStored;
  };
  const Case cases[] = {
      {"JN58TE", 4.633, 0, 5, 0},
      {"JN58TC", 4.633, 180, 5, 180},
      {"JN58UD", 6.183, 89.97, 7, 90},
      {"JN58SD", 6.183, 270.03, 7, 270},
      {"IO91WM", 921.19, 298.42, 922, 298},
      {"KP20LE", 1589.16, 27.68, 1590, 28},
      {"JN68", 30.92, 89.84, 31, 90},
      {"JN58TD", 0.5, 0, 1, 0},
      {"JN58", 0.5, 0, 1, 0},
      {"", 0, 0, 1, 0},
      {"JN58TY", 0, 0, 1, 0},
      {"jn58td", 0, 0, 1, 0},
  };
  for (const auto& c : cases) {
    const DistanceBearing r = Db(c.wwl);
    EXPECT_NEAR(r.Km, c.km, 0.005) << c.wwl;
    EXPECT_NEAR(r.Bearing, c.bearing, 0.005) << c.wwl;
    EXPECT_EQ(r.KmInteger, c.kmStored) << c.wwl;
    EXPECT_EQ(r.BearingInteger, c.bearingStored) << c.wwl;
    EXPECT_FALSE(r.BeyondBell) << c.wwl;
  }
}

TEST_F(FromJn58td, ExtendedLocatorAndOnlyEightCharacters) {
  const DistanceBearing a = Db("IO91WM46");
  EXPECT_NEAR(a.Km, WwlDistance(own, "IO91WM46"), 1e-9);
  // The whole struct is compared, so characters past the eighth change nothing.
  EXPECT_EQ(Db("IO91WM46ZZ"), a);
}

TEST_F(FromJn58td, BeyondBellOnlyPastKmBell) {
  // 921.19 km: the real distance counts, not the stored 922.
  EXPECT_FALSE(Db("IO91WM", 922).BeyondBell);
  EXPECT_TRUE(Db("IO91WM", 921).BeyondBell);
  EXPECT_TRUE(Db("IO91WM", 900).BeyondBell);
  EXPECT_TRUE(Db("JN68", 30).BeyondBell);  // a short locator at its closest subsquare, 30.92 km
  EXPECT_FALSE(Db("JN68", 31).BeyondBell);
  // The own locator, the own square and invalid locators are never beyond it.
  for (const char* wwl : {"JN58TD", "JN58", "XX00", ""}) {
    // Even a kmBell of -1 leaves the flag false, because only the computed branch sets it.
    EXPECT_FALSE(Db(wwl, -1).BeyondBell) << wwl;
  }
  // Only the flag differs: the distance is the same whatever the alarm distance.
  DistanceBearing far = Db("IO91WM", 900);
  far.BeyondBell = false;
  EXPECT_EQ(far, Db("IO91WM"));
}

TEST_F(FromJn58td, WwlDistanceIsThePlainDistance) {
  EXPECT_EQ(WwlDistance(own, "JN58TD"), 0);
  EXPECT_NEAR(WwlDistance(own, "IO91WM"), 921.19, 0.005);
  EXPECT_NEAR(WwlDistance(own, "JN58TE"), 4.633, 0.0005);
}

TEST_F(FromJn58td, ClosestNormalWwlWalksTheFacingEdge) {
  const std::pair<const char*, const char*> cases[] = {
      {"KN08", "KN08AK"}, {"JN68", "JN68AD"}, {"IO91", "IO91XA"}, {"JO62", "JO62AA"},
      {"JN48", "JN48XD"}, {"JN57", "JN57TX"}, {"JN59", "JN59TA"}, {"JN59TD", "JN59TA"},
  };
  for (const auto& [square, want] : cases) EXPECT_EQ(ClosestNormalWwl(own, square), want) << square;
}

TEST(ClosestNormalWwl, OwnSquareFindsAnOwnSubsquareOnTheBorder) {
  // The editor can ask for the own square; a distance of 0 must not derail the walk.
  EXPECT_EQ(ClosestNormalWwl(WwlToPosition("JN58AD"), "JN58"), "JN58AD");
  EXPECT_EQ(ClosestNormalWwl(WwlToPosition("JN58XX"), "JN58"), "JN58XX");
}

TEST(ChooseWwlEdge, StrictComparisonsWithTiesToTheLaterChoice) {
  EXPECT_EQ(ChooseWwlEdge(1, 2, 3, 4), WwlEdge::West);
  EXPECT_EQ(ChooseWwlEdge(1, 3, 2, 4), WwlEdge::South);
  EXPECT_EQ(ChooseWwlEdge(4, 2, 3, 1), WwlEdge::North);
  EXPECT_EQ(ChooseWwlEdge(4, 3, 2, 1), WwlEdge::East);
  // dAX equal to dXA is not smaller, so South wins over West.
  EXPECT_EQ(ChooseWwlEdge(1, 2, 2, 4), WwlEdge::South);  // dAX = dXA
  EXPECT_EQ(ChooseWwlEdge(2, 1, 3, 2), WwlEdge::North);  // dAA = dXX, dAX < dXA
  EXPECT_EQ(ChooseWwlEdge(2, 3, 3, 2), WwlEdge::East);   // both tied
}

TEST(DistanceAndBearing, OwnPositionOfAnotherLocatorGivesNoBearingRatherThanGarbage) {
  // An own position left over from an old OwnWWL can coincide with the locator given.
  const DistanceBearing r = DistanceAndBearing(WwlToPosition("JN58TD"), "JO00AA", "JN58TD", 32767);
  EXPECT_EQ(r.Km, 0);
  EXPECT_EQ(r.Bearing, 0);
  EXPECT_EQ(r.KmInteger, 1);
  EXPECT_EQ(r.BearingInteger, 0);
}

}  // namespace
}  // namespace core
