#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/speaker.h"

struct _snd_pcm;

namespace platform {

/// The PC speaker as a sine tone on an ALSA device. A small thread plays it,
/// so Tone and Off return at once; the tone starts and stops with 5 ms ramps
/// instead of a click, and a change of frequency keeps the phase.
class AlsaSpeaker : public Speaker {
 public:
  /// Opens the playback device ("default", or "null" and "file:..." in tests);
  /// nullptr when ALSA cannot play there. ALSA's own error printing is silenced.
  static std::unique_ptr<AlsaSpeaker> Open(const std::string& device);
  ~AlsaSpeaker() override;
  AlsaSpeaker(const AlsaSpeaker&) = delete;
  AlsaSpeaker& operator=(const AlsaSpeaker&) = delete;

  void Tone(int hz) override;
  void Off() override;

  /// Sample frames handed to the device so far.
  int64_t FramesWritten() const { return framesWritten_; }

  static constexpr int kRate = 48000;
  static constexpr int kRampFrames = kRate * 5 / 1000;
  static constexpr double kVolume = 0.3;

 private:
  // The device side of the playing thread: whether the stream runs, and how
  // far it is ahead of real time.
  struct DeviceStream {
    bool running = false;
    bool broken = false;
    std::chrono::steady_clock::time_point start;
    int64_t frames = 0;
  };

  explicit AlsaSpeaker(_snd_pcm* pcm);
  /// The playing thread: waits for a tone, fills periods of samples and
  /// hands them to the device, and lets the device rest in long silences.
  void Run();
  /// Prepares the device for a new stream; false (and broken) when it fails.
  bool StartStream(DeviceStream& stream);
  /// Writes one period, then sleeps as far as the device ran ahead of real time.
  void WritePeriod(DeviceStream& stream, const std::vector<int16_t>& period);

  _snd_pcm* pcm_;
  std::mutex mutex_;
  std::condition_variable wake_;
  int hz_ = 0;  // 0: off
  bool quit_ = false;
  std::atomic<int64_t> framesWritten_{0};
  std::thread thread_;
};

}  // namespace platform
