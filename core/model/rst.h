#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace core {

/// A report as stored: R * 100 + S * 10 + suffix code (0 none, 4 "S", 5 "M",
/// 6 "A", 7..9 the tone digit); 0 = no report. 59 is 590, 599 is 599, 59A is 596.
using RstCode = int16_t;

/// True for "RS" (R 1..5, S 1..9) or "RS" followed by 7, 8, 9, S, M or A.
bool IsValidRst(std::string_view text);

/// The code of a report text; 0 for an empty text (and for any text that is
/// not a valid report).
RstCode ParseRst(std::string_view text);

/// The report text of a code ("" for 0). Padded, a two-character report gets
/// one blank after it and 0 gives three blanks, so the field is 3 wide.
std::string FormatRst(int code, bool padded);

}  // namespace core
