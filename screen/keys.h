#pragma once
#include "screen/screen.h"

namespace screen {

/// Cursor shown (CursorVisible 1) or hidden (0).
void CursorOn(Screen& s);
void CursorOff(Screen& s);

/// Reads and discards the keys that are waiting (see Screen::discardTypeAhead).
void FlushKeyboard(Screen& s);
/// Flushes and reads keys until the character c is typed.
void WaitForChar(Screen& s, char c);

/// The complaint for a value that cannot be placed: 1000 Hz for 100 ms.
void Beep(Screen& s);

/// Held modifiers, where the keyboard can tell; false when it cannot.
bool AltDown(Screen& s);
bool CtrlDown(Screen& s);
bool ShiftDown(Screen& s);

}  // namespace screen
