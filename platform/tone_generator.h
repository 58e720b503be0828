#pragma once
#include <cstdint>
#include <span>

namespace platform {

/// The samples of the speaker's tone: a sine whose level ramps up over
/// rampFrames when a tone starts and down again when it ends, instead of a
/// click; a change of frequency keeps the phase. Pure arithmetic, no device.
class ToneGenerator {
 public:
  ToneGenerator(int rate, int rampFrames, double volume)
      : rate_(rate), rampFrames_(rampFrames), volume_(volume) {}

  /// Fills out with the next samples (16-bit, mono) of a tone of hz; hz 0
  /// ramps the last tone down to silence.
  void Fill(int hz, std::span<int16_t> out);
  /// True once the level is down to 0: the samples are silence.
  bool Silent() const { return level_ == 0; }
  /// The next tone starts at phase 0 (a new stream).
  void Restart() { phase_ = 0; }

 private:
  int rate_;
  int rampFrames_;
  double volume_;
  double phase_ = 0;
  double level_ = 0;  // the ramp: 0 silent .. 1 full
  int frequency_ = 0;
};

}  // namespace platform
