/*
 * Maps the configured colour set onto the entry screen's roles, and writes text straight into the
 * screen page, clipped to the page.
 */
#include "logger/entry/entry_colours.h"

namespace logger {

EntryColours EntryScreenColours(const screen::ColourSet& c) {
  EntryColours e;
  e.Frame = {c.ScreenText, c.ScreenBackground};
  e.Heading = {c.DialogText, c.ScreenBackground};
  e.Legend = {c.MenuText, c.MenuBackground};
  e.DimmedLegend = {c.MenuDisabledText, c.MenuBackground};
  e.KeyLabel = {c.HighlightText, c.MenuBackground};
  e.List = {c.ScreenText, c.ScreenBackground};
  return e;
}

void PutOnPage(screen::Screen& s, int x, int y, std::string_view text, uint8_t attr) {
  if (y < 1 || y > platform::kRows) return;
  for (char ch : text) {
    if (x > platform::kColumns) break;
    // Columns before 1 are skipped but still advance x. Text at x = -1 therefore shows from its
    // third character, at column 1.
    if (x >= 1) s.At(x, y) = {static_cast<uint8_t>(ch), attr};
    ++x;
  }
}

}  // namespace logger
