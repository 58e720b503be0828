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

/// Shows a centred menu of the items and gives the chosen key (upper case)
/// or Esc (27). With f10Quits, F10 gives Esc and the Esc key is ignored.
/// With clearBehind the work area is cleared and the menu stays on screen;
/// otherwise the screen is put back as it was.
char NumberedMenu(Screen& s, bool doubleSpaced, bool clearBehind, bool f10Quits,
                  std::string_view title, const MenuItems& items, std::string_view header,
                  std::string_view footer, uint16_t help);

}  // namespace screen
