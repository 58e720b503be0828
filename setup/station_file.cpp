#include "setup/station_file.h"

#include "core/export/station_file.h"

namespace setup {
namespace {

struct Explained {
  std::string_view key;
  std::string_view explanation;
};

constexpr Explained kExplanations[] = {
    {"TName", "Contest name"},
    {"PSect", "Section"},
    {"PClub", "Club"},
    {"PExch", "Exchange sent"},
    {"PAdr1", "Station address 1"},
    {"PAdr2", "Station address 2"},
    {"RName", "Operator's name"},
    {"RCall", "Operator's callsign"},
    {"RAdr1", "Address, line 1"},
    {"RAdr2", "Address, line 2"},
    {"RPoCo", "Postal code"},
    {"RCity", "City"},
    {"RCoun", "Country"},
    {"RPhon", "Phone"},
    {"RHBBS", "E-mail"},
    {"MOpe1", "Operators, line 1"},
    {"MOpe2", "Operators, line 2"},
    {"STXEq", "Transmitter"},
    {"SPowe", "Power in watts"},
    {"SRXEq", "Receiver"},
    {"SAnte", "Antenna"},
    {"SAntH", "Antenna height (m)"},
};

std::string ExplanationOf(std::string_view key) {
  for (const Explained& e : kExplanations)
    if (e.key == key) return std::string(e.explanation);
  return std::string(key);
}

}  // namespace

const std::vector<StationKey>& StationKeys() {
  static const std::vector<StationKey> keys = [] {
    std::vector<StationKey> all;
    for (const core::StationKey& key : core::kStationKeys)
      all.push_back({std::string(key.key), static_cast<int>(core::kStationValueWidth),
                     ExplanationOf(key.key)});
    return all;
  }();
  return keys;
}

std::vector<std::pair<std::string, std::string>> ReadStationText(std::string_view text) {
  const core::StationData data = core::ParseStationText(text);
  std::vector<std::pair<std::string, std::string>> values;
  for (const core::StationKey& key : core::kStationKeys)
    values.emplace_back(std::string(key.key), data.*key.field);
  return values;
}

}  // namespace setup
