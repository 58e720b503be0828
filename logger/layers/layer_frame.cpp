/*
 * Runs the modifier layers. It saves the bottom row, draws the layer's legend there, gives the
 * first key and each later key to the layer's handler, and then puts back the row, the entry
 * window and the cursor. When the keyboard reports held modifiers, the layer ends as soon as the
 * modifier's bit clears. Without that report, it ends at the next waiting key or once the linger
 * time has passed. A handler that sets EntryExit ends it at once. FunctionKeyIndex accepts both
 * the modified and the plain F1..F10, so handlers work on terminals that send the plain key while
 * the modifier is held.
 */
#include "logger/layers/layer_frame.h"

#include <algorithm>
#include <array>

#include "logger/entry/entry_rows.h"
#include "logger/views/main_screen.h"
#include "screen/keys.h"
#include "screen/window.h"

namespace logger {
namespace {

using BottomRow = std::array<platform::Cell, platform::kColumns>;

// Copies row kRows, columns 1..kColumns, into indices 0..kColumns-1 before the legend overwrites
// it.
BottomRow CopyBottomRow(const screen::Screen& scr) {
  BottomRow row{};
  for (int x = 1; x <= platform::kColumns; ++x) {
    row[static_cast<size_t>(x - 1)] = scr.At(x, platform::kRows);
  }
  return row;
}

void PutBottomRow(screen::Screen& scr, const BottomRow& row) {
  for (int x = 1; x <= platform::kColumns; ++x) {
    scr.At(x, platform::kRows) = row[static_cast<size_t>(x - 1)];
  }
}

}  // namespace

// Only keys without a character count. For example, with modifiedF1 = kCtrlF1, scan kCtrlF1+3
// gives 3, and a plain F4 also gives 3.
int FunctionKeyIndex(platform::KeyPair key, char modifiedF1) {
  if (key.ch != 0) return -1;
  const int code = static_cast<uint8_t>(key.scan);
  const int f1 = static_cast<uint8_t>(modifiedF1);
  if (code >= f1 && code < f1 + 10) return code - f1;
  if (code >= platform::scan::kF1 && code <= platform::scan::kF10) {
    return code - platform::scan::kF1;
  }
  return -1;
}

void RunLayer(BandSession& s, uint8_t modifier, const KeyLegend& legend,
              std::optional<platform::KeyPair> firstKey, LayerKeyHandler handle) {
  screen::Screen& scr = s.run.screen;
  platform::Keyboard& keyboard = scr.keyboard;
  screen::CursorOff(scr);
  const BottomRow bottom = CopyBottomRow(scr);
  DrawKeyLegend(scr, legend);

  // The linger deadline is set again after the first key, because its handler may have spent time
  // in a dialog.
  int64_t lingerUntil = scr.clock.Milliseconds() + kLayerLingerMs;
  if (firstKey) {
    handle(s, *firstKey);
    screen::ShowTransmitIndicator(scr);
    lingerUntil = scr.clock.Milliseconds() + kLayerLingerMs;
  }
  // EntryExit is checked on every pass, so a band change set by a handler ends the layer before
  // the next key is read.
  while (s.EntryExit == 0) {
    const std::optional<uint8_t> held = keyboard.HeldModifiers();
    // Released: the keys after the release are the loop's.
    if (held && (*held & modifier) == 0) break;
    if (keyboard.KeyAvailable()) {
      // Without a held-modifier source the next key is the loop's: a key
      // that carries the modifier brings the loop back here.
      if (!held) break;
      handle(s, screen::ReadKeyPair(scr));
      screen::ShowTransmitIndicator(scr);
      continue;
    }
    // Without a held-modifier source, the layer ends once lingerUntil passes with no key waiting.
    if (!held && scr.clock.Milliseconds() >= lingerUntil) break;
    // The wait wakes when the shown clock would change, so ShowClock stays current. Without a held
    // source it is capped at lingerUntil, so the linger check above runs on time.
    int64_t deadline = scr.clock.Milliseconds() + MsUntilClockChanges(scr.clock.Now());
    if (!held) deadline = std::min(deadline, lingerUntil);
    if (s.mainScreen != nullptr) {
      ShowClock(scr, s.run.setup.UtcOffsetMinutes, s.mainScreen->Clock);
    }
    scr.Refresh();
    keyboard.WaitForKey({.deadlineMs = deadline, .modifiersSeen = held});
  }

  // The saved row goes back and the text window is reset to rows 2..24, so the entry loop finds
  // the screen as it left it.
  PutBottomRow(scr, bottom);
  scr.Window(1, 2, 80, 24);
  scr.GotoXY(s.entry.EntryCursor, kEntryRow);
  screen::CursorOn(scr);
}

}  // namespace logger
