#pragma once
#include <deque>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "platform/fake/fake_clock.h"
#include "platform/keyboard.h"

namespace platform::fake {

/// Thrown when a test's script of keys runs out while the code still waits
/// for a key: the test fails instead of hanging.
struct KeysExhausted : std::runtime_error {
  KeysExhausted() : std::runtime_error("the scripted keys ran out") {}
};

/// A keyboard that plays a script of keys, and of idle times between them
/// that pass on a fake clock while the code under test waits.
class FakeKeyboard : public Keyboard {
 public:
  struct Step {
    KeyPair key;
    uint8_t modifiers = 0;
    int64_t idleMs = 0;  ///< > 0: no key, this long
    bool holds = false;  ///< no key: from here on HeldModifiers reports held
    std::optional<uint8_t> held = std::nullopt;
  };

  /// Ordinary characters, one key each.
  void Type(std::string_view text);
  void Press(KeyPair key, uint8_t modifiers = 0);
  void PressChar(char c, uint8_t modifiers = 0) { Press({' ', c}, modifiers); }
  void PressScan(char scanCode, uint8_t modifiers = 0) { Press({scanCode, 0}, modifiers); }
  void Enter() { PressChar(13); }
  void Esc() { PressChar(27); }
  /// The next key comes only after ms of idle keyboard, which pass on the
  /// clock given to SetClock while the code waits.
  void Idle(int64_t ms);
  /// The clock that waits move forward.
  void SetClock(FakeClock* clock) { clock_ = clock; }
  /// What HeldModifiers reports (nullopt: the source cannot tell).
  void SetHeld(std::optional<uint8_t> held) { held_ = held; }
  /// A press or release of modifiers at this point of the script: once the
  /// keys before it are read, HeldModifiers reports held.
  void Hold(std::optional<uint8_t> held);
  /// Keys and idle times still in the script.
  size_t Pending() const { return script_.size(); }

  /// Without a key at the front: passes idle time up to the deadline; throws
  /// KeysExhausted when the script is over (the wait would never end).
  bool WaitForKey(const WaitOptions& options) override;
  bool KeyAvailable() override;
  KeyPair ReadKey() override;
  uint8_t LastKeyModifiers() override { return lastModifiers_; }
  std::optional<uint8_t> HeldModifiers() override;

  /// Waits that ended without a key (at a deadline or a change of modifiers).
  int idleWakes = 0;

 private:
  void PassTime(int64_t ms);
  /// Takes the presses and releases at the front of the script; true when
  /// the held modifiers changed.
  bool ApplyHolds();

  std::deque<Step> script_;
  uint8_t lastModifiers_ = 0;
  std::optional<uint8_t> held_;
  FakeClock* clock_ = nullptr;
};

}  // namespace platform::fake
