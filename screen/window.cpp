/*
 * Builds pop-ups and frames on top of the Screen console model. OpenWindow shades a shadow and
 * draws a double frame and title through WriteAt, in a window one column wider than the frame,
 * then leaves the cleared interior as the window. DrawFrame instead draws inside the current
 * window through PutInWindow and keeps the attribute. SaveScreen and RestoreScreen pair up around
 * a pop-up, with GetWindowState and SetWindowState carrying the attribute and the window.
 */
#include "screen/window.h"

#include <algorithm>
#include <string>

namespace screen {
namespace {

constexpr size_t kTitleMax = 30;

bool OnPage(int x, int y) { return x >= 1 && x <= 80 && y >= 1 && y <= 25; }

// Puts one character at a window position without moving the cursor, so a
// frame that fills the window never scrolls it.
void PutInWindow(Screen& s, int x, int y, uint8_t ch) {
  int ax = s.state.x1 + x - 1;
  int ay = s.state.y1 + y - 1;
  // Cells outside the window are dropped, which clips frames and titles.
  if (x < 1 || y < 1 || ax > s.state.x2 || ay > s.state.y2) return;
  s.At(ax, ay) = {ch, s.state.attr};
}

std::string TitleText(std::string_view title) {
  // Titles are cut to 30 characters and padded with one space on each side.
  return " " + std::string(title.substr(0, kTitleMax)) + " ";
}

}  // namespace

void InitScreen(Screen& s) {
  s.state = WindowState{};
  s.cursorX = 1;
  s.cursorY = 1;
  s.cursorVisible = true;
}

WindowState GetWindowState(const Screen& s) { return s.state; }

void SetWindowState(Screen& s, const WindowState& state) {
  s.state.attr = state.attr;
  // Window also moves the cursor to the window's top left, and it ignores invalid corners, in
  // which case only the attribute changes.
  s.Window(state.x1, state.y1, state.x2, state.y2);
}

ScreenCopy SaveScreen(Screen& s) {
  return ScreenCopy{std::make_unique<platform::PageCells>(s.page), GetWindowState(s)};
}

void RestoreScreen(Screen& s, ScreenCopy& copy) {
  // A copy that was already restored has no page, so only its state is applied again.
  if (copy.page) {
    s.page = *copy.page;
    copy.page.reset();
  }
  SetWindowState(s, copy.state);
}

void ClearWorkArea(Screen& s) {
  s.Window(1, 2, 80, 25);
  s.TextBackground(s.colours.ScreenBackground);
  s.ClrScr();
}

void DrawFrame(Screen& s, int x1, int y1, int x2, int y2, int style, uint8_t fg, uint8_t bg,
               std::string_view title) {
  // Style 2 picks the double-line set; any other style picks the single-line set.
  const bool dbl = style == 2;
  const uint8_t horizontal = dbl ? 205 : 196, vertical = dbl ? 186 : 179;
  const uint8_t topLeft = dbl ? 201 : 218, topRight = dbl ? 187 : 191;
  const uint8_t bottomLeft = dbl ? 200 : 192, bottomRight = dbl ? 188 : 217;
  const uint8_t saved = s.state.attr;
  s.TextColor(fg);
  s.TextBackground(bg);
  for (int x = x1 + 1; x <= x2 - 1; ++x) {
    PutInWindow(s, x, y1, horizontal);
    PutInWindow(s, x, y2, horizontal);
  }
  PutInWindow(s, x1, y1, topLeft);
  PutInWindow(s, x2, y1, topRight);
  PutInWindow(s, x1, y2, bottomLeft);
  PutInWindow(s, x2, y2, bottomRight);
  for (int y = y1 + 1; y <= y2 - 1; ++y) {
    PutInWindow(s, x1, y, vertical);
    PutInWindow(s, x2, y, vertical);
  }
  if (!title.empty()) {
    std::string text = TitleText(title);
    // The title starts at column x1 + 3, over the top edge, and is clipped at the window's right
    // edge.
    for (size_t i = 0; i < text.size(); ++i)
      PutInWindow(s, x1 + 3 + static_cast<int>(i), y1, static_cast<uint8_t>(text[i]));
  }
  s.state.attr = saved;
}

void OpenWindow(Screen& s, int x1, int y1, int x2, int y2, uint8_t fg, uint8_t bg,
                std::string_view title) {
  // The shadow goes straight into the attributes; the characters under it stay.
  auto shade = [&s](int x, int y) {
    // Only the attribute changes, to 8; off-page positions are skipped so a box near the edge
    // still draws.
    if (OnPage(x, y)) s.At(x, y).attr = 8;
  };
  // Shadow cells: row y2 + 1 from x1 + 2 to x2 + 2, then columns x2 + 1 and x2 + 2 from y1 + 1 to
  // y2 + 1.
  for (int x = x1 + 2; x <= x2 + 2; ++x) shade(x, y2 + 1);
  for (int y = y1 + 1; y <= y2 + 1; ++y) {
    shade(x2 + 1, y);
    shade(x2 + 2, y);
  }
  s.TextColor(fg);
  s.TextBackground(bg);
  // One column wider than the frame, so writing the bottom-right corner does not scroll.
  s.Window(x1, y1, x2 + 1, y2);
  // right and bottom are the frame's far edges in window coordinates; for corners 10,5 and 30,9
  // they are 21 and 5.
  const int right = x2 - x1 + 1, bottom = y2 - y1 + 1;
  // Edge length between the two corners, clamped at zero for very narrow boxes.
  const std::string line(static_cast<size_t>(std::max(0, x2 - x1 - 1)), '\xCD');
  WriteAt(s, 2, 1, line);
  WriteAt(s, 2, bottom, line);
  WriteAt(s, 1, 1, "\xC9");
  WriteAt(s, right, 1, "\xBB");
  WriteAt(s, 1, bottom, "\xC8");
  WriteAt(s, right, bottom, "\xBC");
  for (int y = 2; y <= bottom - 1; ++y) {
    WriteAt(s, 1, y, "\xBA");
    WriteAt(s, right, y, "\xBA");
  }
  if (!title.empty()) WriteAt(s, 4, 1, TitleText(title));
  // For corners 10,5 and 30,9 the interior is 11..29 x 6..8; ClrScr fills it in fg on bg and puts
  // the cursor at its top left.
  s.Window(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
  s.ClrScr();
}

void WriteAt(Screen& s, int x, int y, std::string_view text) {
  s.GotoXY(x, y);
  s.Write(text);
}

void WriteAtColoured(Screen& s, int x, int y, uint8_t fg, uint8_t bg, std::string_view text) {
  const uint8_t saved = s.state.attr;
  s.TextColor(fg);
  s.TextBackground(bg);
  WriteAt(s, x, y, text);
  s.state.attr = saved;
}

void ClearLineFrom(Screen& s, int x, int y) {
  s.GotoXY(x, y);
  s.ClrEol();
}

void ScrollRegion(Screen& s, int x1, int y1, int x2, int y2, uint8_t fg, uint8_t bg, int lines,
                  int direction) {
  x1 = std::max(x1, 1);
  y1 = std::max(y1, 1);
  x2 = std::min(x2, 80);
  y2 = std::min(y2, 25);
  if (x1 > x2 || y1 > y2 || (direction != kScrollUp && direction != kScrollDown)) return;
  // Vacated cells take fg in the low nibble and bg above it, so fg 14 with bg 1 gives 0x1E.
  const platform::Cell blank{' ', static_cast<uint8_t>(fg + 16 * bg)};
  const int height = y2 - y1 + 1;
  // Out-of-range counts become the height, so every source row falls outside the rectangle and all
  // of it is blanked.
  if (lines <= 0 || lines >= height) lines = height;
  for (int i = 0; i < height; ++i) {
    // Walk rows in the order that never reads a row already overwritten.
    const int y = direction == kScrollUp ? y1 + i : y2 - i;
    // A source row outside the rectangle yields a blank; scrolling rows 2..5 up by 1, row 5 would
    // read row 6 and is blanked instead.
    const int from = direction == kScrollUp ? y + lines : y - lines;
    for (int x = x1; x <= x2; ++x) s.At(x, y) = (from >= y1 && from <= y2) ? s.At(x, from) : blank;
  }
}

void ShowTransmitIndicator(Screen& s) {
  // Only the characters change; the cell attributes stay as they were.
  s.At(79, 1).ch = s.transmitting ? 'T' : ' ';
  s.At(80, 1).ch = s.transmitting ? 'X' : ' ';
}

}  // namespace screen
