/*
 * When core::MethodNeedsLocators holds for the record, marks the QSO-points method row, sounds
 * three beeps and sets the method to 2 in both the record and the screen.
 */
#include "logger/defaults/method_warning.h"

#include "logger/defaults/defaults_fields.h"
#include "screen/keys.h"
#include "screen/window.h"

namespace logger::defaults {
namespace {

constexpr int kMarkColumn = 58;
constexpr int kBeeps = 3;
constexpr int kBeepGapMs = 100;
constexpr int kOnePointPerQso = 2;

}  // namespace

bool WarnOfUnsuitableMethod(screen::Screen& s, core::TestDefaults& d) {
  if (!core::MethodNeedsLocators(d)) return false;
  screen::WriteAt(s, kMarkColumn, kCalcMethodField, "<\xC4\xC4 !");
  // The mark is seen while the beeps sound.
  s.Refresh();
  for (int i = 0; i < kBeeps; ++i) {
    // Pauses only between beeps: three beeps give two gaps.
    if (i > 0) s.clock.SleepMs(kBeepGapMs);
    screen::Beep(s);
  }
  d.QSOCalcMethod = kOnePointPerQso;
  // Eleven characters from column 56 cover both the old method and the mark at column 58.
  screen::WriteAt(s, kValueColumn, kCalcMethodField, "2          ");
  return true;
}

}  // namespace logger::defaults
