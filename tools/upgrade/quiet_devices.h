#pragma once
#include "platform/keyboard.h"
#include "platform/speaker.h"

namespace upgrade {

/// The update program asks nothing: a keyboard on which no key is ever
/// waiting. Should anything wait for a key all the same, it gets Esc, which
/// closes every box instead of hanging the run.
class NoKeyboard : public platform::Keyboard {
 public:
  bool WaitForKey(const platform::WaitOptions&) override { return true; }  // Esc, at once
  bool KeyAvailable() override { return false; }
  platform::KeyPair ReadKey() override { return {' ', '\x1B'}; }
  uint8_t LastKeyModifiers() override { return 0; }
  std::optional<uint8_t> HeldModifiers() override { return 0; }
};

/// The update program never sounds.
class SilentSpeaker : public platform::Speaker {
 public:
  void Tone(int) override {}
  void Off() override {}
};

}  // namespace upgrade
