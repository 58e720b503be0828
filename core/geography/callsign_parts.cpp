/*
 * Splits a callsign into prefix, home call, suffix and mark, and joins the parts back.
 * SplitCallsign uses the span only for where the home call starts. Everything else is found by
 * scanning for "/" and a trailing mark, and each field is cut to its width.
 */
#include "core/geography/callsign_parts.h"

#include <algorithm>

namespace core {

namespace {

constexpr size_t kMaxCallsign = 14;
constexpr size_t kMaxPrefix = 5;
constexpr size_t kMaxHomeCall = 7;
constexpr size_t kMaxSuffix = 5;

bool IsMarkLetter(char c) { return c == 'A' || c == 'M' || c == 'P' || c == 'R'; }

}  // namespace

CallParts SplitCallsign(std::string_view callsign, uint8_t rawCallSpan) {
  CallParts parts;
  std::string_view s = callsign.substr(0, kMaxCallsign);
  const size_t position = rawCallSpan / 10;
  if (position > 1) {
    const std::string_view prefix = s.substr(0, position - 1);
    parts.Prefix = prefix.substr(0, kMaxPrefix);
    // The whole prefix is skipped even when only 5 characters are kept: with span 96, DL12345/OZ1A
    // keeps DL123 and goes on at OZ1A.
    s.remove_prefix(prefix.size());
  }
  const size_t slash = s.find('/');
  if (slash == std::string_view::npos) {
    parts.HomeCall = s.substr(0, kMaxHomeCall);
    return parts;
  }
  parts.HomeCall = s.substr(0, std::min(slash, kMaxHomeCall));
  s.remove_prefix(slash);  // s now starts with "/"
  const size_t n = s.size();
  if (n >= 2 && s[n - 2] == '/' && IsMarkLetter(s[n - 1])) {
    parts.Mark = s.substr(n - 2);
    s.remove_suffix(2);
  } else if (n >= 3 && s[n - 3] == '/' && (s[n - 2] == 'A' || s[n - 2] == 'M') && s[n - 1] == 'M') {
    parts.Mark = s.substr(n - 3);
    s.remove_suffix(3);
  }
  parts.Suffix = s.substr(0, kMaxSuffix);
  return parts;
}

std::string JoinCallsign(const CallParts& parts) {
  return (parts.Prefix + parts.HomeCall + parts.Suffix + parts.Mark).substr(0, kMaxCallsign);
}

}  // namespace core
