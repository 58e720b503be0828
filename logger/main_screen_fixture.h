#pragma once
// Shared by the entry-screen tests: a logger state on fake devices, and
// goldens with the frame junctions and the full block written as they look.
#include <string>
#include <string_view>

#include "logger/logger_state.h"
#include "platform/fake/fake_disk.h"
#include "platform/fake/fake_environment.h"
#include "screen/screen_fixture.h"

namespace logger::testing {

/// screen::testing::Cp437 plus the T-pieces where frames meet and the full block.
inline std::string Golden(std::string_view utf8) {
  static constexpr struct {
    std::string_view from;
    char to;
  } kMap[] = {{"╠", '\xCC'}, {"╣", '\xB9'}, {"╦", '\xCB'}, {"╩", '\xCA'}, {"█", '\xDB'}};
  std::string out;
  for (size_t i = 0; i < utf8.size();) {
    bool mapped = false;
    for (const auto& m : kMap) {
      if (utf8.substr(i, m.from.size()) == m.from) {
        out += m.to;
        i += m.from.size();
        mapped = true;
        break;
      }
    }
    if (!mapped) out += utf8[i++];
  }
  return screen::testing::Cp437(out);
}

struct MainScreenFixture : screen::testing::ScreenFixture {
  /// The text of row y from column x1 to x2.
  std::string Cells(int x1, int x2, int y) const {
    return s.RowText(y).substr(static_cast<size_t>(x1 - 1), static_cast<size_t>(x2 - x1 + 1));
  }

  platform::fake::FakeEnvironment environment;
  platform::fake::FakeDisk disk;
  LoggerState state{s, environment, disk};
};

}  // namespace logger::testing
