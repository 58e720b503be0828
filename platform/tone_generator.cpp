/*
 * Fills sample buffers with a sine whose level ramps between calls toward full or silence.
 */
#include "platform/tone_generator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

void ToneGenerator::Fill(int hz, std::span<int16_t> out) {
  // Hz 0 keeps the last frequency, so the ramp down goes on playing its tone.
  if (hz != 0) frequency_ = hz;
  const double target = hz != 0 ? 1.0 : 0.0;
  const double step = 2 * std::numbers::pi * frequency_ / rate_;
  for (auto& sample : out) {
    // The level moves 1/rampFrames a sample: with 240, a full ramp takes 240 samples.
    if (level_ < target) level_ = std::min(target, level_ + 1.0 / rampFrames_);
    if (level_ > target) level_ = std::max(target, level_ - 1.0 / rampFrames_);
    sample = static_cast<int16_t>(std::lround(32767 * volume_ * level_ * std::sin(phase_)));
    phase_ += step;
    if (phase_ > 2 * std::numbers::pi) phase_ -= 2 * std::numbers::pi;
  }
  // Once silent, the next tone starts at phase 0.
  if (level_ == 0) phase_ = 0;
}

}  // namespace platform
