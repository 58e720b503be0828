#pragma once
// Shared by the tests of find and the full-screen lists: the entry fixture's band
// session, with the pages the views showed while they waited for keys.
#include <string>

#include "logger/interpret/interpret_fixture.h"
#include "screen/screen_fixture.h"

namespace logger::testing {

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
