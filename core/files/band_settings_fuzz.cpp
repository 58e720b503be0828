// The band settings reader on any bytes: every setting stays in its range.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/files/band_settings.h"

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  core::BandSettings b;
  core::ReadBandSettingsText(bytes, b);
  // All four letters start in A..R and only ever take A..R from the file, so no input can move
  // them out of range.
  for (char c : {b.WWLCh1Left, b.WWLCh1Right, b.WWLCh2Bottom, b.WWLCh2Top}) {
    Check(c >= 'A' && c <= 'R');
  }
  Check(b.PreWWL.size() <= 4 && b.WWLCenter.size() <= 4);
  Check(b.kmBell >= 0 && b.kmBell <= 32767);
  core::BandSettings again;
  // The settings are written and read back. Only kmBell and two of the letters are compared after
  // the round trip.
  core::ReadBandSettingsText(core::BandSettingsText(b), again);
  Check(again.kmBell == b.kmBell && again.WWLCh1Left == b.WWLCh1Left &&
        again.WWLCh2Top == b.WWLCh2Top);
  return 0;
}
