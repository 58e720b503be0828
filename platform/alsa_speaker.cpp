#include "platform/alsa_speaker.h"

#include <alsa/asoundlib.h>

#include <chrono>
#include <vector>

#include "platform/tone_generator.h"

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
  ToneGenerator tone(kRate, kRampFrames, kVolume);
  std::vector<int16_t> period(kPeriodFrames);
  DeviceStream stream;
  int idle = 0;  // frames of silence written since the tone ended
  for (;;) {
    int hz;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      // Nothing to play: wait, and let the device rest once the silence got long.
      if (hz_ == 0 && tone.Silent() && (!stream.running || idle >= kIdleFrames || quit_)) {
        if (stream.running) {
          lock.unlock();
          snd_pcm_drain(pcm_);
          stream.running = false;
          lock.lock();
        }
        wake_.wait(lock, [this] { return quit_ || hz_ != 0; });
        if (quit_ && hz_ == 0) return;
      }
      hz = hz_;
    }
    if (stream.broken) {
      // The device failed: keep quiet rather than trouble the caller.
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [this] { return quit_; });
      return;
    }
    if (!stream.running) {
      if (!StartStream(stream)) continue;
      tone.Restart();
    }
    tone.Fill(hz, period);
    idle = (hz == 0 && tone.Silent()) ? idle + kPeriodFrames : 0;
    WritePeriod(stream, period);
  }
}

bool AlsaSpeaker::StartStream(DeviceStream& stream) {
  if (snd_pcm_prepare(pcm_) < 0) {
    stream.broken = true;
    return false;
  }
  stream.running = true;
  stream.start = std::chrono::steady_clock::now();
  stream.frames = 0;
  return true;
}

void AlsaSpeaker::WritePeriod(DeviceStream& stream, const std::vector<int16_t>& period) {
  snd_pcm_sframes_t n = snd_pcm_writei(pcm_, period.data(), period.size());
  if (n < 0) n = snd_pcm_recover(pcm_, static_cast<int>(n), 1);
  if (n < 0) {
    stream.broken = true;
    return;
  }
  const auto frames = static_cast<int64_t>(period.size());
  framesWritten_ += frames;
  stream.frames += frames;
  // Devices that take data at any speed (null, file) are held to real time
  // here, so the tone lasts as long as it was asked to.
  auto ahead = std::chrono::microseconds(stream.frames * 1'000'000 / kRate) -
               std::chrono::duration_cast<std::chrono::microseconds>(
                   std::chrono::steady_clock::now() - stream.start);
  if (ahead > std::chrono::microseconds(kLatencyUs)) {
    std::this_thread::sleep_for(ahead - std::chrono::microseconds(kLatencyUs));
  }
}

}  // namespace platform
