/*
 * Builds and draws the function-key legend of the bottom row. EntryKeyLegend gives the entry
 * loop's names, with F2 dimmed when no backup directory is set. DrawKeyLegend rewrites only the
 * dash-and-name cells of each key. DrawLegendRow blanks the row, draws the names, then adds the
 * labels, so a layer can swap names through DrawKeyLegend and keep the labels.
 */
#include "logger/views/key_legend.h"

#include <string_view>

#include "logger/entry/entry_colours.h"
#include "text/text_helpers.h"

namespace logger {
namespace {

constexpr size_t kNameWidth = 5;

// Column of the key label "F1", "2" .. "10".
int LabelColumn(int key) { return key == 1 ? 1 : 8 * key - 6; }

}  // namespace

KeyLegend EntryKeyLegend(const SetupValues& setup) {
  KeyLegend legend;
  legend.Names = {"Help ", "Save ", "Clear", "Show ", "DXCCs",
                  "Edit ", "Auto ", "Find ", "DOS ",  "Exit"};
  legend.Enabled.fill(true);
  // Index 1 is F2, "Save ".
  legend.Enabled[1] = !setup.BackupDirectory.empty();
  return legend;
}

// Keys 1..9 are 8 columns apart (3, 11 .. 67); 8*10-5 would be 75, which the two-digit "10" label
// needs, so key 10 moves to 76.
int LegendNameColumn(int key) { return key == kLegendKeys ? 76 : 8 * key - 5; }

void DrawKeyLegend(screen::Screen& s, const KeyLegend& legend) {
  const EntryColours colours = EntryScreenColours(s.colours);
  for (int key = 1; key <= kLegendKeys; ++key) {
    const size_t i = static_cast<size_t>(key - 1);
    const std::string_view name = std::string_view(legend.Names[i]).substr(0, kNameWidth);
    const ColourPair c = legend.Enabled[i] ? colours.Legend : colours.DimmedLegend;
    PutOnPage(s, LegendNameColumn(key), platform::kRows,
              "-" + text::PadText(name, ' ', kNameWidth, false), c.Attr());
  }
}

void DrawLegendRow(screen::Screen& s, const KeyLegend& legend) {
  const EntryColours colours = EntryScreenColours(s.colours);
  // Blanking first is what colours the gaps between names, which DrawKeyLegend never writes.
  PutOnPage(s, 1, platform::kRows, std::string(platform::kColumns, ' '), colours.Legend.Attr());
  DrawKeyLegend(s, legend);
  for (int key = 1; key <= kLegendKeys; ++key)
    PutOnPage(s, LabelColumn(key), platform::kRows, key == 1 ? "F1" : text::NumberText(key),
              colours.KeyLabel.Attr());
}

}  // namespace logger
