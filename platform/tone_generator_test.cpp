#include "platform/tone_generator.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

// At a quarter of the rate the sine's samples are 0, +1, 0, -1 of the level,
// so every value below is exact: full level is 32767 * 0.3 = 9830.1.
constexpr int kRate = 48000;
constexpr int kQuarter = kRate / 4;
constexpr int kRamp = 240;  // 5 ms

std::vector<int16_t> Next(ToneGenerator& tone, int hz, size_t count) {
  std::vector<int16_t> out(count);
  tone.Fill(hz, out);
  return out;
}

TEST(ToneGenerator, RampsUpOverFiveMillisecondsThenPlaysAtFullLevel) {
  ToneGenerator tone(kRate, kRamp, 0.3);
  EXPECT_TRUE(tone.Silent());
  // The level after sample k is (k + 1) / 240: 82 = 9830.1 * 2 / 240, rounded.
  EXPECT_EQ(Next(tone, kQuarter, 8), (std::vector<int16_t>{0, 82, 0, -164, 0, 246, 0, -328}));
  EXPECT_FALSE(tone.Silent());
  std::vector<int16_t> rest = Next(tone, kQuarter, kRamp - 8);
  EXPECT_EQ(rest.back(), -9830);         // sample 239: full level reached
  EXPECT_EQ(rest[kRamp - 8 - 3], 9748);  // sample 237: 9830.1 * 238 / 240
  EXPECT_EQ(Next(tone, kQuarter, 4), (std::vector<int16_t>{0, 9830, 0, -9830}));
}

TEST(ToneGenerator, RampsDownToSilenceAfterTheToneEnds) {
  ToneGenerator tone(kRate, kRamp, 0.3);
  Next(tone, kQuarter, 2 * kRamp);
  // Off: the last frequency goes on, its level falling by 1/240 a sample.
  std::vector<int16_t> down = Next(tone, 0, kRamp);
  EXPECT_EQ(down[1], 9748);   // 9830.1 * 238 / 240
  EXPECT_EQ(down[3], -9666);  // 9830.1 * 236 / 240
  EXPECT_EQ(down[kRamp - 3], 82);
  EXPECT_EQ(down[kRamp - 1], 0);
  // Silent once the level has reached 0 (the sum of 240 steps may leave a trace).
  EXPECT_EQ(Next(tone, 0, 4), (std::vector<int16_t>{0, 0, 0, 0}));
  EXPECT_TRUE(tone.Silent());
  // The next tone starts from phase 0 and ramps up again.
  EXPECT_EQ(Next(tone, kQuarter, 4), (std::vector<int16_t>{0, 82, 0, -164}));
}

TEST(ToneGenerator, AChangeOfFrequencyKeepsThePhase) {
  ToneGenerator tone(kRate, kRamp, 0.3);
  Next(tone, kQuarter, kRamp + 1);  // the phase now stands at a quarter turn
  // Half the frequency: an eighth of a turn a sample, from where the last tone stood.
  EXPECT_EQ(Next(tone, kQuarter / 2, 4), (std::vector<int16_t>{9830, 6951, 0, -6951}));
}

}  // namespace
}  // namespace platform
