/*
 * Draws the worked large locator squares as a text map for the screen and as an SVG picture. Both
 * paths turn the first four characters of each locator into numeric square coordinates, collect
 * the worked squares in an ordered set and find the bounding box that also holds the own square.
 * The text map is then cut to a window around the own square and printed row by row, north first.
 * The SVG widens the box by one square, maps degrees linearly to pixels, draws the squares, and
 * adds great-circle polylines from the own locator to each of the longest QSOs.
 */
#include "core/model/square_map.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "core/geography/locator.h"

namespace core {
namespace {

// Turns the radians from atan2 back into degrees for the great-circle points.
constexpr double kPi = 3.14159265358979323846;

/// A large square as numbers: longitude 0..179 (2 degrees each) and latitude
/// 0..179 (1 degree each), counted from the south-west corner of field AA.
struct Square {
  int lon = 0;
  int lat = 0;
  // The defaulted comparison orders by lon, then lat, which std::set needs; it also gives the ==
  // used to find the own square.
  auto operator<=>(const Square&) const = default;
};

// Only the first four characters count, so six- and eight-character locators fall in their large
// square; for example "JO70FD" gives lon 9 x 10 + 7 = 97 and lat 14 x 10 + 0 = 140. On false, s is
// left unchanged.
bool ToSquare(std::string_view wwl, Square& s) {
  if (wwl.size() < 4 || !IsShortWwl(wwl.substr(0, 4))) return false;
  s.lon = (wwl[0] - 'A') * 10 + (wwl[2] - '0');
  s.lat = (wwl[1] - 'A') * 10 + (wwl[3] - '0');
  return true;
}

// Undoes ToSquare: lon 97 and lat 140 give 'J', 'O', '7', '0', so "JO70".
std::string SquareName(Square s) {
  return {static_cast<char>('A' + s.lon / 10), static_cast<char>('A' + s.lat / 10),
          static_cast<char>('0' + s.lon % 10), static_cast<char>('0' + s.lat % 10)};
}

/// lo..hi cut to at most size values, around centre when it must be cut.
void Window(int& lo, int& hi, int centre, int size) {
  // A range that already fits is kept whole, even when the centre is not in its middle.
  if (hi - lo + 1 <= size) return;
  // The window starts size / 2 before the centre. With lo 95, hi 99, centre 97 and size 3: lo
  // becomes 96 and hi becomes min(99, 98) = 98. Near the upper end the result can hold fewer than
  // size values.
  lo = std::max(lo, centre - size / 2);
  hi = std::min(hi, lo + size - 1);
  lo = std::max(lo, hi - size + 1);
}

std::string Escaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        // Texts are ASCII here; anything else would not be valid UTF-8.
        out += (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E) ? '?'
                                                                                              : c;
    }
  }
  return out;
}

std::string Number(double v) {
  char text[32];
  // One decimal for every coordinate and size, so 24 is written as "24.0".
  std::snprintf(text, sizeof text, "%.1f", v);
  return text;
}

}  // namespace

std::vector<std::string> SquareMapRows(const std::vector<CountFigure>& squares,
                                       std::string_view ownWwl, int columns, int rows) {
  // The set drops duplicate squares and keeps them in (lon, lat) order.
  std::set<Square> worked;
  for (const CountFigure& f : squares) {
    Square s;
    if (ToSquare(f.name, s)) worked.insert(s);
  }
  Square own{};
  const bool haveOwn = ToSquare(ownWwl, own);
  // Without a worked square and without a valid own locator there is nothing to centre on, so no
  // rows are returned.
  if (worked.empty() && !haveOwn) return {};
  // The bounds start inverted, so the first square taken sets both ends.
  int lonLo = 179, lonHi = 0, latLo = 179, latHi = 0;
  auto take = [&](Square s) {
    lonLo = std::min(lonLo, s.lon);
    lonHi = std::max(lonHi, s.lon);
    latLo = std::min(latLo, s.lat);
    latHi = std::max(latHi, s.lat);
  };
  for (Square s : worked) take(s);
  if (haveOwn) take(own);
  // Without an own square, the window is centred on the first worked square in set order, which is
  // the one with the smallest lon.
  const Square centre = haveOwn ? own : *worked.begin();
  Window(lonLo, lonHi, centre.lon, columns);
  Window(latLo, latHi, centre.lat, rows);

  // Both heading rows start with three spaces, to line up with the "O1 " heads of the map rows.
  std::vector<std::string> out(2, "   ");
  for (int lon = lonLo; lon <= lonHi; ++lon) {
    // The field letter is printed at the left edge and wherever a new field starts. For lon
    // 97..100 this gives "J", two spaces, then "K".
    out[0] += lon == lonLo || lon % 10 == 0 ? static_cast<char>('A' + lon / 10) : ' ';
    out[1] += static_cast<char>('0' + lon % 10);
  }
  // Rows run from the highest latitude down, so north is at the top.
  for (int lat = latHi; lat >= latLo; --lat) {
    std::string row{static_cast<char>('A' + lat / 10), static_cast<char>('0' + lat % 10), ' '};
    for (int lon = lonLo; lon <= lonHi; ++lon) {
      const Square s{lon, lat};
      const bool isOwn = haveOwn && s == own;
      const bool isWorked = worked.count(s) > 0;
      row += isOwn ? (isWorked ? '@' : 'O') : (isWorked ? '#' : '.');
    }
    out.push_back(row);
  }
  return out;
}

