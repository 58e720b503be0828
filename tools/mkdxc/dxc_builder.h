#pragma once
#include <string>
#include <vector>

#include "tools/mkdxc/cty_file.h"

namespace mkdxc {

/// The capacity of the DXCC database format.
struct DxcLimits {
  size_t entities = 500;
  size_t prefixes = 2000;
};

struct DxcPrefix {
  std::string text;
  int entity = 0;  ///< 1-based number of the entity in DxcTable::entityNames
  bool operator==(const DxcPrefix&) const = default;
};

/// What goes into a DXCC database file, and what was left out on the way.
struct DxcTable {
  std::vector<std::string> entityNames;  ///< entity n is entityNames[n - 1]; ascending
  std::vector<DxcPrefix> prefixes;       ///< ascending byte order of text
  std::vector<std::string> report;       ///< lines telling what was kept and dropped
};

/// The name that an entity gets in the database: its primary prefix when that has at most
/// 4 characters, else the primary prefix without its "/".
std::string EntityNameOf(const std::string& primaryPrefix);

/// Squeezes the DXCC entities of a country file into the database format: WAE-only
/// entities ("*" primary prefix) and exact callsigns are left out, and so is every prefix
/// whose longest shorter prefix in the table belongs to the same entity (longest-prefix
/// matching finds that entity anyway). Beyond the limits the European entities and their
/// prefixes are kept first.
DxcTable BuildDxcTable(const std::vector<CtyEntity>& entities, const DxcLimits& limits = {});

/// The bytes of the database file: the entity records in ascending name order, then the
/// prefix records in ascending byte order.
std::string EncodeDxcFile(const DxcTable& table);

}  // namespace mkdxc
