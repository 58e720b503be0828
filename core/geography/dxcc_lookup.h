#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "core/geography/dxcc_database.h"

namespace core {

/// The index (1..PrefixCount) of the longest prefix of text (cut to 6 characters) in the
/// table, 0 when there is none. A district character other than a blank first replaces the
/// last digit (or other character below ":") of the text: OZ1ABC with '5' is searched as
/// OZ5ABC.
int FindPrefix(const DxccDatabase& db, std::string_view text, char district = ' ');

/// The DXCC entity of a callsign and where its home call lies in it.
struct CallsignLookup {
  int16_t Dxcc = 0;         ///< entity number, 0 = not found
  uint8_t RawCallSpan = 0;  ///< position (1-based) * 10 + length of the home call; 0 = none
  bool operator==(const CallsignLookup&) const = default;
};

/// Finds the entity and home call of a callsign of up to 14 characters: a trailing
/// portable or mobile mark is ignored, a "/digit" district is tried on the prefix, and of
/// a call with a foreign prefix ("DL/OZ1ABC", "OZ1ABC/DL") the part that is a prefix gives
/// the entity and the other the home call. "ERROR" and texts of fewer than two characters
/// give nothing.
CallsignLookup LookupCallsign(const DxccDatabase& db, std::string_view callsign);

/// The home call inside a callsign: RawCallSpan / 10 is its position, RawCallSpan % 10 its
/// length; empty for a span of 0 or one outside the callsign.
std::string RawCallsign(std::string_view callsign, uint8_t rawCallSpan);

}  // namespace core
