#pragma once
// The station page's view of STATION.INI: the keys of the log files' header
// with the line that tells what each holds.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace setup {

/// A key of STATION.INI with its longest value and what it holds.
struct StationKey {
  std::string key;
  int width;
  std::string explanation;
  uint16_t help = 0;  ///< F1 on the key's row; 0: the page's help
};

/// The keys the station page shows, in the order a new file lists them.
const std::vector<StationKey>& StationKeys();

/// The values of the station keys in a STATION.INI text, in StationKeys'
/// order, as the log files read them ("" for a key the text lacks).
std::vector<std::pair<std::string, std::string>> ReadStationText(std::string_view text);

}  // namespace setup
