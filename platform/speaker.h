#pragma once

namespace platform {

/// The PC speaker: a tone at a frequency until switched off. Never fails.
class Speaker {
 public:
  virtual ~Speaker() = default;
  virtual void Tone(int hz) = 0;
  virtual void Off() = 0;
};

}  // namespace platform
