#pragma once
// Shared by the screen tests: a Screen on fake devices, and readable goldens.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_keyboard.h"
#include "platform/fake/fake_speaker.h"
#include "screen/screen.h"

namespace screen::testing {

/// Turns the box-drawing characters of a UTF-8 golden into their code page
/// 437 bytes, so goldens can be written as they look.
inline std::string Cp437(std::string_view utf8) {
  static constexpr struct {
    std::string_view from;
    char to;
  } kMap[] = {{"═", '\xCD'}, {"║", '\xBA'}, {"╔", '\xC9'}, {"╗", '\xBB'}, {"╚", '\xC8'},
              {"╝", '\xBC'}, {"─", '\xC4'}, {"│", '\xB3'}, {"┌", '\xDA'}, {"┐", '\xBF'},
              {"└", '\xC0'}, {"┘", '\xD9'}, {"◄", '\x11'}};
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
  return out;
}

/// Keeps every page shown: the page as it was each time a key was awaited.
struct ShotTerminal : platform::Terminal {
  struct Cursor {
    int x, y;
    bool visible;
  };
  void Show(const platform::PageCells& page, int x, int y, bool visible) override {
    shots.push_back(page);
    cursors.push_back({x, y, visible});
  }
  void Suspend() override {}
  void Resume() override {}
  std::vector<platform::PageCells> shots;
  std::vector<Cursor> cursors;  ///< where the cursor stood at each shot
};

/// Rows from..to of a page as text, trailing blanks cut, each ending in '\n'.
inline std::string PageRows(const platform::PageCells& page, int from, int to) {
  std::string out;
  for (int y = from; y <= to; ++y) {
    std::string row;
    for (int x = 1; x <= 80; ++x)
      row += static_cast<char>(page[static_cast<size_t>((y - 1) * 80 + (x - 1))].ch);
    row.erase(row.find_last_not_of(' ') + 1);
    out += row + "\n";
  }
  return out;
}

/// A screen whose keys are scripted before the code under test runs.
struct ScreenFixture : ::testing::Test {
  ScreenFixture() { s.discardTypeAhead = false; }

  /// Rows from..to of the page now.
  std::string Rows(int from, int to) const { return PageRows(s.page, from, to); }
  /// Rows from..to of the page as it was shown when key number `read` (0-based) was awaited.
  std::string ShotRows(size_t read, int from, int to) const {
    if (read >= terminal.shots.size()) return "no such shot";
    return PageRows(terminal.shots[read], from, to);
  }

  platform::fake::FakeKeyboard keyboard;
  platform::fake::FakeSpeaker speaker;
  platform::fake::FakeClock clock;
  ShotTerminal terminal;
  Screen s{keyboard, speaker, clock, &terminal};
};

}  // namespace screen::testing
