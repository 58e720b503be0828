/*
 * Checks, trims and classifies callsign text. IsValidCallsign splits the text at "/" into at most
 * three parts and hands each one to CallsignPartOk, which uses ReadsAsInteger to reject a part
 * that reads as a number above 9. StripCallSuffix, the character-class tests and CollapseSlashes
 * stand alone.
 */
#include "core/geography/callsign_check.h"

#include <algorithm>

namespace core {

namespace {

constexpr size_t kCheckedLength = 20;
constexpr size_t kMaxCallsign = 14;
constexpr int kMaxPart = 7;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The value of text when all of it reads as an integer (blanks in front and a sign
// allowed), as a text-to-integer conversion reads numbers; false otherwise.
bool ReadsAsInteger(std::string_view text, long& value) {
  // Leading blanks are skipped, but a trailing blank makes the text non-numeric: " 12" reads as
  // 12, while "12 " does not read at all.
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  if (i == text.size()) return false;
  long v = 0;
  for (; i < text.size(); ++i) {
    if (!IsDigit(text[i])) return false;
    v = v * 10 + (text[i] - '0');  // parts are short: no overflow
  }
  value = negative ? -v : v;
  return true;
}

}  // namespace

bool CallsignPartOk(std::string_view part, int maxLength) {
  // A negative maxLength counts as 0, so only the empty part passes.
  if (part.size() > static_cast<size_t>(std::max(maxLength, 0))) return false;
  long value = 0;
  return !(ReadsAsInteger(part, value) && value > 9);
}

bool IsValidCallsign(std::string_view text) {
  text = text.substr(0, kCheckedLength);
  const size_t n = text.size();
  // Text cut to 20 still exceeds 14 here, so any over-long callsign fails.
  if (n < 3 || n > kMaxCallsign) return false;
  if (text.front() == '/' || text.back() == '/') return false;
  if (IsDigit(text[0]) && text[1] == '/') return false;
  // Allowing at most two slashes keeps the split within the three slots of parts.
  if (std::count(text.begin(), text.end(), '/') > 2) return false;
  // Slots left unfilled stay empty, so the final test can read parts[1] and parts[2] even for a
  // callsign without "/".
  std::string_view parts[3];
  size_t count = 0;
  size_t start = 0;
  while (true) {
    const size_t slash = text.find('/', start);
    parts[count++] = text.substr(start, slash == std::string_view::npos ? slash : slash - start);
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  for (size_t i = 0; i < count; ++i) {
    if (!CallsignPartOk(parts[i], kMaxPart)) return false;
  }
  return (parts[0].size() >= 3 || parts[1].size() >= 3) && parts[2].size() <= 4;
}

std::string StripCallSuffix(std::string_view callsign) {
  std::string s(callsign.substr(0, kMaxCallsign));
  const size_t n = s.size();
  if (n < 2) return s;
  const char last = s[n - 1];
  // Only one mark goes, so PA3ABC/P/M gives PA3ABC/P, and only upper-case mark letters match.
  if (s[n - 2] == '/' && (last == 'A' || last == 'M' || last == 'P' || last == 'R')) {
    s.resize(n - 2);
  } else if (n >= 3 && s[n - 3] == '/' && (s[n - 2] == 'A' || s[n - 2] == 'M') && last == 'M') {
    s.resize(n - 3);
  }
  return s;
}

bool HasUpperLetter(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

bool HasDigit(std::string_view text) { return std::any_of(text.begin(), text.end(), IsDigit); }

void CollapseSlashes(std::string& text) {
  // Each pass removes one slash of the first pair, so a run of three needs two passes.
  size_t pair;
  while ((pair = text.find("//")) != std::string::npos) text.erase(pair, 1);
}

}  // namespace core
