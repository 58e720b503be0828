#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/voice_driver.h"

namespace platform {

/// Plays voice messages from sound files (WAV and whatever else libsndfile
/// reads) on an ALSA device. A thread of its own feeds the device, so Start
/// returns at once and Stop takes effect within a period (20 ms).
class AlsaVoiceDriver : public VoiceDriver {
 public:
  /// device: "default", or "null" and "file:..." in tests. The device is
  /// opened at each start, so a sound card plugged in later is found.
  explicit AlsaVoiceDriver(std::string device);
  ~AlsaVoiceDriver() override;
  AlsaVoiceDriver(const AlsaVoiceDriver&) = delete;
  AlsaVoiceDriver& operator=(const AlsaVoiceDriver&) = delete;

  VoicePlayback Start(const std::string& path) override;
  bool Playing() override;
  void Finish(int maxWaitMs) override;
  void Stop() override;

  /// Sample frames of the last message handed to the device so far.
  int64_t FramesWritten() const { return framesWritten_; }

 private:
  /// The open file and device of one message; the playing thread owns it.
  struct Stream;

  /// The playing thread: file to device, held to real time, until the end
  /// of the file or a stop.
  void Run(Stream& stream);
  /// Waits up to ms unless a stop comes first; true when it came.
  bool StopWithin(int64_t ms);
  void MarkDone();

  std::string device_;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool stop_ = false;
  bool done_ = true;
  std::atomic<int64_t> framesWritten_{0};
  std::unique_ptr<Stream> stream_;
  std::thread thread_;
};

}  // namespace platform
