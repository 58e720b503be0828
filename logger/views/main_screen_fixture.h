#pragma once
// Shared by the entry-screen tests: a band session on fake devices, and
// goldens with the frame junctions and the full block written as they look.
#include <string>
#include <string_view>

#include "logger/entry/band_session.h"
#include "platform/fake/fake_disk.h"
#include "platform/fake/fake_environment.h"
#include "screen/screen_fixture.h"

namespace logger::testing {

/// Goldens of the entry screen, written as they look.
inline std::string Golden(std::string_view utf8) { return screen::testing::Cp437(utf8); }

struct MainScreenFixture : screen::testing::ScreenFixture {
  /// The text of row y from column x1 to x2.
  std::string Cells(int x1, int x2, int y) const {
    return s.RowText(y).substr(static_cast<size_t>(x1 - 1), static_cast<size_t>(x2 - x1 + 1));
  }

  platform::fake::FakeEnvironment environment;
  platform::fake::FakeDisk disk;
  RunContext run{s, environment, disk};
  BandSession state{run};
};

}  // namespace logger::testing
