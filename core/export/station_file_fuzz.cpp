// The STATION.INI reader on any bytes: values stay within their width and
// free of control characters, and what is written reads back the same.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/export/station_file.h"

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const core::StationData station = core::ParseStationText(bytes);
  for (const core::StationKey& key : core::kStationKeys) {
    const std::string& value = station.*key.field;
    Check(value.size() <= core::kStationValueWidth);
    for (const char c : value) Check(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F);
  }
  const core::StationData again = core::ParseStationText(core::StationText(station));
  Check(again == station);
  return 0;
}
