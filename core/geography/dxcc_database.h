#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "platform/disk.h"

namespace core {

inline constexpr int kMaxDxccEntities = 500;
inline constexpr int kMaxDxccPrefixes = 2000;
/// Size of one record of the DXCC database file: entity number (2), length (1), text (6).
inline constexpr int kDxccRecordSize = 9;

/// The DXCC entities and callsign prefixes, as read from MIRVAK.DXC. Tables are
/// indexed from 1; slot 0 stays empty (entity 0 means "not found").
struct DxccDatabase {
  std::array<std::string, kMaxDxccEntities + 1> EntityNames{};  ///< at most 4 characters each
  uint16_t EntityCount = 0;
  std::array<std::string, kMaxDxccPrefixes + 1> Prefixes{};  ///< ascending, at most 6 characters
  std::array<int16_t, kMaxDxccPrefixes + 1> PrefixEntities{};
  uint16_t PrefixCount = 0;  ///< 0 means there is no database
};

/// Reads the database file into db (emptied first). A missing file leaves both counts 0;
/// reading stops at the end of the file or with 2000 prefixes held; a read error (or a
/// file cut inside a record) sets the prefix count to 0.
void LoadDxccDatabase(platform::Disk& disk, const std::string& path, DxccDatabase& db);

/// The name of entity n; empty for 0 and for any number outside the table.
std::string DxccName(const DxccDatabase& db, int n);

}  // namespace core