std::string SquareMapSvg(const LogStatistics& st, std::string_view ownWwl, std::string_view title) {
  // Plate carree over the squares in view, one square 24 x 24 pixels.
  constexpr double kLonScale = 12, kLatScale = 24;
  std::set<Square> worked;
  for (const CountFigure& f : st.squares) {
    Square s;
    if (ToSquare(f.name, s)) worked.insert(s);
  }
  Square own{};
  const bool haveOwn = ToSquare(ownWwl, own);
  // The squares of the longest QSOs also widen the box, so that their lines end inside the
  // picture.
  std::vector<Square> all(worked.begin(), worked.end());
  if (haveOwn) all.push_back(own);
  for (const LongQso& l : st.longest) {
    Square s;
    if (ToSquare(l.wwl, s)) all.push_back(s);
  }
  int lonLo = 179, lonHi = 0, latLo = 179, latHi = 0;
  for (Square s : all) {
    lonLo = std::min(lonLo, s.lon);
    lonHi = std::max(lonHi, s.lon);
    latLo = std::min(latLo, s.lat);
    latHi = std::max(latHi, s.lat);
  }
  // With no squares at all, the box is square 0, plus the margin below.
  if (all.empty()) lonLo = lonHi = latLo = latHi = 0;
  // One square of margin all round.
  lonLo = std::max(lonLo - 1, 0);
  latLo = std::max(latLo - 1, 0);
  lonHi = std::min(lonHi + 1, 179);
  latHi = std::min(latHi + 1, 179);
  // The west edge in degrees is lon index x 2 - 180. The north edge is the top of the highest
  // square: for latHi 141 it is 142 - 90 = 52.
  const double west = lonLo * 2.0 - 180, north = (latHi + 1) - 90.0;
  const double width = (lonHi - lonLo + 1) * 2 * kLonScale;
  const double height = (latHi - latLo + 1) * kLatScale;
  auto x = [&](double lonDeg) { return (lonDeg - west) * kLonScale; };
  auto y = [&](double latDeg) { return (north - latDeg) * kLatScale; };

  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Number(width) + "\" height=\"" +
         Number(height) + "\" viewBox=\"0 0 " + Number(width) + " " + Number(height) + "\">\n";
  svg += "<title>" + Escaped(title) + "</title>\n";
  svg += "<rect x=\"0\" y=\"0\" width=\"" + Number(width) + "\" height=\"" + Number(height) +
         "\" fill=\"#ffffff\" stroke=\"#808080\"/>\n";
  auto square = [&](Square s, const char* cls, const char* fill) {
    // y grows downward, so a square's rectangle starts at the y of its north edge, lat + 1. The
    // label sits 8 px above its south edge.
    const double lon = s.lon * 2.0 - 180, lat = s.lat - 90.0;
    svg += "<g class=\"" + std::string(cls) + "\"><rect x=\"" + Number(x(lon)) + "\" y=\"" +
           Number(y(lat + 1)) + "\" width=\"" + Number(2 * kLonScale) + "\" height=\"" +
           Number(kLatScale) + "\" fill=\"" + fill + "\" stroke=\"#404040\"/><text x=\"" +
           Number(x(lon) + 1) + "\" y=\"" + Number(y(lat) - 8) +
           "\" font-size=\"7\" font-family=\"monospace\">" + SquareName(s) + "</text></g>\n";
  };
  for (Square s : worked) {
    // The own square is left out here and drawn once, after the worked squares, in its own class
    // and colour.
    if (!(haveOwn && s == own)) square(s, "worked", "#9fd89f");
  }
  if (haveOwn) square(own, "own", "#f0a040");

  // Great-circle lines: points along the arc between the two unit vectors.
  if (haveOwn) {
    // The coordinates are used as radians, since they go straight into cos and sin.
    const GeoPosition from = WwlToPosition(ownWwl);
    for (const LongQso& l : st.longest) {
      const GeoPosition to = WwlToPosition(l.wwl);
      const double a[3] = {std::cos(from.Latitude) * std::cos(from.Longitude),
                           std::cos(from.Latitude) * std::sin(from.Longitude),
                           std::sin(from.Latitude)};
      const double b[3] = {std::cos(to.Latitude) * std::cos(to.Longitude),
                           std::cos(to.Latitude) * std::sin(to.Longitude), std::sin(to.Latitude)};
      // Rounding can push the dot product just outside -1..1, where acos would give NaN.
      const double dot = std::clamp(a[0] * b[0] + a[1] * b[1] + a[2] * b[2], -1.0, 1.0);
      const double omega = std::acos(dot);
      std::string points;
      constexpr int kSteps = 24;
      for (int i = 0; i <= kSteps; ++i) {
        const double t = static_cast<double>(i) / kSteps;
        double p[3];
        for (int k = 0; k < 3; ++k) {
          // When the two points coincide, sin(omega) is about zero and the division would blow up,
          // so every step is point a. Otherwise the formula interpolates along the sphere between
          // a and b.
          p[k] = omega < 1e-9 ? a[k]
                              : (std::sin((1 - t) * omega) * a[k] + std::sin(t * omega) * b[k]) /
                                    std::sin(omega);
        }
        const double lat = std::atan2(p[2], std::hypot(p[0], p[1])) * 180 / kPi;
        const double lon = std::atan2(p[1], p[0]) * 180 / kPi;
        // The result is 25 space-separated "x,y" pairs, from the own locator to the QSO's.
        points += (i ? " " : "") + Number(x(lon)) + "," + Number(y(lat));
      }
      svg += "<polyline class=\"qso\" fill=\"none\" stroke=\"#2040c0\" points=\"" + points +
             "\"><title>" + Escaped(l.call) + " " + Escaped(l.wwl) + " " + std::to_string(l.km) +
             " km</title></polyline>\n";
    }
  }
  svg += "</svg>\n";
  return svg;
}

}  // namespace core
