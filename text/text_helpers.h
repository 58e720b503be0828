#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace text {

/// "Yes" when flag is 1, otherwise "No".
std::string YesNoText(int flag);
/// 'Y' when flag is 1, otherwise 'N'.
char YesNoChar(int flag);
/// The first character of the decimal form of b (its digit for 0-9).
char DigitChar(uint8_t b);
/// Characters of the decimal form of n, sign included.
int NumberWidth(int32_t n);
std::string NumberText(int32_t n);
/// n in decimal, lengthened with fill to width (in front when padLeft); never cut.
std::string PadNumber(int32_t n, char fill, int width, bool padLeft);
/// text lengthened with fill to width (in front when padLeft); never cut.
std::string PadText(std::string_view text, char fill, int width, bool padLeft);
/// The signed decimal number in text when it lies in min..max, otherwise fallback.
int32_t TextToNumber(std::string_view text, int32_t min, int32_t max, int32_t fallback);
/// Removes the characters of set from the front of text, then from its end.
std::string TrimChars(std::string_view set, std::string_view text);
/// a-z turned into A-Z; every other byte unchanged.
std::string UpperText(std::string_view text);
char UpperChar(char c);

}  // namespace text
