#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "core/geography/geo_position.h"

namespace core {

/// "AA00": field letters A..R, square digits.
bool IsShortWwl(std::string_view text);
/// "AA00AA": a short locator and subsquare letters A..X.
bool IsNormalWwl(std::string_view text);
/// "AA00AA00": a normal locator and two extended digits.
bool IsExtendedWwl(std::string_view text);
/// Whether text is a locator of at least the minimum type: 'S' short, normal or extended;
/// 'N' normal or extended; 'E' extended only; any other code accepts nothing.
bool IsValidWwl(char minimumType, std::string_view text);

/// The centre of the subsquare (6 characters) or extended square (8 characters) of a
/// locator that the caller has checked; letters may be in either case.
GeoPosition WwlToPosition(std::string_view wwl);

/// Arc cosine in radians: 0 for x >= 1 and pi for x <= -1.
double ArcCos(double x);

/// Distance and bearing from the own station, real and as stored with a QSO.
struct DistanceBearing {
  double Km = 0;
  double Bearing = 0;
  int16_t KmInteger = 0;
  int16_t BearingInteger = 0;
  /// The real distance is beyond the alarm distance: the caller sounds the alarm.
  bool BeyondBell = false;
  bool operator==(const DistanceBearing&) const = default;
};

/// The distance and bearing of wwl from own (the position of ownWwl). An invalid locator
/// gives 0 km, the own locator or own square 0.5 km, a short locator is scored at its
/// subsquare closest to own. BeyondBell tells that the real distance of a valid locator
/// other than the own one exceeds kmBell km.
DistanceBearing DistanceAndBearing(const GeoPosition& own, std::string_view ownWwl,
                                   std::string_view wwl, int kmBell);

/// Plain great-circle distance in km to a normal or extended locator.
double WwlDistance(const GeoPosition& own, std::string_view wwl);

/// The edge of a large square that the closest-subsquare search walks along.
enum class WwlEdge { West, South, North, East };
/// Picks the edge from the distances to the corner subsquares AA (south-west), AX
/// (north-west), XA (south-east) and XX (north-east); ties go to the later choice.
WwlEdge ChooseWwlEdge(double dAA, double dAX, double dXA, double dXX);

/// The normal locator of the subsquare of a short locator's square (first 4 characters
/// used) found by walking the square's edge that faces own.
std::string ClosestNormalWwl(const GeoPosition& own, std::string_view shortWwl);

}  // namespace core
