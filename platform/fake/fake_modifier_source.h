#pragma once
#include "platform/keyboard.h"

namespace platform::fake {

/// Held modifiers as a test sets them; nullopt is a source that cannot tell.
class FakeModifierSource : public ModifierSource {
 public:
  std::optional<uint8_t> Held() override {
    ++asked;
    return held;
  }
  std::optional<uint8_t> held;
  int asked = 0;
};

}  // namespace platform::fake
