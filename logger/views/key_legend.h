#pragma once
#include <array>
#include <string>

#include "logger/start/setup_values.h"
#include "screen/screen.h"

namespace logger {

inline constexpr int kLegendKeys = 10;

/// The function-key legend of the bottom row: a name for each of F1..F10 and
/// whether that key acts now. The entry loop's layers put their own names in.
struct KeyLegend {
  std::array<std::string, kLegendKeys> Names{};
  std::array<bool, kLegendKeys> Enabled{};
};

/// The legend of the plain entry loop. "Save " is disabled while there is no
/// backup drive (the periodic backup is skipped then as well).
KeyLegend EntryKeyLegend(const SetupValues& setup);

/// Screen column of the "-" in front of the name of key 1..10.
int LegendNameColumn(int key);

/// Redraws the ten names on row 25, each as "-" + name padded to 5: enabled
/// ones in the legend colours, disabled ones dimmed. The labels are left as
/// they are; nothing is written past column 80 and the screen never scrolls.
void DrawKeyLegend(screen::Screen& s, const KeyLegend& legend);

/// The whole bottom row: blank in the legend colours, the legend, and the key
/// labels "F1", "2" .. "10" in the label colour. The window and attribute are kept.
void DrawLegendRow(screen::Screen& s, const KeyLegend& legend);

}  // namespace logger
