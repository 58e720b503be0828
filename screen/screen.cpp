/*
 * Implements Screen as an in-memory 80 x 25 page with a DOS-style console model: a window, a text
 * attribute and an absolute cursor. Write feeds PutChar, which wraps at the window's right edge
 * and scrolls the window through LineFeed and ScrollWindowUp. Nothing reaches the terminal until
 * Refresh, which ReadKeyPair calls before every key wait.
 */
#include "screen/screen.h"

namespace screen {

Screen::Screen(platform::Keyboard& kb, platform::Speaker& sp, platform::Clock& cl,
               platform::Terminal* term)
    : keyboard(kb), speaker(sp), clock(cl), terminal(term) {
  // Every cell starts as a blank with attribute 7.
  page.fill(platform::Cell{' ', 7});
}

void Screen::Window(int x1, int y1, int x2, int y2) {
  // Invalid corners leave the old window and cursor unchanged.
  if (x1 < 1 || y1 < 1 || x2 > 80 || y2 > 25 || x1 > x2 || y1 > y2) return;
  state.x1 = static_cast<uint8_t>(x1);
  state.y1 = static_cast<uint8_t>(y1);
  state.x2 = static_cast<uint8_t>(x2);
  state.y2 = static_cast<uint8_t>(y2);
  // A new window puts the cursor at its top left; SetWindowState inherits this, so MessageBox and
  // StatusBox set the cursor back after calling it.
  cursorX = x1;
  cursorY = y1;
}

void Screen::GotoXY(int x, int y) {
  int ax = state.x1 + x - 1;
  int ay = state.y1 + y - 1;
  // Positions outside the window are ignored and the cursor stays where it was.
  if (x < 1 || y < 1 || ax > state.x2 || ay > state.y2) return;
  cursorX = ax;
  cursorY = ay;
}

void Screen::ScrollWindowUp() {
  for (int y = state.y1; y < state.y2; ++y)
    for (int x = state.x1; x <= state.x2; ++x) At(x, y) = At(x, y + 1);
  for (int x = state.x1; x <= state.x2; ++x) At(x, state.y2) = {' ', state.attr};
}

void Screen::LineFeed() {
  if (cursorY < state.y2) {
    ++cursorY;
  } else {
    ScrollWindowUp();
  }
}

void Screen::PutChar(uint8_t c) {
  switch (c) {
    case 13:
      cursorX = state.x1;
      return;
    case 10:
      LineFeed();
      return;
    case 7:
      return;  // the bell is the speaker's business, not the page's
    case 8:
      if (cursorX > state.x1) --cursorX;
      return;
    default:
      break;
  }
  At(cursorX, cursorY) = {c, state.attr};
  // Writing the last cell of a row wraps to the next row, and writing the window's last cell
  // scrolls the window; OpenWindow and PutInWindow keep frames clear of this.
  if (cursorX < state.x2) {
    ++cursorX;
  } else {
    cursorX = state.x1;
    LineFeed();
  }
}

void Screen::Write(std::string_view text) {
  for (char c : text) PutChar(static_cast<uint8_t>(c));
}

void Screen::ClrEol() {
  for (int x = cursorX; x <= state.x2; ++x) At(x, cursorY) = {' ', state.attr};
}

void Screen::ClrScr() {
  for (int y = state.y1; y <= state.y2; ++y)
    for (int x = state.x1; x <= state.x2; ++x) At(x, y) = {' ', state.attr};
  cursorX = state.x1;
  cursorY = state.y1;
}

void Screen::Refresh() {
  if (terminal != nullptr) terminal->Show(page, cursorX, cursorY, cursorVisible);
}

std::string Screen::RowText(int y) const {
  std::string row(80, ' ');
  for (int x = 1; x <= 80; ++x) row[static_cast<size_t>(x - 1)] = static_cast<char>(At(x, y).ch);
  return row;
}

std::string Screen::Dump() const {
  std::string out;
  for (int y = 1; y <= 25; ++y) {
    std::string row = RowText(y);
    // For an all-blank row find_last_not_of gives npos, and npos + 1 is 0, so the whole row is
    // erased.
    row.erase(row.find_last_not_of(' ') + 1);
    out += row;
    out += '\n';
  }
  return out;
}

void Screen::Redraw() {
  Refresh();
  if (terminal != nullptr) terminal->Redraw();
}

platform::KeyPair ReadKeyPair(Screen& s) {
  // Refresh comes first so the terminal shows everything drawn before the wait.
  s.Refresh();
  const platform::KeyPair key = s.keyboard.ReadKey();
  // Ctrl+L, wherever a key is read: the page again, whole. The key itself
  // goes on, for whoever gives it a meaning of its own.
  if (key.ch == kCtrlL) s.Redraw();
  return key;
}

}  // namespace screen
