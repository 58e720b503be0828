/*
 * Builds the rows of the station page and reads station values from a text, both in the order of
 * core::kStationKeys. StationKeys walks those keys once and pairs each with its line and help
 * section from the local table; a key missing from the table shows its own name and help 0.
 * ReadStationText leaves the parsing to core::ParseStationText and reads each key's value through
 * the key's member pointer.
 */
#include "setup/station_file.h"

#include "core/export/station_file.h"

namespace setup {
namespace {

struct Explained {
  std::string_view key;
  std::string_view explanation;
  uint16_t help;  ///< the help section of the key's row on the station page
};

constexpr Explained kExplanations[] = {
    {"TName", "Contest name", 4101},
    {"PSect", "Section", 4102},
    {"PClub", "Club", 4103},
    {"PExch", "Exchange sent", 4104},
    {"PAdr1", "Station address 1", 4105},
    {"PAdr2", "Station address 2", 4106},
    {"RName", "Operator's name", 4107},
    {"RCall", "Operator's callsign", 4108},
    {"RAdr1", "Address, line 1", 4109},
    {"RAdr2", "Address, line 2", 4110},
    {"RPoCo", "Postal code", 4111},
    {"RCity", "City", 4112},
    {"RCoun", "Country", 4113},
    {"RPhon", "Phone", 4114},
    {"RHBBS", "E-mail", 4115},
    {"MOpe1", "Operators, line 1", 4116},
    {"MOpe2", "Operators, line 2", 4117},
    {"STXEq", "Transmitter", 4118},
    {"SPowe", "Power in watts", 4119},
    {"SRXEq", "Receiver", 4120},
    {"SAnte", "Antenna", 4121},
    {"SAntH", "Antenna height (m)", 4122},
};

// A linear search that gives the first entry whose key matches exactly, or nullptr when no entry
// does.
const Explained* ExplanationOf(std::string_view key) {
  for (const Explained& e : kExplanations)
    if (e.key == key) return &e;
  return nullptr;
}

}  // namespace

const std::vector<StationKey>& StationKeys() {
  // A function-local static built by an immediately called lambda, so the list is made on the
  // first call only and every later call gets the same vector.
  static const std::vector<StationKey> keys = [] {
    std::vector<StationKey> all;
    for (const core::StationKey& key : core::kStationKeys) {
      const Explained* e = ExplanationOf(key.key);
      // Every key gets the same width, core::kStationValueWidth.
      all.push_back({std::string(key.key), static_cast<int>(core::kStationValueWidth),
                     e != nullptr ? std::string(e->explanation) : std::string(key.key),
                     e != nullptr ? e->help : uint16_t{0}});
    }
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
