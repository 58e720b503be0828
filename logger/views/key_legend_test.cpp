#include "logger/views/key_legend.h"

#include "logger/entry/entry_colours.h"
#include "logger/views/main_screen_fixture.h"

namespace logger {
namespace {

struct KeyLegendTest : testing::MainScreenFixture {
  EntryColours colours = EntryScreenColours(s.colours);
};

TEST_F(KeyLegendTest, EnabledAndDisabledNamesAndTheLabelsCellByCell) {
  SetupValues setup;
  setup.BackupDirectory.clear();
  DrawLegendRow(s, EntryKeyLegend(setup));
  ASSERT_EQ(s.RowText(25),
            "F1-Help  2-Save  3-Clear 4-Show  5-DXCCs 6-Edit  7-Auto  8-Find  9-DOS   10-Exit");
  // What each cell of row 25 must be: L label, D dimmed (disabled F2), N an enabled name, blank
  // gaps in the legend colours.
  const std::string kinds =
      "LLNNNNNN LDDDDDD LNNNNNN LNNNNNN LNNNNNN LNNNNNN LNNNNNN LNNNNNN LNNNNNN LLNNNNN";
  ASSERT_EQ(kinds.size(), 80u);
  for (int x = 1; x <= 80; ++x) {
    const char kind = kinds[static_cast<size_t>(x - 1)];
    const ColourPair want = kind == 'L'   ? colours.KeyLabel
                            : kind == 'D' ? colours.DimmedLegend
                                          : colours.Legend;
    EXPECT_EQ(s.At(x, 25).attr, want.Attr()) << "column " << x;
  }
  // The three roles must differ, or the checks above prove nothing.
  EXPECT_NE(colours.Legend.Attr(), colours.DimmedLegend.Attr());
  EXPECT_NE(colours.Legend.Attr(), colours.KeyLabel.Attr());
}

TEST_F(KeyLegendTest, SaveIsEnabledWithABackupDirectory) {
  SetupValues setup;
  setup.BackupDirectory = "/media/backup";
  const KeyLegend legend = EntryKeyLegend(setup);
  for (bool enabled : legend.Enabled) EXPECT_TRUE(enabled);
  DrawLegendRow(s, legend);
  for (int x = 11; x <= 16; ++x) EXPECT_EQ(s.At(x, 25).attr, colours.Legend.Attr()) << x;
}

TEST_F(KeyLegendTest, ALayerRedrawsTheNamesOnlyAndNeverScrolls) {
  DrawLegendRow(s, EntryKeyLegend(SetupValues{}));
  KeyLegend layer;
  layer.Names = {"Note ", "Stati", "User ", "Show ", "Print",
                 "Edit ", "Ins Q", "Find ", "Syste", "Msg10"};
  layer.Enabled.fill(false);
  layer.Enabled[0] = true;
  s.At(40, 24) = {'x', 7};
  DrawKeyLegend(s, layer);
  EXPECT_EQ(s.RowText(25),
            "F1-Note  2-Stati 3-User  4-Show  5-Print 6-Edit  7-Ins Q 8-Find  9-Syste 10-Msg1");
  EXPECT_EQ(s.At(40, 24).ch, 'x');  // nothing scrolled up
  EXPECT_EQ(s.At(3, 25).attr, colours.Legend.Attr());
  EXPECT_EQ(s.At(76, 25).attr, colours.DimmedLegend.Attr());
  EXPECT_EQ(s.At(74, 25).attr, colours.KeyLabel.Attr());  // labels untouched
  // A blank name and a short one leave nothing of the names before.
  layer.Names.fill("");
  layer.Names[4] = "AB";
  DrawKeyLegend(s, layer);
  EXPECT_EQ(s.RowText(25),
            "F1-      2-      3-      4-      5-AB    6-      7-      8-      9-      10-    ");
}

TEST(LegendNameColumn, ColumnOfTheDashBeforeEachName) {
  const int want[] = {3, 11, 19, 27, 35, 43, 51, 59, 67, 76};
  for (int key = 1; key <= kLegendKeys; ++key)
    EXPECT_EQ(LegendNameColumn(key), want[key - 1]) << key;
}

}  // namespace
}  // namespace logger
