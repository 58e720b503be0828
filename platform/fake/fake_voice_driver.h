#pragma once
#include <string>
#include <vector>

#include "platform/voice_driver.h"

namespace platform::fake {

/// A voice driver that plays nothing: it records what it was asked, and each
/// start gives the answer a test set.
class FakeVoiceDriver : public VoiceDriver {
 public:
  VoicePlayback Start(const std::string& path) override {
    started.push_back(path);
    playing = answer.status == VoiceStart::kPlaying;
    return answer;
  }
  bool Playing() override { return playing; }
  void Finish(int) override {
    if (playing) ++finished;
    playing = false;
  }
  void Stop() override {
    if (playing) ++stopped;
    playing = false;
  }

  VoicePlayback answer{VoiceStart::kPlaying, 1000};
  std::vector<std::string> started;
  bool playing = false;
  int finished = 0;  ///< messages that played out
  int stopped = 0;   ///< messages cut short
};

}  // namespace platform::fake
