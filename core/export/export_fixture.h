#pragma once
// Shared by the export tests: the small test log of 144 MHz read from its
// data file, as the exports read it, and station data for the headers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "core/export/export_log.h"
#include "core/export/station_file.h"
#include "platform/fake/memory_disk.h"

namespace core::testing {

inline std::string ExportTestData(const std::string& name) {
  std::ifstream file(std::string(MIRVAK_SOURCE_DIR) + "/core/export/testdata/" + name,
                     std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

/// Entities DL, G and OZ with their prefixes.
inline DxccDatabase ExportDxcc() {
  DxccDatabase db;
  for (const char* name : {"DL", "G", "OZ"}) {
    db.EntityNames[++db.EntityCount] = name;
    db.Prefixes[++db.PrefixCount] = name;
    db.PrefixEntities[db.PrefixCount] = static_cast<int16_t>(db.EntityCount);
  }
  return db;
}

inline constexpr const char* kExportHome = "/home/mv";
inline constexpr const char* kExportDataFile = "/home/mv/MV_C_144/MV050704/MV050704.DAT";

struct ExportFixture : ::testing::Test {
  void SetUp() override {
    disk.AddDirectory(kExportHome);
    disk.AddFile(kExportDataFile, ExportTestData("MV050704.DAT"));
    station.TName = "IARU R1 VHF Contest";
    station.PSect = "MULTI";
    station.PClub = "EDR";
    station.RName = "Ole Hansen";
    station.RCall = "OZ1ABC";
    station.RAdr1 = "Strandvej 1";
    station.RPoCo = "2900";
    station.RCity = "Hellerup";
    station.RCoun = "Denmark";
    station.MOpe1 = "OZ1ABC";
    station.MOpe2 = "OZ2XY";
    station.SPowe = "750";
    station.SAnte = "4x 17el";
  }

  /// The test log, loaded.
  ExportLog& Loaded() {
    const ExportLoad outcome =
        LoadLogForExport(disk, kExportHome, kExportDataFile, dxcc, *exportLog);
    EXPECT_EQ(outcome, ExportLoad::kOk);
    return *exportLog;
  }

  ExportInput Input() { return {Loaded(), station, "9.9"}; }

  platform::fake::MemoryDisk disk;
  DxccDatabase dxcc = ExportDxcc();
  std::unique_ptr<ExportLog> exportLog = std::make_unique<ExportLog>();
  StationData station;
};

}  // namespace core::testing
