#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace core {

/// A callsign in its four parts, as the entry screen changes them one at a time.
struct CallParts {
  std::string Prefix;    ///< in front of the home call, with its "/" (DL/); at most 5
  std::string HomeCall;  ///< up to the first "/" behind it; at most 7
  std::string Suffix;    ///< between home call and mark, from its "/" (/3, /QRP); at most 5
  std::string Mark;      ///< /A, /M, /P, /R, /AM, /MM or empty
  bool operator==(const CallParts&) const = default;
};

/// Splits a callsign (at most 14 characters used) around the home call that starts at
/// rawCallSpan / 10 (the DXCC lookup's RawCallSpan; 0 or 1 means at the start).
CallParts SplitCallsign(std::string_view callsign, uint8_t rawCallSpan);

/// Prefix + HomeCall + Suffix + Mark, cut to 14 characters.
std::string JoinCallsign(const CallParts& parts);

}  // namespace core
