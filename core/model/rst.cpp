/*
 * Converts a signal report between its text and RstCode. Validation checks R 1..5, S 1..9 and an
 * optional suffix character; parsing packs these as R * 100 + S * 10 + suffix code, and formatting
 * reverses the packing. SuffixCode and SuffixChar map characters and codes 4..9 in opposite
 * directions, and code 0 has no character.
 */
#include "core/model/rst.h"

namespace core {

namespace {

/// The suffix code of a report's third character; -1 when it has none.
int SuffixCode(char c) {
  switch (c) {
    case '7':
    case '8':
    case '9':
      return c - '0';
    case 'S':
      return 4;
    case 'M':
      return 5;
    case 'A':
      return 6;
    default:
      return -1;
  }
}

char SuffixChar(int code) {
  switch (code) {
    case 4:
      return 'S';
    case 5:
      return 'M';
    case 6:
      return 'A';
    case 7:
    case 8:
    case 9:
      return static_cast<char>('0' + code);
    default:
      return 0;
  }
}

}  // namespace

bool IsValidRst(std::string_view text) {
  if (text.size() != 2 && text.size() != 3) return false;
  if (text[0] < '1' || text[0] > '5') return false;
  if (text[1] < '1' || text[1] > '9') return false;
  return text.size() == 2 || SuffixCode(text[2]) >= 0;
}

RstCode ParseRst(std::string_view text) {
  if (!IsValidRst(text)) return 0;
  const int suffix = text.size() == 3 ? SuffixCode(text[2]) : 0;
  // "59A" gives 500 + 90 + 6 = 596.
  return static_cast<RstCode>((text[0] - '0') * 100 + (text[1] - '0') * 10 + suffix);
}

std::string FormatRst(int code, bool padded) {
  // Any code outside 1..999, negative ones included, formats as no report.
  if (code <= 0 || code > 999) return padded ? "   " : "";
  std::string text;
  text += static_cast<char>('0' + code / 100);
  text += static_cast<char>('0' + code / 10 % 10);
  // A last digit of 0..3 has no character, so 590 gives "59" and 593 also gives "59".
  if (const char suffix = SuffixChar(code % 10); suffix != 0) text += suffix;
  if (padded && text.size() < 3) text += ' ';
  return text;
}

}  // namespace core
