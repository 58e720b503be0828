/*
 * A window, opened with Alt+F9, that takes two locators and shows the distance between them and
 * the bearing each way; the second locator starts as the own one. Calculator saves the screen and
 * edits one row at a time with a TextField. Up or Down switches rows. On Enter it checks both
 * locators and moves to the other row while that one is still invalid. ShowResult then computes
 * From in both directions and redraws rows 6 to 8. Esc restores the screen and the cursor.
 */
#include "logger/tools/calculator.h"

#include <string>
#include <string_view>

#include "core/geography/locator.h"
#include "screen/fields.h"
#include "screen/keys.h"
#include "screen/line_edit.h"
#include "screen/window.h"
#include "text/text_helpers.h"

namespace logger {
namespace {

constexpr uint16_t kCalculatorHelp = 1134;
// Letters A to X and the digits: only characters a locator can hold get into the field.
constexpr std::string_view kWwlChars = "ABCDEFGHIJKLMNOPQRSTUVWX0123456789";
constexpr char kEnter = 13, kEsc = 27;
constexpr char kDegree = '\xF8';
// The labels start at column 3 and are 19 characters wide, so the fields begin at 3 + 19 = 22.
constexpr int kFieldColumn = 22;
constexpr int kNoAlarm = 0;

/// Distance and bearing from one locator to the other, each as its own station.
core::DistanceBearing From(std::string_view from, std::string_view to) {
  // Each direction uses its own starting locator's position. The bearing back is therefore
  // computed on its own, not taken as the forward one plus 180; in the tests, 27 goes with 209.
  return core::DistanceAndBearing(core::WwlToPosition(from), from, to, kNoAlarm);
}

void ShowResult(screen::Screen& scr, const std::string& a, const std::string& b) {
  const core::DistanceBearing ab = From(a, b);
  const core::DistanceBearing ba = From(b, a);
  // Rows 6 to 8 are cleared first so that a shorter result leaves no characters of the previous
  // one.
  for (int row = 6; row <= 8; ++row) screen::ClearLineFrom(scr, 3, row);
  screen::WriteAt(scr, 3, 6, "Distance ........... " + text::NumberText(ab.KmInteger) + " km");
  screen::WriteAt(scr, 3, 7,
                  "Bearing " + text::PadText(a, ' ', 8, false) + " -> " + b + "  " +
                      text::NumberText(ab.BearingInteger) + kDegree);
  screen::WriteAt(scr, 3, 8,
                  "Bearing " + text::PadText(b, ' ', 8, false) + " -> " + a + "  " +
                      text::NumberText(ba.BearingInteger) + kDegree);
}

}  // namespace

void Calculator(BandSession& s) {
  screen::Screen& scr = s.run.screen;
  // Row 0 holds the target and starts empty; row 1 holds the from locator and starts as the own
  // WWL.
  std::string locators[2] = {"", s.defaults.OwnWWL.str()};
  screen::ScreenCopy copy = screen::SaveScreen(scr);
  // Remembered so that, at the end, the cursor is turned back on only if it was on before.
  const bool cursorWasOn = scr.cursorVisible;
  screen::OpenWindow(scr, 18, 8, 62, 19, scr.colours.MenuText, scr.colours.MenuBackground,
                     "Calculator");
  screen::WriteAt(scr, 3, 2, "WWL .............. ");
  screen::WriteAt(scr, 3, 3, "From WWL ......... ");
  screen::WriteAt(scr, 3, 4, "(own " + s.defaults.OwnWWL.str() + ")");
  screen::WriteAt(scr, 3, 10, "\x11\xC4\xD9-calculate   ESC-" + scr.texts.EscMenuWord);
  screen::DrawField(scr, kFieldColumn, 3, scr.colours.MenuText, scr.colours.MenuBackground, 8,
                    locators[1]);
  int row = 0;
  for (;;) {
    const platform::KeyPair key = screen::TextField(
        scr, kFieldColumn, 2 + row, locators[row],
        {.width = 8, .allowed = kWwlChars, .upper = true, .help = kCalculatorHelp});
    if (key.ch == kEsc) break;
    if (screen::line_edit::IsUpOrDown(key)) {
      // Up or Down toggles the row: 1 - row turns 0 into 1 and 1 into 0.
      row = 1 - row;
      continue;
    }
    // Any other key the field gives back is ignored.
    if (key.ch != kEnter) continue;
    if (!core::IsValidWwl('S', locators[row])) {
      screen::Beep(scr);
      continue;
    }
    // Enter on a valid target while the from locator is invalid moves to the from row instead of
    // computing.
    if (row == 0 && !core::IsValidWwl('S', locators[1])) {
      row = 1;
      continue;
    }
    if (row == 1 && !core::IsValidWwl('S', locators[0])) {
      row = 0;
      continue;
    }
    // The from locator comes first, so the Distance line and the first Bearing line run from row 1
    // to row 0; row goes back to 0 for the next target.
    ShowResult(scr, locators[1], locators[0]);
    row = 0;
  }
  screen::RestoreScreen(scr, copy);
  if (cursorWasOn) screen::CursorOn(scr);
}

}  // namespace logger
