// Any text as a received locator, and any own locator: distance and bearing must give
// stored values in their ranges, whatever the text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/geography/locator.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // The first 8 bytes, when they form a locator, are the own one; the rest is received.
  std::string_view ownWwl = text.substr(0, 8);
  if (!core::IsValidWwl('N', ownWwl)) ownWwl = "JN58TD";
  const std::string_view wwl = text.size() > 8 ? text.substr(8) : text;
  const core::GeoPosition own = core::WwlToPosition(ownWwl);
  const core::DistanceBearing r = core::DistanceAndBearing(own, ownWwl, wwl, 1000);
  if (r.BeyondBell != (r.Km > 1000)) __builtin_trap();
  if (r.KmInteger < 1 || r.KmInteger > 20020 || r.BearingInteger < 0 || r.BearingInteger > 360) {
    __builtin_trap();
  }
  if (core::IsShortWwl(wwl.substr(0, 4))) {
    const std::string closest = core::ClosestNormalWwl(own, wwl);
    if (!core::IsNormalWwl(closest)) __builtin_trap();
  }
  return 0;
}
