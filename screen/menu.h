#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "screen/screen.h"

namespace screen {

/// The texts of a numbered menu: element 0 holds the item keys, elements
/// 1..16 the item texts in order. A "-" before a key shows that item as
/// not selectable ("12-345": five items, the third disabled).
struct MenuItems {
  std::array<std::string, 17> element;
  std::string& operator[](size_t i) { return element[i]; }
  const std::string& operator[](size_t i) const { return element[i]; }
};

/// How a numbered menu looks and how it is left. Texts longer than 30
/// characters are cut.
struct MenuOptions {
  std::string title{};
  std::string header{};  ///< the line above the items; none when empty
  std::string footer{};  ///< the line below the items; none when empty
  uint16_t help = 0;     ///< the help context of F1
  bool doubleSpaced = false;
  /// The work area is cleared and the menu stays on screen; otherwise the
  /// screen is put back as it was.
  bool clearWorkArea = false;
  /// F10 gives Esc, and the Esc key itself is ignored.
  bool f10Quits = false;
};

/// Shows a centred menu of the items and gives the chosen key (upper case)
/// or Esc (27).
char NumberedMenu(Screen& s, const MenuItems& items, const MenuOptions& options);

}  // namespace screen
