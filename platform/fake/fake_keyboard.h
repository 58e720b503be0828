#pragma once
#include <deque>
#include <stdexcept>
#include <string_view>

#include "platform/keyboard.h"

namespace platform::fake {

/// Thrown when a test's script of keys runs out while the code still waits
/// for a key: the test fails instead of hanging.
struct KeysExhausted : std::runtime_error {
  KeysExhausted() : std::runtime_error("the scripted keys ran out") {}
};

/// A keyboard that plays a script of keys.
class FakeKeyboard : public Keyboard {
 public:
  struct Step {
    KeyPair key;
    uint8_t modifiers = 0;
  };

  /// Ordinary characters, one key each.
  void Type(std::string_view text);
  void Press(KeyPair key, uint8_t modifiers = 0);
  void PressChar(char c, uint8_t modifiers = 0) { Press({' ', c}, modifiers); }
  void PressScan(char scanCode, uint8_t modifiers = 0) { Press({scanCode, 0}, modifiers); }
  void Enter() { PressChar(13); }
  void Esc() { PressChar(27); }
  /// What HeldModifiers reports (nullopt: the source cannot tell).
  void SetHeld(std::optional<uint8_t> held) { held_ = held; }
  size_t Pending() const { return script_.size(); }

  bool KeyAvailable() override { return !script_.empty(); }
  KeyPair ReadKey() override;
  uint8_t LastKeyModifiers() override { return lastModifiers_; }
  std::optional<uint8_t> HeldModifiers() override { return held_; }

 private:
  std::deque<Step> script_;
  uint8_t lastModifiers_ = 0;
  std::optional<uint8_t> held_;
};

}  // namespace platform::fake
