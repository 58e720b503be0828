// Any text as a typed or stored callsign: the checks, the DXCC lookup and the split must
// stay inside the text and the field widths.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/geography/callsign_check.h"
#include "core/geography/callsign_parts.h"
#include "core/geography/dxcc_lookup.h"

namespace {

// A small prefix table, built on the first call and kept for every later input; prefixes are
// listed in ascending order, and each entity number is the index of its name.
const core::DxccDatabase& Table() {
  static const core::DxccDatabase* db = [] {
    auto* d = new core::DxccDatabase;
    const char* names[] = {"3D2", "DL", "EA", "EA8", "G", "GM", "K", "OH", "OH0", "OZ"};
    // Incrementing first leaves slot 0 empty, so the names sit at 1 to 10.
    for (const char* n : names) d->EntityNames[++d->EntityCount] = n;
    const std::pair<const char*, int16_t> prefixes[] = {
        {"2M", 6}, {"3D2", 1}, {"DA", 2},  {"DL", 2},   {"EA", 3}, {"EA8", 4},
        {"G", 5},  {"GM", 6},  {"K", 7},   {"MM", 6},   {"N", 7},  {"OF0", 9},
        {"OH", 8}, {"OH0", 9}, {"OZ", 10}, {"OZ1", 10}, {"W", 7},
    };
    for (const auto& [text, entity] : prefixes) {
      ++d->PrefixCount;
      d->Prefixes[d->PrefixCount] = text;
      d->PrefixEntities[d->PrefixCount] = entity;
    }
    return d;
  }();
  return *db;
}

// Traps so that the fuzzer records the input as a failing case.
void Check(bool ok) {
  if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)core::IsValidCallsign(text);
  (void)core::HasDigit(text);
  (void)core::HasUpperLetter(text);
  const std::string stripped = core::StripCallSuffix(text);
  Check(stripped.size() <= 14);
  std::string collapsed(text);
  core::CollapseSlashes(collapsed);
  Check(collapsed.find("//") == std::string::npos);

  const core::CallsignLookup found = core::LookupCallsign(Table(), text);
  Check(found.Dxcc >= 0 && found.Dxcc <= Table().EntityCount);
  // The span packs the one-based start times ten plus the length: 46 is a 6-character home call
  // starting at the 4th character.
  const size_t position = found.RawCallSpan / 10;
  const size_t length = found.RawCallSpan % 10;
  // A nonzero span must point at 1 to 7 characters that lie inside both the input and its first 14
  // characters.
  Check(found.RawCallSpan == 0 || (position >= 1 && length >= 1 && length <= 7 &&
                                   position - 1 + length <= std::min<size_t>(size, 14)));
  const std::string raw = core::RawCallsign(text, found.RawCallSpan);
  Check(raw.size() == length);

  const core::CallParts parts = core::SplitCallsign(text, found.RawCallSpan);
  Check(parts.Prefix.size() <= 5 && parts.HomeCall.size() <= 7 && parts.Suffix.size() <= 5 &&
        parts.Mark.size() <= 3);
  Check(core::JoinCallsign(parts).size() <= 14);
  // Any span at all, as a damaged data file could give.
  if (size >= 1) (void)core::SplitCallsign(text.substr(1), data[0]);
  return 0;
}
