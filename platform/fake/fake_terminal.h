#pragma once
#include "platform/terminal.h"

namespace platform::fake {

/// Keeps the last page shown, for tests that look at what reached the terminal.
class FakeTerminal : public Terminal {
 public:
  void Show(const PageCells& page, int x, int y, bool visible) override {
    shown = page;
    cursorX = x;
    cursorY = y;
    cursorVisible = visible;
    ++shows;
  }
  void Redraw() override { ++redraws; }
  void Suspend() override { ++suspends; }
  void Resume() override { ++resumes; }

  PageCells shown{};
  int cursorX = 1, cursorY = 1;
  bool cursorVisible = false;
  int shows = 0, redraws = 0, suspends = 0, resumes = 0;
};

}  // namespace platform::fake
