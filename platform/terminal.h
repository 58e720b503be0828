#pragma once
#include <array>
#include <cstdint>

namespace platform {

/// One cell of the 80 x 25 text page: a code page 437 character and its
/// attribute (foreground bits 0-3, background bits 4-6, blink bit 7).
struct Cell {
  uint8_t ch = ' ';
  uint8_t attr = 7;
  bool operator==(const Cell&) const = default;
};

constexpr int kColumns = 80;
constexpr int kRows = 25;
using PageCells = std::array<Cell, kColumns * kRows>;

/// Where the page is shown. The real one copies changed cells to the
/// terminal; tests read the page itself and need no terminal.
class Terminal {
 public:
  virtual ~Terminal() = default;
  /// Shows the page; cursorX/cursorY are 1-based absolute screen positions.
  virtual void Show(const PageCells& page, int cursorX, int cursorY, bool cursorVisible) = 0;
  /// Sends the whole page again, whatever the terminal holds now (Ctrl+L).
  virtual void Redraw() = 0;
  /// Gives the terminal back to the user (for a shell) and takes it again.
  virtual void Suspend() = 0;
  virtual void Resume() = 0;
};

}  // namespace platform
