#include "platform/fake/fake_keyboard.h"

namespace platform::fake {

void FakeKeyboard::Type(std::string_view text) {
  for (char c : text) PressChar(c);
}

void FakeKeyboard::Press(KeyPair key, uint8_t modifiers) { script_.push_back({key, modifiers}); }

KeyPair FakeKeyboard::ReadKey() {
  if (script_.empty()) throw KeysExhausted();
  Step step = script_.front();
  script_.pop_front();
  lastModifiers_ = step.modifiers;
  return step.key;
}

}  // namespace platform::fake
