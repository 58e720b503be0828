/*
 * Checks locator texts by form (field letters A..R, square digits, subsquare letters A..X,
 * extended digits) and turns a locator into the centre of its subsquare or extended square in
 * radians. DistanceAndBearing validates the received locator, answers the own locator or own
 * square directly, and replaces a short locator by the subsquare ClosestNormalWwl finds. It then
 * derives the great-circle angle with the spherical cosine formula and a bearing from the same
 * triangle. ClosestNormalWwl uses ChooseWwlEdge to pick one edge of the square and walks along it.
 * Every function here is stateless.
 */
#include "core/geography/locator.h"

#include <cmath>

namespace core {

namespace {

// The constants as the system holds them; results must match to the last digit that is
// stored, so library values of pi are not used.
constexpr double kDegreeToRadian = 0.01745329252222;
// ArcCos returns twice this for x <= -1, so the code's pi is 3.141592654.
constexpr double kHalfPi = 1.570796327;
constexpr double kKmPerDegree = 111.2;
constexpr double kDegreesPerRadian = 57.29577950563;
constexpr double kEarthRadiusKm = 6371.290681019;
// A bearing cosine above this counts as due north and one below the next limit as due south, so
// ArcCos is skipped near the poles of the direction.
constexpr double kDueNorthLimit = 0.9999753;
constexpr double kDueSouthLimit = -0.9999;
// More than half the circumference at kEarthRadiusKm (about 20016 km), so the first letter of the
// walk is always taken.
constexpr double kSearchStartKm = 30000;

bool InRange(char c, char low, char high) { return c >= low && c <= high; }

// Reads four characters without a size check; each caller checks the length first.
bool HasShortForm(std::string_view t) {
  return InRange(t[0], 'A', 'R') && InRange(t[1], 'A', 'R') && InRange(t[2], '0', '9') &&
         InRange(t[3], '0', '9');
}

bool HasSubsquare(std::string_view t) { return InRange(t[4], 'A', 'X') && InRange(t[5], 'A', 'X'); }

// Value of a letter (A = 0) or digit (0 = 0) of a locator; a missing character counts 0.
int LetterValue(std::string_view t, size_t i) {
  if (i >= t.size()) return 0;
  char c = t[i];
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return c - 'A';
}
int DigitValue(std::string_view t, size_t i) { return i >= t.size() ? 0 : t[i] - '0'; }

// The central angle between two positions.
double CentralAngle(const GeoPosition& own, const GeoPosition& other) {
  // cos d = sin φ1 sin φ2 + cos φ1 cos φ2 cos Δλ; ArcCos clamps any rounding past ±1.
  const double c =
      std::sin(other.Latitude) * std::sin(own.Latitude) +
      std::cos(other.Latitude) * std::cos(other.Longitude - own.Longitude) * std::cos(own.Latitude);
  return ArcCos(c);
}

// Round to nearest, halves away from zero, into the 16-bit field of a QSO.
int16_t RoundToInt16(double x) {
  // The negated test also catches NaN, which gives 0 like any magnitude of 32767 or more.
  if (!(std::fabs(x) < 32767.0)) return 0;
  return static_cast<int16_t>(std::round(x));
}

}  // namespace

bool IsShortWwl(std::string_view text) { return text.size() == 4 && HasShortForm(text); }

bool IsNormalWwl(std::string_view text) {
  return text.size() == 6 && HasShortForm(text) && HasSubsquare(text);
}

bool IsExtendedWwl(std::string_view text) {
  return text.size() == 8 && HasShortForm(text) && HasSubsquare(text) &&
         InRange(text[6], '0', '9') && InRange(text[7], '0', '9');
}

bool IsValidWwl(char minimumType, std::string_view text) {
  switch (minimumType) {
    case 'S':
      return IsShortWwl(text) || IsNormalWwl(text) || IsExtendedWwl(text);
    case 'N':
      return IsNormalWwl(text) || IsExtendedWwl(text);
    case 'E':
      return IsExtendedWwl(text);
    default:
      return false;
  }
}

// JN58TD: latitude 13*10-90+8 = 48, plus 3/24 and 1/48, gives 48.145833°; longitude 9*20-180+5*2 =
// 10, plus 19/12 and 1/24, gives 11.625°.
GeoPosition WwlToPosition(std::string_view wwl) {
  wwl = wwl.substr(0, 8);
  double lonOffset = 0;
  double latOffset = 0;
  if (wwl.size() == 6) {
    // Half of a subsquare, which is 1/12° wide and 1/24° high, puts the point at its centre.
    lonOffset = 1.0 / 24;
    latOffset = 1.0 / 48;
  } else {
    // Each extended digit is 1/120° of longitude and 1/240° of latitude, plus half a step to reach
    // the centre; absent characters count 0.
    lonOffset = DigitValue(wwl, 6) / 120.0 + 1.0 / 240;
    latOffset = DigitValue(wwl, 7) / 240.0 + 1.0 / 480;
  }
  const int latWhole = LetterValue(wwl, 1) * 10 - 90 + DigitValue(wwl, 3);
  const int lonWhole = LetterValue(wwl, 0) * 20 - 180 + DigitValue(wwl, 2) * 2;
  const double latitude = (LetterValue(wwl, 5) / 24.0 + latWhole) + latOffset;
  const double longitude = (LetterValue(wwl, 4) / 12.0 + lonWhole) + lonOffset;
  return {latitude * kDegreeToRadian, longitude * kDegreeToRadian};
}

double ArcCos(double x) {
  if (x >= 1) return 0;
  if (x <= -1) return 2 * kHalfPi;
  // Uses acos x = π/2 − atan(x / √(1 − x²)), so results match the code's own pi.
  return kHalfPi - std::atan(x / std::sqrt(1 - x * x));
}

DistanceBearing DistanceAndBearing(const GeoPosition& own, std::string_view ownWwl,
                                   std::string_view wwl, int kmBell) {
  DistanceBearing r;
  wwl = wwl.substr(0, 8);
  // Declared at this scope so the string_view wwl still points at live text after it is reassigned
  // below.
  std::string closest;
  if (!IsValidWwl('S', wwl)) {
    r.Km = 0;
    r.Bearing = 0;
  } else if (wwl == ownWwl || wwl == ownWwl.substr(0, 4)) {
    r.Km = 0.5;
    r.Bearing = 0;
  } else {
    if (wwl.size() == 4) {
      closest = ClosestNormalWwl(own, wwl);
      wwl = closest;
    }
    const GeoPosition other = WwlToPosition(wwl);
    const double d = CentralAngle(own, other);
    // The angle in degrees times 111.2 km per degree.
    r.Km = d * kKmPerDegree * kDegreesPerRadian;
    // Uses the real distance, not the rounded one stored with the QSO.
    r.BeyondBell = r.Km > kmBell;
    // Cosine of the bearing from the spherical triangle: (sin φ2 − cos d sin φ1) / (cos φ1 sin d).
    const double q = (std::sin(other.Latitude) - std::cos(d) * std::sin(own.Latitude)) /
                     (std::cos(own.Latitude) * std::sin(d));
    if (std::isnan(q) || q > kDueNorthLimit) {
      // NaN only when the positions coincide (an own position that does not belong to
      // ownWwl): no direction, so north.
      r.Bearing = 0;
    } else if (q < kDueSouthLimit) {
      r.Bearing = 180;
    } else {
      const double t = ArcCos(q) * kDegreesPerRadian;
      // A negative sine means the other station lies east, so the bearing is t; otherwise it is
      // 360 − t.
      r.Bearing = std::sin(own.Longitude - other.Longitude) < 0 ? t : 360 - t;
    }
  }
  // The half is added before rounding: 4.633 km is stored as 5, and 0 km as 1.
  r.KmInteger = RoundToInt16(r.Km + 0.5);
  r.BearingInteger = RoundToInt16(r.Bearing);
  return r;
}

double WwlDistance(const GeoPosition& own, std::string_view wwl) {
  const GeoPosition other = WwlToPosition(wwl);
  // Coinciding positions give exactly 0 without going through the trigonometry.
  if (other.Latitude == own.Latitude && other.Longitude == own.Longitude) return 0;
  return CentralAngle(own, other) * kKmPerDegree * kDegreesPerRadian;
}

WwlEdge ChooseWwlEdge(double dAA, double dAX, double dXA, double dXX) {
  // A nearer south-west corner than north-east means the west or south edge; the north-west
  // against south-east comparison then picks one of them.
  if (dAA < dXX) return dAX < dXA ? WwlEdge::West : WwlEdge::South;
  return dAX < dXA ? WwlEdge::North : WwlEdge::East;
}

// For own JN58TD and square JN68, the west edge is chosen: the latitude letter runs A, B, C, D,
// rises at E, and the result is JN68AD.
std::string ClosestNormalWwl(const GeoPosition& own, std::string_view shortWwl) {
  std::string square(shortWwl.substr(0, 4));
  auto distance = [&](char lon, char lat) {
    const std::string wwl = square + lon + lat;
    return CentralAngle(own, WwlToPosition(wwl)) * kEarthRadiusKm;
  };
  const WwlEdge edge =
      ChooseWwlEdge(distance('A', 'A'), distance('A', 'X'), distance('X', 'A'), distance('X', 'X'));
  // The fixed letter of the edge, and whether the walk varies the longitude letter.
  char fixed = 'A';
  bool varyLongitude = false;
  switch (edge) {
    case WwlEdge::West:
      fixed = 'A';
      break;
    case WwlEdge::South:
      fixed = 'A';
      varyLongitude = true;
      break;
    case WwlEdge::North:
      fixed = 'X';
      varyLongitude = true;
      break;
    case WwlEdge::East:
      fixed = 'X';
      break;
  }
  auto pair = [&](char letter) {
    return varyLongitude ? std::string{letter, fixed} : std::string{fixed, letter};
  };
  auto along = [&](char letter) {
    return varyLongitude ? distance(letter, fixed) : distance(fixed, letter);
  };
  double smallest = kSearchStartKm;
  char answer = 'X';
  for (char letter = 'A'; letter <= 'X'; ++letter) {
    const double d = along(letter);
    // Strictly greater, so a tie, including a 0 km own subsquare, keeps the walk going; if the
    // distance never rises, the answer stays 'X'.
    if (d > smallest) {
      answer = static_cast<char>(letter - 1);
      break;
    }
    smallest = d;
  }
  return square + pair(answer);
}

}  // namespace core
