#include "setup/station_file.h"

#include "setup/key_lines.h"
#include "text/key_value.h"

namespace setup {

const std::vector<StationKey>& StationKeys() {
  static const std::vector<StationKey> keys = {
      {"TName", 36, "Contest name"},
      {"PSect", 36, "Section"},
      {"RName", 36, "Operator's name"},
      {"RAdr1", 36, "Address, line 1"},
      {"RAdr2", 36, "Address, line 2"},
      {"RPoCo", 10, "Postal code"},
      {"RCity", 36, "City"},
      {"RCoun", 36, "Country"},
      {"RPhon", 20, "Phone"},
      {"RHBBS", 36, "E-mail"},
      {"PClub", 36, "Club"},
      {"STXEq", 36, "Transmitter"},
      {"SRXEq", 36, "Receiver"},
      {"SPowe", 10, "Power in watts"},
      {"SAnte", 36, "Antenna"},
      {"SAntH", 10, "Antenna height (m)"},
  };
  return keys;
}

std::vector<std::pair<std::string, std::string>> ReadStationText(std::string_view text) {
  std::vector<std::pair<std::string, std::string>> values;
  for (const StationKey& key : StationKeys()) values.emplace_back(key.key, "");
  for (std::string_view line : TextLines(text)) {
    const text::KeyValue kv = text::SplitKeyValue(1, line);
    for (auto& value : values)
      if (!kv.key.empty() && LineKey(value.first) == kv.key) value.second = kv.value;
  }
  return values;
}

}  // namespace setup
