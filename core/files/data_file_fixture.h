#pragma once
// Shared by the contest file tests: a screen on fake devices, a home directory
// on an in-memory disk, a small DXCC database and a band log that holds every
// kind of QSO.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/files/data_file_reader.h"
#include "core/files/data_file_writer.h"
#include "core/geography/dxcc_database.h"
#include "core/model/band_log.h"
#include "core/model/test_defaults.h"
#include "platform/fake/memory_disk.h"
#include "screen/screen_fixture.h"

namespace core::testing {

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

inline std::string Fixture(const std::string& name) {
  return ReadFile(std::string(MIRVAK_SOURCE_DIR) + "/core/files/testdata/" + name);
}

/// Entities DL, G and OZ with their prefixes.
inline DxccDatabase SmallDxcc() {
  DxccDatabase db;
  const char* names[] = {"DL", "G", "OZ"};
  for (const char* name : names) {
    db.EntityNames[++db.EntityCount] = name;
    db.Prefixes[++db.PrefixCount] = name;
    db.PrefixEntities[db.PrefixCount] = static_cast<int16_t>(db.EntityCount);
  }
  return db;
}

struct ContestFilesFixture : screen::testing::ScreenFixture {
  void SetUp() override { disk.AddDirectory(homeText); }

  /// A file of the in-memory disk; empty when there is none.
  std::string ReadFile(const std::string& path) const { return disk.Contents(path).value_or(""); }
  bool Exists(const std::string& path) {
    return disk.KindOf(path) != platform::EntryKind::kMissing;
  }

  /// Field Day 2005 on 144 MHz: QSO 3 removed, a duplicate with a converted
  /// locator, an invalid rover QSO with a QSL mark, serials used, the built-in
  /// exchange PREFIX, new squares IO91 and JO31, new entities DL and G.
  void FillGoldenLog() {
    log.Band = 'C';
    log.Comment = "Field Day 2005";
    log.Operators[0] = "OZ1ABC";
    log.Operators[1] = "OZ2XY";
    d.OwnCall = "OZ1ABC";
    d.OwnWWL = "JO55WM";
    d.RSTUsed = 1;
    d.QSOUsed = 1;
    d.WWLUsed = 1;
    d.OptionalExchangeType = "PREFIX";
    d.InsertOptionalExchange = true;
    d.WWLMultiplier = 1;
    d.OptionalExchangeMultiplier = 1;
    log.ExchangeKind = kExchangePrefix;

    Qso(1, 1412, "DL1ABC", 2, 599, 579, 45, "DL1", "JO31AB", false, 512, 210, 512, ' ', 'V', 0);
    Qso(2, 1415, "G4XYZ/P", 1, 590, 570, 7, "G4", "IO91AB", false, 900, 250, 900, 'Q', 'V', 1);
    Qso(3, 1420, "$RMV", 2, 599, 599, 1, "", "JO40AA", false, 100, 100, 100, ' ', 'V', 0);
    Qso(4, 1431, "DL5QQ", 3, 599, 590, 12, "DL5", "JO31AC", true, 510, 211, 0, ' ', 'D', 0);
    Qso(5, 1500, "OZ9ZZ/R", 0, 0, 0, 0, "", "", false, 0, 0, 0, 'X', 'I', 9);
    log.QsoCount = 6;
    log.SquareCount = 2;
    log.NewSquareQsos[1] = 2;  // IO91
    log.NewSquareQsos[2] = 1;  // JO31
    log.DxccCount = 2;
    log.NewDxccQsos[1] = 1;
    log.NewDxccQsos[2] = 2;
    log.ExchangeCount = 2;
    log.NewExchangeQsos[1] = 1;
    log.NewExchangeQsos[2] = 2;
  }

  QsoRecord& Qso(int slot, int time, std::string_view call, int mode, int sent, int received,
                 int serial, std::string_view exchange, std::string_view wwl, bool converted,
                 int km, int bearing, int points, char qsl, char status, int op) {
    QsoRecord& q = log.Qso(slot);
    q.Date = 20050704;
    q.Time = static_cast<int16_t>(time);
    q.SetCallsign(call);
    q.SetMode(mode);
    q.RstSent = static_cast<int16_t>(sent);
    q.RstReceived = static_cast<int16_t>(received);
    q.QsoNoReceived = static_cast<int16_t>(serial);
    q.OptionalExchange = exchange;
    q.Wwl = wwl;
    q.SetWwlConverted(converted);
    q.Km = static_cast<int16_t>(km);
    q.Bearing = static_cast<int16_t>(bearing);
    q.QsoPoints = points;
    q.SetQslMark(qsl);
    q.SetStatus(status);
    q.SetOperatorIndex(op);
    return q;
  }

  /// Whether a message box with this text was on screen while a key was awaited.
  bool Shown(std::string_view text) const {
    for (size_t i = 0; i < terminal.shots.size(); ++i) {
      if (ShotRows(i, 1, 25).find(text) != std::string::npos) return true;
    }
    return false;
  }

  platform::fake::MemoryDisk disk;
  std::filesystem::path home = "/home/op";
  std::string homeText = home.string();
  BandLog log;
  TestDefaults d;
  DxccDatabase dxcc = SmallDxcc();
  bool cancelled = false;
  ContestFiles files{s, disk, homeText, log, d, dxcc, cancelled};
};

}  // namespace core::testing
