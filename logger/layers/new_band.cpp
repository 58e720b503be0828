/*
 * Shows the "New band" window, which lists each set-up band letter with its band name and waits
 * for a key. EntryExit is cleared on entry, so only a letter of another set-up band leaves it at 1
 * with NextBand set. Esc, a letter that is not set up, or the current band's letter leave it at 0.
 * The screen is saved before the window opens and restored on every way out.
 */
#include "logger/layers/new_band.h"

#include <string>

#include "core/model/band_table.h"
#include "screen/help_display.h"
#include "screen/window.h"
#include "text/text_helpers.h"

namespace logger {
namespace {

constexpr uint16_t kNewBandHelp = 1109;

}  // namespace

void NewBand(BandSession& s) {
  s.EntryExit = 0;
  screen::Screen& scr = s.run.screen;
  const std::string& bands = s.run.setup.SetupBands;
  const int n = static_cast<int>(bands.size());
  // With no bands set up, it returns before any window is opened or the screen is saved.
  if (n == 0) return;
  screen::ScreenCopy copy = screen::SaveScreen(scr);
  // The window grows upward with the band count. With n = 3 the top is row 20-3 = 17 and the
  // bottom row is 23, which leaves one blank row above and below the letters written at rows k+1.
  screen::OpenWindow(scr, 59, 20 - n, 76, 23, scr.colours.MenuText, scr.colours.MenuBackground,
                     "New band");
  for (int k = 1; k <= n; ++k) {
    const char letter = bands[static_cast<size_t>(k - 1)];
    screen::WriteAt(
        scr, 4, k + 1,
        std::string(1, letter) + ": " + text::PadText(core::BandName(letter), ' ', 7, true));
  }
  for (;;) {
    const platform::KeyPair key = screen::ReadKeyPair(scr);
    // Keys without a character never close the window; only F1 acts, by showing help.
    if (key.ch == 0) {
      if (key.scan == platform::scan::kF1) screen::HelpKey(scr, kNewBandHelp);
      continue;
    }
    if (key.ch == 27) break;
    // Lowercase letters work too: 'e' becomes 'E' here.
    const char letter = text::UpperChar(key.ch);
    if (bands.find(letter) == std::string::npos) continue;
    // The current band's letter closes the window without any change.
    if (letter != s.log.Band) {
      s.entry.NextBand = letter;
      s.EntryExit = 1;
    }
    break;
  }
  screen::RestoreScreen(scr, copy);
}

}  // namespace logger
