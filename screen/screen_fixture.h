#pragma once
// Shared by the screen tests: a Screen on fake devices, and readable goldens.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cp437.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_keyboard.h"
#include "platform/fake/fake_speaker.h"
#include "screen/screen.h"

namespace screen::testing {

/// Turns the characters of a UTF-8 golden that code page 437 has (box drawing,
/// blocks, arrows, ...) into their code page 437 bytes, so goldens can be
/// written as they look. Anything else, raw bytes included, passes unchanged.
inline std::string Cp437(std::string_view utf8) {
  std::string out;
  for (size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<uint8_t>(utf8[i]);
    const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    char32_t code = length == 1 ? lead : lead & (0x3F >> (length - 1));
    bool valid = length > 1 && i + length <= utf8.size();
    for (size_t k = 1; valid && k < length; ++k) {
      const auto next = static_cast<uint8_t>(utf8[i + k]);
      valid = (next & 0xC0) == 0x80;
      code = (code << 6) | (next & 0x3F);
    }
    std::optional<uint8_t> byte;
    for (int b = 0x01; valid && !byte && b <= 0xFF; ++b) {
      if (platform::Cp437ToUnicode(static_cast<uint8_t>(b)) == code) byte = static_cast<uint8_t>(b);
    }
    if (byte) {
      out += static_cast<char>(*byte);
      i += length;
    } else {
      out += utf8[i++];
    }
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
  void Redraw() override { ++redraws; }
  void Suspend() override {}
  void Resume() override {}
  int redraws = 0;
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
