#pragma once
#include <string>
#include <string_view>

#include "screen/screen.h"

namespace logger {

/// The column heading above the current QSO, with the report, serial-number
/// and locator columns blanked where the contest does not use them (0 = not
/// used; 1 used and 2 optional both keep them).
std::string EntryHeadingText(int rstUsed, int qsoUsed, int wwlUsed, std::string_view exchangeType);

/// The dotted heading above QSO lists, with its marks column "OWDQ". The "O"
/// stays only when exchangeText is not empty.
std::string ListHeadingText(int rstUsed, int qsoUsed, int wwlUsed, std::string_view exchangeType,
                            std::string_view exchangeText);

/// Writes ListHeadingText at the cursor, without a line end.
void WriteListHeading(screen::Screen& s, int rstUsed, int qsoUsed, int wwlUsed,
                      std::string_view exchangeType, std::string_view exchangeText);

}  // namespace logger
