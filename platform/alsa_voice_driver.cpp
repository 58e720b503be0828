#include "platform/alsa_voice_driver.h"

#include <alsa/asoundlib.h>
#include <sndfile.h>

#include <chrono>
#include <utility>
#include <vector>

namespace platform {
namespace {

// ALSA prints its complaints (no sound card, unknown device) to stderr, on
// top of the screen; the caller reports a missing device in its own words.
void SilentAlsaErrors(const char*, int, const char*, int, const char*, ...) {}

constexpr unsigned kLatencyUs = 100000;
constexpr int kPeriodsPerSecond = 50;  // 20 ms per write
constexpr int kMaxChannels = 8;

}  // namespace

struct AlsaVoiceDriver::Stream {
  SNDFILE* file = nullptr;
  snd_pcm_t* pcm = nullptr;
  int rate = 0;
  int channels = 0;

  Stream() = default;
  Stream(const Stream&) = delete;
  Stream& operator=(const Stream&) = delete;
  ~Stream() {
    if (pcm != nullptr) {
      snd_pcm_drop(pcm);
      snd_pcm_close(pcm);
    }
    if (file != nullptr) sf_close(file);
  }
};

AlsaVoiceDriver::AlsaVoiceDriver(std::string device) : device_(std::move(device)) {}

AlsaVoiceDriver::~AlsaVoiceDriver() { Stop(); }

VoicePlayback AlsaVoiceDriver::Start(const std::string& path) {
  Stop();
  auto stream = std::make_unique<Stream>();
  SF_INFO info{};
  stream->file = sf_open(path.c_str(), SFM_READ, &info);
  if (stream->file == nullptr || info.frames <= 0 || info.samplerate <= 0 || info.channels <= 0 ||
      info.channels > kMaxChannels) {
    return {VoiceStart::kUnreadable, 0};
  }
  stream->rate = info.samplerate;
  stream->channels = info.channels;
  snd_lib_error_set_handler(SilentAlsaErrors);
  // Not blocking: a busy or stalled device must never hold up the caller.
  if (snd_pcm_open(&stream->pcm, device_.c_str(), SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) {
    stream->pcm = nullptr;
    return {VoiceStart::kNoDevice, 0};
  }
  if (snd_pcm_set_params(stream->pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED,
                         static_cast<unsigned>(info.channels),
                         static_cast<unsigned>(info.samplerate), 1, kLatencyUs) < 0) {
    return {VoiceStart::kNoDevice, 0};
  }
  const int64_t lengthMs = (info.frames * 1000 + info.samplerate - 1) / info.samplerate;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = false;
    done_ = false;
  }
  framesWritten_ = 0;
  stream_ = std::move(stream);
  thread_ = std::thread([this] { Run(*stream_); });
  return {VoiceStart::kPlaying, lengthMs};
}

bool AlsaVoiceDriver::Playing() {
  std::lock_guard<std::mutex> lock(mutex_);
  return !done_;
}

void AlsaVoiceDriver::Finish(int maxWaitMs) {
  {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait_for(lock, std::chrono::milliseconds(maxWaitMs), [this] { return done_; });
  }
  Stop();
}

void AlsaVoiceDriver::Stop() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
  stream_.reset();
}

bool AlsaVoiceDriver::StopWithin(int64_t ms) {
  std::unique_lock<std::mutex> lock(mutex_);
  return changed_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return stop_; });
}

void AlsaVoiceDriver::MarkDone() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    done_ = true;
  }
  changed_.notify_all();
}

void AlsaVoiceDriver::Run(Stream& stream) {
  const auto period = static_cast<sf_count_t>(stream.rate / kPeriodsPerSecond + 1);
  std::vector<int16_t> samples(static_cast<size_t>(period * stream.channels));
  const auto start = std::chrono::steady_clock::now();
  int64_t frames = 0;
  bool broken = false;
  auto elapsedUs = [&start] {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                                 start)
        .count();
  };

  // The file to the device, a period at a time.
  while (!broken && !StopWithin(0)) {
    const sf_count_t read = sf_readf_short(stream.file, samples.data(), period);
    if (read <= 0) break;
    sf_count_t offset = 0;
    while (offset < read && !StopWithin(0)) {
      snd_pcm_sframes_t n = snd_pcm_writei(stream.pcm, samples.data() + offset * stream.channels,
                                           static_cast<snd_pcm_uframes_t>(read - offset));
      if (n == -EAGAIN) {
        snd_pcm_wait(stream.pcm, 1000 / kPeriodsPerSecond);
        continue;
      }
      if (n < 0) n = snd_pcm_recover(stream.pcm, static_cast<int>(n), 1);
      if (n < 0) {
        broken = true;
        break;
      }
      offset += n;
      frames += n;
      framesWritten_ += n;
    }
    // Devices that take data at any speed (null, file) are held to real
    // time, so a stop cuts the message where the listener is.
    const int64_t aheadUs = frames * 1'000'000 / stream.rate - elapsedUs();
    if (aheadUs > static_cast<int64_t>(kLatencyUs) &&
        StopWithin((aheadUs - static_cast<int64_t>(kLatencyUs)) / 1000)) {
      break;
    }
  }

  // What the device still holds plays out, for no longer than it can take.
  // A message shorter than the device's buffer has not started it yet.
  if (!broken && frames > 0 && snd_pcm_state(stream.pcm) == SND_PCM_STATE_PREPARED) {
    snd_pcm_start(stream.pcm);
  }
  const int64_t drainLimitUs = elapsedUs() + 2 * static_cast<int64_t>(kLatencyUs);
  while (!broken && elapsedUs() < drainLimitUs) {
    snd_pcm_sframes_t delay = 0;
    if (snd_pcm_state(stream.pcm) != SND_PCM_STATE_RUNNING ||
        snd_pcm_delay(stream.pcm, &delay) < 0 || delay <= 0) {
      break;
    }
    if (StopWithin(10)) break;
  }
  MarkDone();
}

}  // namespace platform
