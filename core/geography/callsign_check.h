#pragma once
#include <string>
#include <string_view>

namespace core {

/// Whether text (first 20 characters read) is an acceptable callsign: 3 to 14 characters,
/// no "/" at either end, no digit + "/" at the start, at most two "/", every part
/// acceptable (CallsignPartOk with 7), part 1 or part 2 of 3 or more characters and a part 3
/// of at most 4.
bool IsValidCallsign(std::string_view text);

/// One "/"-separated part: at most maxLength characters, and not a number above 9.
bool CallsignPartOk(std::string_view part, int maxLength);

/// The callsign (cut to 14 characters) without one trailing /A, /M, /P, /R, /AM or /MM.
std::string StripCallSuffix(std::string_view callsign);

/// Whether some character is in "A".."Z".
bool HasUpperLetter(std::string_view text);
/// Whether some character is in "0".."9".
bool HasDigit(std::string_view text);

/// Turns every run of "/" into a single "/".
void CollapseSlashes(std::string& text);

}  // namespace core
