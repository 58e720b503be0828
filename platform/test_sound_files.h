#pragma once
// Sound files for tests of voice playback, made with the library that reads them.
#include <sndfile.h>

#include <cmath>
#include <string>
#include <vector>

namespace platform::testing {

/// Writes a mono 16-bit WAV file of frames samples of a 440 Hz tone at
/// rate; false when it could not be written.
inline bool WriteTestWav(const std::string& path, int rate, int frames) {
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = 1;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (file == nullptr) return false;
  std::vector<short> samples(static_cast<size_t>(frames));
  for (size_t i = 0; i < samples.size(); ++i) {
    samples[i] =
        static_cast<short>(8000 * std::sin(2 * M_PI * 440 * static_cast<double>(i) / rate));
  }
  const sf_count_t written = sf_writef_short(file, samples.data(), frames);
  return sf_close(file) == 0 && written == frames;
}

}  // namespace platform::testing
