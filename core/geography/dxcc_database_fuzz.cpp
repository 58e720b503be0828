// Any bytes as MIRVAK.DXC: the reader must stay inside its tables, and lookups on whatever
// it read (unsorted, odd entity numbers) must stay inside them too.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "core/geography/dxcc_database.h"
#include "core/geography/dxcc_lookup.h"

namespace {

// One file per process, so that parallel fuzzing jobs do not share it.
const std::string& ScratchPath() {
  static const std::string path = [] {
    std::random_device random;
    return (std::filesystem::temp_directory_path() /
            ("mirvak_dxcc_fuzz_" + std::to_string(random()) + ".DXC"))
        .string();
  }();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  {
    std::ofstream out(ScratchPath(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  static auto* db = new core::DxccDatabase;
  core::LoadDxccDatabase(ScratchPath(), *db);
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
  std::filesystem::remove(ScratchPath());
  return 0;
}
