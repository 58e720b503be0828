#pragma once
#include <cstdint>
#include <string>

namespace platform {

/// How a start of playback went.
enum class VoiceStart {
  kPlaying,     ///< the message plays
  kUnreadable,  ///< the file is missing or not a sound file that can be read
  kNoDevice,    ///< no sound device would play it
};

/// The start of a voice message: how it went and, when it plays, its length.
struct VoicePlayback {
  VoiceStart status = VoiceStart::kUnreadable;
  int64_t lengthMs = 0;
};

/// Plays recorded voice messages (sound files) on the sound card. Playback
/// runs beside the caller, who waits for keys meanwhile; every call returns
/// at once or within a bounded time.
class VoiceDriver {
 public:
  virtual ~VoiceDriver() = default;
  /// Starts playing the sound file at path (a message still playing stops first).
  virtual VoicePlayback Start(const std::string& path) = 0;
  /// True while the message started last still plays or drains to the device.
  virtual bool Playing() = 0;
  /// Lets the message play out, waiting at most maxWaitMs for what the
  /// device still holds; then stops it.
  virtual void Finish(int maxWaitMs) = 0;
  /// Stops the message at once.
  virtual void Stop() = 0;
};

}  // namespace platform
