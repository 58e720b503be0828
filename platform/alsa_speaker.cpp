#include "platform/alsa_speaker.h"

#include <alsa/asoundlib.h>

#include <chrono>
#include <cmath>
#include <numbers>
#include <vector>

namespace platform {
namespace {

// ALSA prints its complaints (no sound card, unknown device) to stderr, on
// top of the screen; a missing sound card is no news to the operator.
void SilentAlsaErrors(const char*, int, const char*, int, const char*, ...) {}

constexpr int kPeriodFrames = AlsaSpeaker::kRate * 5 / 1000;  // 5 ms per write
constexpr int kLatencyUs = 30000;
// After Off the stream runs on in silence for a while, so the next tone
// (the next Morse element, say) starts without opening the device again.
constexpr int kIdleFrames = AlsaSpeaker::kRate / 2;

}  // namespace

std::unique_ptr<AlsaSpeaker> AlsaSpeaker::Open(const std::string& device) {
  snd_lib_error_set_handler(SilentAlsaErrors);
  snd_pcm_t* pcm = nullptr;
  // Not blocking while opening: a busy device must not hold up the caller.
  if (snd_pcm_open(&pcm, device.c_str(), SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) {
    return nullptr;
  }
  if (snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1, kRate, 1,
                         kLatencyUs) < 0 ||
      snd_pcm_nonblock(pcm, 0) < 0) {
    snd_pcm_close(pcm);
    return nullptr;
  }
  return std::unique_ptr<AlsaSpeaker>(new AlsaSpeaker(pcm));
}

AlsaSpeaker::AlsaSpeaker(_snd_pcm* pcm) : pcm_(pcm) {
  thread_ = std::thread([this] { Run(); });
}

AlsaSpeaker::~AlsaSpeaker() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    quit_ = true;
    hz_ = 0;
  }
  wake_.notify_one();
  thread_.join();
  snd_pcm_close(pcm_);
}

void AlsaSpeaker::Tone(int hz) {
  if (hz <= 0) {
    Off();
    return;
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    hz_ = std::min(hz, kRate / 2 - 1);
  }
  wake_.notify_one();
}

void AlsaSpeaker::Off() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    hz_ = 0;
  }
  wake_.notify_one();
}

void AlsaSpeaker::Run() {
  using Clock = std::chrono::steady_clock;
  std::vector<int16_t> period(kPeriodFrames);
  double phase = 0;
  double level = 0;  // the ramp: 0 silent .. 1 full
  int frequency = 0;
  int idle = 0;  // frames of silence written since the tone ended
  bool running = false;
  bool broken = false;
  Clock::time_point start;
  int64_t streamFrames = 0;
  for (;;) {
    int hz;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      // Nothing to play: wait, and let the device rest once the silence got long.
      if (hz_ == 0 && level == 0 && (!running || idle >= kIdleFrames || quit_)) {
        if (running) {
          lock.unlock();
          snd_pcm_drain(pcm_);
          running = false;
          lock.lock();
        }
        wake_.wait(lock, [this] { return quit_ || hz_ != 0; });
        if (quit_ && hz_ == 0) return;
      }
      hz = hz_;
    }
    if (broken) {
      // The device failed: keep quiet rather than trouble the caller.
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [this] { return quit_; });
      return;
    }
    if (!running) {
      if (snd_pcm_prepare(pcm_) < 0) {
        broken = true;
        continue;
      }
      running = true;
      start = Clock::now();
      streamFrames = 0;
      phase = 0;
    }
    if (hz != 0) frequency = hz;
    const double target = hz != 0 ? 1.0 : 0.0;
    const double step = 2 * std::numbers::pi * frequency / kRate;
    for (auto& sample : period) {
      if (level < target) level = std::min(target, level + 1.0 / kRampFrames);
      if (level > target) level = std::max(target, level - 1.0 / kRampFrames);
      sample = static_cast<int16_t>(std::lround(32767 * kVolume * level * std::sin(phase)));
      phase += step;
      if (phase > 2 * std::numbers::pi) phase -= 2 * std::numbers::pi;
    }
    idle = (hz == 0 && level == 0) ? idle + kPeriodFrames : 0;
    if (level == 0) phase = 0;

    snd_pcm_sframes_t n = snd_pcm_writei(pcm_, period.data(), period.size());
    if (n < 0) n = snd_pcm_recover(pcm_, static_cast<int>(n), 1);
    if (n < 0) {
      broken = true;
      continue;
    }
    framesWritten_ += kPeriodFrames;
    streamFrames += kPeriodFrames;
    // Devices that take data at any speed (null, file) are held to real time
    // here, so the tone lasts as long as it was asked to.
    auto ahead = std::chrono::microseconds(streamFrames * 1'000'000 / kRate) -
                 std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
    if (ahead > std::chrono::microseconds(kLatencyUs)) {
      std::this_thread::sleep_for(ahead - std::chrono::microseconds(kLatencyUs));
    }
  }
}

}  // namespace platform
