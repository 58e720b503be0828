#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/model/log_statistics.h"

namespace core {

/// A text map of large squares for the screen, north at the top: two heading
/// rows (the longitude field letter where a field starts, then the square
/// digit), then one row per square of latitude headed by its field letter and
/// digit. "#" is a worked square, "O" the own one ("@" when it was worked
/// too), "." any other. The map covers the worked squares and the own one; when
/// that is more than columns x rows squares, the part around the own square.
std::vector<std::string> SquareMapRows(const std::vector<CountFigure>& squares,
                                       std::string_view ownWwl, int columns, int rows);

/// The map as an SVG picture: the worked squares with their names, the own
/// square, and great-circle lines from the own locator to the longest QSOs.
std::string SquareMapSvg(const LogStatistics& st, std::string_view ownWwl, std::string_view title);

}  // namespace core
