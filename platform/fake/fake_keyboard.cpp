/*
 * Plays a script of steps from a deque: key presses, idle times and hold steps that change what
 * HeldModifiers reports. Each query first applies the hold steps at the front of the script. Idle
 * time passes on the fake clock only inside WaitForKey, and ReadKey waits until a key is at the
 * front.
 */
#include "platform/fake/fake_keyboard.h"

#include <algorithm>

namespace platform::fake {

void FakeKeyboard::Type(std::string_view text) {
  for (char c : text) PressChar(c);
}

void FakeKeyboard::Press(KeyPair key, uint8_t modifiers) { script_.push_back({key, modifiers}); }

void FakeKeyboard::Idle(int64_t ms) {
  if (ms > 0) script_.push_back({.key = {}, .modifiers = 0, .idleMs = ms});
}

void FakeKeyboard::Hold(std::optional<uint8_t> held) {
  script_.push_back({.key = {}, .modifiers = 0, .idleMs = 0, .holds = true, .held = held});
}

// A press followed at once by its release leaves held_ as it was, so this returns false.
bool FakeKeyboard::ApplyHolds() {
  const std::optional<uint8_t> before = held_;
  while (!script_.empty() && script_.front().holds) {
    held_ = script_.front().held;
    script_.pop_front();
  }
  return held_ != before;
}

bool FakeKeyboard::KeyAvailable() {
  ApplyHolds();
  return !script_.empty() && script_.front().idleMs == 0;
}

std::optional<uint8_t> FakeKeyboard::HeldModifiers() {
  ApplyHolds();
  return held_;
}

void FakeKeyboard::PassTime(int64_t ms) {
  if (clock_ != nullptr) clock_->ms += ms;
}

bool FakeKeyboard::WaitForKey(const WaitOptions& options) {
  ApplyHolds();
  // A missing held value counts as 0 when compared with the modifiers the caller last saw.
  if (options.modifiersSeen && held_.value_or(0) != *options.modifiersSeen) {
    ++idleWakes;
    return false;
  }
  while (!script_.empty() && script_.front().idleMs > 0) {
    int64_t& idle = script_.front().idleMs;
    // Example: with the clock at 100 ms, 500 ms of idle and a deadline at 300, the wait passes 200
    // ms and leaves 300 ms of idle. Without a clock, the deadline is ignored.
    if (options.deadlineMs && clock_ != nullptr && clock_->ms + idle > *options.deadlineMs) {
      // The deadline comes first: the rest of the idle time waits for the next wait.
      const int64_t step = std::max<int64_t>(0, *options.deadlineMs - clock_->ms);
      PassTime(step);
      idle -= step;
      ++idleWakes;
      return false;
    }
    PassTime(idle);
    script_.pop_front();
    if (ApplyHolds() && options.modifiersSeen) {
      ++idleWakes;
      return false;
    }
  }
  if (script_.empty()) throw KeysExhausted();
  return true;
}

KeyPair FakeKeyboard::ReadKey() {
  // Empty options carry no deadline and no modifiers to compare, so the loop ends with a key or
  // with KeysExhausted.
  while (!WaitForKey({})) {
  }
  Step step = script_.front();
  script_.pop_front();
  lastModifiers_ = step.modifiers;
  return step.key;
}

}  // namespace platform::fake
