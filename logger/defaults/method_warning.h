#pragma once
// The warning of the test-defaults form when the QSO-points method needs
// locators that the contest does not give.
#include "core/model/test_defaults.h"
#include "screen/screen.h"

namespace logger::defaults {

/// When the method needs locators that the contest does not give
/// (core::MethodNeedsLocators): marks the method's row, beeps three times and
/// sets the method to 2 (one point per QSO), shown in place of the old one.
/// Gives true when it did.
bool WarnOfUnsuitableMethod(screen::Screen& s, core::TestDefaults& d);

}  // namespace logger::defaults
