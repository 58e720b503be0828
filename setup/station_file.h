#pragma once
// STATION.INI: the station's data for the header of the contest log files,
// keyed as that header names them.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace setup {

/// A key of STATION.INI with its longest value and what it holds.
struct StationKey {
  const char* key;
  int width;
  const char* explanation;
};

/// The keys the station page shows, in the order a new file lists them.
const std::vector<StationKey>& StationKeys();

/// The values of the station keys in a STATION.INI text, in StationKeys'
/// order ("" for a key the text lacks; the last line of a key counts).
std::vector<std::pair<std::string, std::string>> ReadStationText(std::string_view text);

}  // namespace setup
