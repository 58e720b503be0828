/*
 * Small text conversions used by the rest of the program. Flags are formatted as Yes/No, and
 * numbers as decimal text padded without cutting. TextToNumber reads strict signed decimals with a
 * range check, and there is blank trimming and ASCII-only upper-casing. Number widths and digit
 * characters are taken from NumberText, so all of them share one decimal form.
 */
#include "text/text_helpers.h"

#include <charconv>

namespace text {

std::string YesNoText(int flag) { return flag == 1 ? "Yes" : "No"; }

char YesNoChar(int flag) { return flag == 1 ? 'Y' : 'N'; }

// Only the first character of the decimal text is taken, so 42 gives '4'.
char DigitChar(uint8_t b) { return NumberText(b)[0]; }

int NumberWidth(int32_t n) { return static_cast<int>(NumberText(n).size()); }

std::string NumberText(int32_t n) { return std::to_string(n); }

std::string PadNumber(int32_t n, char fill, int width, bool padLeft) {
  return PadText(NumberText(n), fill, width, padLeft);
}

std::string PadText(std::string_view text, char fill, int width, bool padLeft) {
  std::string out(text);
  // Text already at or past width comes back unchanged, and so does any text when width is zero or
  // negative.
  if (static_cast<int>(out.size()) >= width) return out;
  std::string pad(static_cast<size_t>(width) - out.size(), fill);
  return padLeft ? pad + out : out + pad;
}

int32_t TextToNumber(std::string_view text, int32_t min, int32_t max, int32_t fallback) {
  // An optional sign, then digits only, the whole text.
  std::string_view digits = text;
  bool negative = false;
  if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) {
    negative = digits[0] == '-';
    digits.remove_prefix(1);
  }
  // A digit must follow the optional sign. This rejects "", "-", leading blanks and a second sign
  // as in "--5", which from_chars would otherwise read as negative.
  if (digits.empty() || digits[0] < '0' || digits[0] > '9') return fallback;
  int64_t value = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The limit 2147483648 lets "-2147483648" reach INT32_MIN once negated. A positive 2147483648
  // passes here but then exceeds any int32 max. Text too long for int64 makes from_chars fail.
  if (ec != std::errc() || end != digits.data() + digits.size() || value > INT64_C(2147483648))
    return fallback;
  if (negative) value = -value;
  if (value < min || value > max) return fallback;
  return static_cast<int32_t>(value);
}

std::string TrimChars(std::string_view set, std::string_view text) {
  while (!text.empty() && set.find(text.front()) != std::string_view::npos) text.remove_prefix(1);
  while (!text.empty() && set.find(text.back()) != std::string_view::npos) text.remove_suffix(1);
  return std::string(text);
}

// Only ASCII a-z change. Bytes above 127 pass through unchanged.
char UpperChar(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

std::string UpperText(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = UpperChar(c);
  return out;
}

}  // namespace text
