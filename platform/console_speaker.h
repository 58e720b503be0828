#pragma once
#include "platform/speaker.h"

namespace platform {

/// The PC speaker of the Linux console itself (KIOCSOUND); works on a
/// virtual console, for a user allowed to use it.
class ConsoleSpeaker : public Speaker {
 public:
  explicit ConsoleSpeaker(int fd) : fd_(fd) {}
  ~ConsoleSpeaker() override;
  /// True when the terminal takes the console's tone commands.
  static bool Works(int fd);
  void Tone(int hz) override;
  void Off() override;

 private:
  int fd_;
};

/// The last resort: the terminal's bell, once each time a tone starts.
class BellSpeaker : public Speaker {
 public:
  explicit BellSpeaker(int fd) : fd_(fd) {}
  void Tone(int hz) override;
  void Off() override { sounding_ = false; }

 private:
  int fd_;
  bool sounding_ = false;
};

}  // namespace platform
