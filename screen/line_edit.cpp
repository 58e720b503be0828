#include "screen/line_edit.h"

#include "screen/fields.h"
#include "screen/help_display.h"

namespace screen::line_edit {
namespace {

size_t Index(int pos) { return static_cast<size_t>(pos - 1); }
int Length(const std::string& text) { return static_cast<int>(text.size()); }

}  // namespace

void Backspace(std::string& text, int& pos, int width) {
  if (pos == width && Length(text) >= width) {
    text.erase(Index(pos), 1);
  } else if (pos > 1) {
    text.erase(Index(pos - 1), 1);
    --pos;
  }
}

void ExtendedKey(Screen& s, char scan, uint16_t help, std::string& text, int& pos) {
  namespace key = platform::scan;
  switch (scan) {
    case key::kF1:
      HelpKey(s, help);
      break;
    case key::kF3:
      text.clear();
      pos = 1;
      break;
    case key::kHome:
      pos = 1;
      break;
    case key::kLeft:
      if (pos > 1) --pos;
      break;
    case key::kRight:
      if (pos <= Length(text)) ++pos;
      break;
    case key::kEnd:
      pos = Length(text) + 1;
      break;
    case key::kDel:
      if (pos <= Length(text)) text.erase(Index(pos), 1);
      break;
    default:
      break;
  }
}

void Type(Screen& s, char c, std::string& text, int& pos) {
  if (s.overwriteMode && pos <= Length(text)) text.erase(Index(pos), 1);
  text.insert(Index(pos), 1, c);
  ++pos;
}

void Show(Screen& s, int x, int y, int width, std::string& text, int& pos) {
  if (Length(text) > width) text.resize(static_cast<size_t>(width));
  DrawField(s, x, y, s.colours.DialogText, s.colours.HighlightText, width, text);
  if (pos > width) pos = width;
  s.GotoXY(x + pos - 1, y);
}

}  // namespace screen::line_edit
