#pragma once
// Shared by the tests of find and the full-screen lists: the entry fixture's band
// session, with the pages the views showed while they waited for keys.
#include <cstdio>
#include <fstream>
#include <string>

#include "core/nxb/nxb_record.h"
#include "logger/entry/entry_loop_fixture.h"
#include "logger/interpret/interpret_fixture.h"
#include "screen/screen_fixture.h"

namespace logger::testing {

inline core::NxbRecord Station(const std::string& call, const std::string& wwl1,
                               const std::string& wwl2 = "") {
  return {.Call = call, .Wwl1 = wwl1, .Wwl2 = wwl2, .Date = 0, .Status = ' '};
}

/// The database file of `count` stations DL000001.. in call order, written in home;
/// every 10000th, and number 150001, has the call of a portable station ("/P" behind it).
inline std::string BigDatabaseFile(const TempHome& home, int count) {
  std::string bytes;
  bytes.reserve(static_cast<size_t>(count) * core::kNxbRecordSize);
  char call[16];
  for (int i = 1; i <= count; ++i) {
    std::snprintf(call, sizeof call, i % 10000 == 0 || i == 150001 ? "DL%06d/P" : "DL%06d", i);
    core::AppendNxbRecord(Station(call, "JO31AA"), bytes);
  }
  const std::string path = home.Path() + "/BIG.NXB";
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

struct FindFixture : EntryFixture {
  /// Rows from..to (screen rows) of the page shown when key number `read` was awaited,
  /// code page 437 as in the goldens.
  std::string Shot(size_t read, int from, int to) const {
    if (read >= terminal.shots.size()) return "no such shot";
    return screen::testing::PageRows(terminal.shots[read], from, to);
  }
  std::string LastShot(int from, int to) const {
    if (terminal.shots.empty()) return "no shot";
    return Shot(terminal.shots.size() - 1, from, to);
  }
  /// Goldens written as they look.
  static std::string Golden(std::string_view utf8) { return screen::testing::Cp437(utf8); }
};

}  // namespace logger::testing
