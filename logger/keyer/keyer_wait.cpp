/*
 * Two waits on the screen's clock and keyboard: WaitUntil sleeps to a deadline and leaves keys
 * unread, while WaitForKeyUntil returns once a key waits or the deadline passes.
 */
#include "logger/keyer/keyer_wait.h"

namespace logger {

void WaitUntil(screen::Screen& scr, int64_t deadline) {
  for (;;) {
    const int64_t now = scr.clock.Milliseconds();
    if (now >= deadline) return;
    if (scr.keyboard.KeyAvailable()) {
      // A key cannot end this wait: sleep the rest out.
      scr.clock.SleepMs(static_cast<int>(deadline - now));
    } else {
      // Wakes on a key or at the deadline; the loop then checks the time again.
      scr.keyboard.WaitForKey({.deadlineMs = deadline});
    }
  }
}

bool WaitForKeyUntil(screen::Screen& scr, int64_t deadline) {
  for (;;) {
    // Checked before the time, so a key already waiting gives true even past the deadline.
    if (scr.keyboard.KeyAvailable()) return true;
    if (scr.clock.Milliseconds() >= deadline) return false;
    scr.keyboard.WaitForKey({.deadlineMs = deadline});
  }
}

}  // namespace logger
