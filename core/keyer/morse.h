#pragma once
#include <string>
#include <string_view>

namespace core {

/// The key units of a character: "X" is one unit key down, " " one unit key
/// up, so "X" is a dot, "XXX" a dash and the blank between them the element
/// gap. A character the table lacks (the blank among them) gives "".
std::string_view MorsePattern(char c);

/// The cut numbers of CW: every "0" becomes "t" and every "9" "n".
std::string CutNumbers(std::string_view text);

}  // namespace core
