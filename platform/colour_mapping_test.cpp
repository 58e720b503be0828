/*
 * Checks how PC text attributes map to curses colours: which depth a terminal's colour and pair
 * counts select, how PC colour numbers are reordered, and that every attribute's pair, read back
 * through PairColours, gives its own foreground and background.
 */
#include "platform/colour_mapping.h"

#include <gtest/gtest.h>

#include <set>

namespace platform {
namespace {

TEST(ColourMapping, DepthFromWhatTheTerminalOffers) {
  EXPECT_EQ(ChooseColourDepth(true, 256, 65536), ColourDepth::kSixteen);  // xterm-256color
  EXPECT_EQ(ChooseColourDepth(true, 16, 256), ColourDepth::kSixteen);
  EXPECT_EQ(ChooseColourDepth(true, 8, 64), ColourDepth::kEight);       // xterm, linux, screen
  // Sixteen colours alone are not enough: kSixteen also needs at least 129 pairs, pair 0 plus
  // pairs 1-128 for every background and foreground combination.
  EXPECT_EQ(ChooseColourDepth(true, 16, 64), ColourDepth::kEight);      // too few pairs for 16
  EXPECT_EQ(ChooseColourDepth(false, 0, 0), ColourDepth::kMonochrome);  // vt100
  EXPECT_EQ(ChooseColourDepth(true, 8, 8), ColourDepth::kMonochrome);
}

TEST(ColourMapping, PcColourOrderToCurses) {
  const int expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int c = 0; c < 16; ++c) EXPECT_EQ(CursesColour(c), expected[c]) << c;
}

// Every attribute gets a pair that holds exactly its colours, in both colour depths.
TEST(ColourMapping, EachAttributeFindsAPairWithItsColours) {
  for (ColourDepth depth : {ColourDepth::kSixteen, ColourDepth::kEight}) {
    for (int attr = 0; attr < 256; ++attr) {
      CellLook look = LookOf(static_cast<uint8_t>(attr), depth);
      // On eight-colour terminals pair 0 is a real pair, grey on black and fixed by curses, so the
      // lower bound is 0 rather than FirstPair, which returns 1.
      ASSERT_GE(look.pair, depth == ColourDepth::kEight ? 0 : FirstPair(depth));
      ASSERT_LE(look.pair, LastPair(depth));
      int fg = -1, bg = -1;
      PairColours(depth, look.pair, fg, bg);
      // Eight colours drop the bright bit of the foreground; it comes back as bold, checked below.
      const int wantFg = depth == ColourDepth::kSixteen ? (attr & 15) : (attr & 7);
      EXPECT_EQ(fg, wantFg) << attr;
      EXPECT_EQ(bg, (attr >> 4) & 7) << attr;
      EXPECT_EQ(look.blink, (attr & 0x80) != 0) << attr;
      EXPECT_EQ(look.bold, depth == ColourDepth::kEight && (attr & 8) != 0) << attr;
      EXPECT_FALSE(look.reverse);
    }
  }
}

TEST(ColourMapping, PairsAreDistinctAndEightColourPairZeroIsGreyOnBlack) {
  std::set<int> pairs;
  for (int attr = 0; attr < 128; ++attr)
    pairs.insert(LookOf(uint8_t(attr), ColourDepth::kSixteen).pair);
  EXPECT_EQ(pairs.size(), 128u);
  EXPECT_EQ(LookOf(0x07, ColourDepth::kEight).pair, 0);
  // Attribute 0x0F, bright white on black, shares pair 0 with 0x07 and differs from it only by
  // bold.
  EXPECT_EQ(LookOf(0x0F, ColourDepth::kEight), (CellLook{0, true, false, false}));
  EXPECT_EQ(LookOf(0x1F, ColourDepth::kSixteen).pair, 1 + 16 + 15);
}

TEST(ColourMapping, MonochromeUsesReverseAndBold) {
  EXPECT_EQ(LookOf(0x07, ColourDepth::kMonochrome), (CellLook{0, false, false, false}));
  EXPECT_EQ(LookOf(0x70, ColourDepth::kMonochrome), (CellLook{0, false, false, true}));
  EXPECT_EQ(LookOf(0x8F, ColourDepth::kMonochrome), (CellLook{0, true, true, false}));
}

}  // namespace
}  // namespace platform
