#pragma once
// A page of the set-up screen: a form of labelled values, edited with the
// toolkit's field editors, that scrolls when it has more rows than fit.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "screen/screen.h"

namespace setup {

/// One value of a form.
struct FormRow {
  std::string label;   ///< at most 38 characters
  bool flag = false;   ///< a yes/no value ("YES" / "NO"); otherwise free text
  int width = 1;       ///< the longest text that can be typed
  bool upper = false;  ///< letters are typed in upper case
  /// The characters that can be typed; empty: every printable one but "!".
  std::string allowed{};
  std::string value;
  /// Whether the typed value can be taken; a refused one beeps and keeps the focus.
  std::function<bool(const std::string&)> accepts;
  uint16_t help = 0;  ///< F1 in this row; 0: the form's help
};

/// How the form looks besides its rows.
struct FormOptions {
  std::string title{};
  uint16_t help = 0;  ///< F1 in the rows without a help of their own
  /// Draws what goes below the button row (a legend, a preview) from the rows
  /// as they are now, in the form's window; called after every field.
  std::function<void(screen::Screen&, const std::vector<FormRow>&, int firstFreeRow)> below{};
};

/// The rows the form shows at once; more scroll.
inline constexpr int kVisibleRows = 18;

/// Runs the form until the OK mark is taken with Enter (true, rows changed in
/// place) or Esc is pressed (false, rows as they were). The screen is put back.
bool RunForm(screen::Screen& s, std::vector<FormRow>& rows, const FormOptions& options);

}  // namespace setup
