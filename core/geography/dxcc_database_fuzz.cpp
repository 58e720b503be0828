// Any bytes as MIRVAK.DXC: the reader must stay inside its tables, and lookups on whatever
// it read (unsorted, odd entity numbers) must stay inside them too.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/geography/dxcc_database.h"
#include "core/geography/dxcc_lookup.h"
#include "platform/fake/memory_disk.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::fake::MemoryDisk disk;
  disk.AddFile("/MIRVAK.DXC", std::string(reinterpret_cast<const char*>(data), size));
  static auto* db = new core::DxccDatabase;
  core::LoadDxccDatabase(disk, "/MIRVAK.DXC", *db);
  if (db->EntityCount > core::kMaxDxccEntities || db->PrefixCount > core::kMaxDxccPrefixes) {
    __builtin_trap();
  }
  for (int i = 1; i <= db->PrefixCount; ++i) {
    (void)core::DxccName(*db, db->PrefixEntities[static_cast<size_t>(i)]);
    if (db->Prefixes[static_cast<size_t>(i)].size() > 6) __builtin_trap();
  }
  for (int n = 1; n <= db->EntityCount; ++n) {
    if (db->EntityNames[static_cast<size_t>(n)].size() > 4) __builtin_trap();
  }
  for (const char* call : {"OZ1ABC", "DL/OZ1ABC/P", "OZ1ABC/5", "G4ABC/QRP", "AB"}) {
    (void)core::LookupCallsign(*db, call);
  }
  return 0;
}
