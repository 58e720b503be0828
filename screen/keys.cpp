/*
 * Keyboard, cursor and speaker helpers on a Screen. They set the cursor flag, drain waiting keys,
 * wait for one character, sound a fixed beep and test the held modifiers. A modifier counts as up
 * when the keyboard cannot report the held set.
 */
#include "screen/keys.h"

#include <cstdint>

namespace screen {
namespace {

bool Held(Screen& s, uint8_t bits) {
  auto held = s.keyboard.HeldModifiers();
  return held.has_value() && (*held & bits) != 0;
}

}  // namespace

void CursorOn(Screen& s) { s.cursorVisible = true; }
void CursorOff(Screen& s) { s.cursorVisible = false; }

void FlushKeyboard(Screen& s) {
  if (!s.discardTypeAhead) return;
  while (s.keyboard.KeyAvailable()) s.keyboard.ReadKey();
}

void WaitForChar(Screen& s, char c) {
  for (;;) {
    FlushKeyboard(s);
    if (ReadKeyPair(s).ch == c) return;
  }
}

void Beep(Screen& s) {
  s.speaker.Tone(1000);
  s.clock.SleepMs(100);
  s.speaker.Off();
}

bool AltDown(Screen& s) { return Held(s, platform::kAltHeld); }
bool CtrlDown(Screen& s) { return Held(s, platform::kCtrlHeld); }
bool ShiftDown(Screen& s) { return Held(s, platform::kShiftHeld); }

}  // namespace screen
