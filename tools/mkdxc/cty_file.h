#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace mkdxc {

/// One entity of a cty.dat country file.
struct CtyEntity {
  std::string countryName;            ///< "Sov Mil Order of Malta"
  std::string continent;              ///< "EU", "AS", ...
  std::string primaryPrefix;          ///< "1A", "3D2/c", "*4U1V"
  std::vector<std::string> prefixes;  ///< prefix entries, zone and other overrides stripped
  int exactCalls = 0;                 ///< "=" entries (whole callsigns), left out
};

/// Parses the text of a cty.dat file. False with a message in error when an entity has no
/// complete header line.
bool ParseCtyFile(std::string_view text, std::vector<CtyEntity>& entities, std::string& error);

/// A prefix entry without its overrides: "UA9A(16)[30]" gives "UA9A".
std::string StripOverrides(std::string_view entry);

}  // namespace mkdxc
