#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/model/log_statistics.h"
#include "screen/screen.h"

namespace logger {

/// The detailed statistics as lines of text: QSOs and points per hour, QSOs
/// per DXCC entity and per large square, the bearing sectors and the ten
/// longest QSOs.
std::vector<std::string> StatisticsLines(const core::LogStatistics& st);

/// Shows lines in a window, a page at a time: any key turns to the next page
/// (after the last comes the first), Esc leaves.
void ShowTextPages(screen::Screen& scr, std::string_view title,
                   const std::vector<std::string>& lines);

/// Alt+P and the post-contest statistics: the detailed figures in pages.
void ShowStatisticsPages(screen::Screen& scr, const core::LogStatistics& st);

/// Alt+L and the post-contest statistics: the map of the worked large squares.
void ShowSquareMap(screen::Screen& scr, const core::LogStatistics& st, std::string_view ownWwl);

}  // namespace logger
