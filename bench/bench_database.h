#pragma once
#include <cstdint>

#include "core/geography/dxcc_database.h"
#include "platform/posix_disk.h"

namespace bench {

/// The DXCC database the build made, or a small one of its own when the build
/// has none, so the benchmarks run either way.
inline core::DxccDatabase BenchDatabase() {
  core::DxccDatabase db;
  platform::PosixDisk disk;
  core::LoadDxccDatabase(disk, MIRVAK_BINARY_DIR "/bin/DATABASE/MIRVAK.DXC", db);
  if (db.PrefixCount > 0) return db;
  const char* names[] = {"9A", "DL", "EA", "F",  "G",  "HA", "I",  "LA", "OH",
                         "OK", "OZ", "PA", "S5", "SM", "SP", "UA", "YL", "YO"};
  for (const char* name : names) {
    db.EntityNames[++db.EntityCount] = name;
    ++db.PrefixCount;
    db.Prefixes[db.PrefixCount] = name;
    db.PrefixEntities[db.PrefixCount] = static_cast<int16_t>(db.EntityCount);
  }
  return db;
}

}  // namespace bench
