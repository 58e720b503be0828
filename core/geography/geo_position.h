#pragma once

namespace core {

/// A geographic position in radians: latitude north positive, longitude east positive.
struct GeoPosition {
  double Latitude = 0;
  double Longitude = 0;
};

}  // namespace core
