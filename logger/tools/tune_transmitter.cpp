/*
 * Keys a steady carrier for tuning while a small window is shown. PTT goes on, the key goes down
 * after the PTT lead time, and the carrier stays until a key is pressed or 30 seconds pass. Then
 * the key goes up, PTT goes off after the tail time, and the saved screen is restored.
 */
#include "logger/tools/tune_transmitter.h"

#include "logger/keyer/keyer_wait.h"
#include "logger/keyer/ptt.h"
#include "screen/keys.h"
#include "screen/window.h"

namespace logger {

namespace {
constexpr int kLongestCarrierMs = 30000;
}  // namespace

void TuneTransmitter(BandSession& s) {
  const SetupValues& setup = s.run.setup;
  // The test's external keyer program, kind 3, or a port that cannot key leaves it without any
  // output and without a beep.
  if (setup.KeyerKind == 3 || !IsKeyingPort(setup.KeyerPort)) return;
  screen::Screen& scr = s.run.screen;
  if (s.run.keyerPort == nullptr) {
    screen::Beep(scr);  // the device could not be opened
    return;
  }
  screen::ScreenCopy copy = screen::SaveScreen(scr);
  screen::OpenWindow(scr, 25, 11, 56, 13, scr.colours.MenuText, scr.colours.MenuBackground, "Tune");
  screen::WriteAt(scr, 2, 1, "Carrier on - any key stops");
  scr.Refresh();

  bool ok = SetPtt(s, true);
  if (ok) {
    WaitUntil(scr, scr.clock.Milliseconds() + setup.PttLeadTime);
    ok = SetKey(s, true);
  }
  if (ok) {
    // A pressed key is read and consumed, so it does nothing else afterwards; when the wait times
    // out, no key is read.
    if (WaitForKeyUntil(scr, scr.clock.Milliseconds() + kLongestCarrierMs)) {
      screen::ReadKeyPair(scr);
    }
    ok = SetKey(s, false);
    if (ok) WaitUntil(scr, scr.clock.Milliseconds() + setup.PttTailTime);
  } else {
    // After a failed PTT or key-down, the key is still sent up, and its result is not used.
    SetKey(s, false);
  }
  // SetPtt is called before the && is tested, so PTT is released even after an earlier failure.
  ok = SetPtt(s, false) && ok;
  if (!ok) screen::Beep(scr);
  screen::RestoreScreen(scr, copy);
}

}  // namespace logger
