#pragma once
#include <vector>

#include "platform/speaker.h"

namespace platform::fake {

/// Records what the speaker was asked to do: a frequency per Tone, 0 per Off.
class FakeSpeaker : public Speaker {
 public:
  void Tone(int hz) override { events.push_back(hz); }
  void Off() override { events.push_back(0); }
  std::vector<int> events;
};

}  // namespace platform::fake
