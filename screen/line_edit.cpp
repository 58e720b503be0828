#include "screen/line_edit.h"

#include <algorithm>

#include "screen/fields.h"
#include "screen/help_display.h"

namespace screen::line_edit {
namespace {

size_t Index(int pos) { return static_cast<size_t>(pos - 1); }
int Length(std::string_view text) { return static_cast<int>(text.size()); }

/// 1 when the field has room for its end marks, else 0.
int MarkCells(const FieldView& view) { return view.width >= 3 ? 1 : 0; }

/// Moves the view as little as it can so that the cursor at pos is in one of
/// its cells and not on a mark.
void Follow(FieldView& view, int length, int pos) {
  const int mark = MarkCells(view);
  // No blank cells at the end while text lies beyond the left edge: the view
  // starts at most so far right that the cursor after the text is in its last cell.
  const int end = std::min(length + 1, view.limit);
  view.first = std::clamp(view.first, 1, std::max(1, end - view.width + 1));
  if (pos < view.first + (view.first > 1 ? mark : 0)) view.first = std::max(1, pos - mark);
  int last = view.first + view.width - 1;  // the place shown in the last cell
  if (length > last) last -= mark;
  if (pos > last) view.first = pos - view.width + 1 + (length > pos ? mark : 0);
}

}  // namespace

void Backspace(std::string& text, int& pos, int limit) {
  if (pos == limit && Length(text) >= limit) {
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
  FieldView view{.width = width, .limit = width};
  Show(s, x, y, view, text, pos);
}

void Show(Screen& s, int x, int y, FieldView& view, std::string& text, int& pos) {
  if (Length(text) > view.limit) text.resize(static_cast<size_t>(view.limit));
  if (pos > view.limit) pos = view.limit;
  Follow(view, Length(text), pos);
  DrawField(s, x, y, s.colours.DialogText, s.colours.HighlightText, view.width, Cells(view, text));
  s.GotoXY(x + pos - view.first, y);
}

std::string Cells(const FieldView& view, std::string_view text) {
  if (view.first == 1 && Length(text) <= view.width) return std::string(text);
  std::string cells(static_cast<size_t>(view.width), ' ');
  const size_t from = Index(view.first);
  if (from < text.size()) text.substr(from, cells.size()).copy(cells.data(), cells.size());
  if (MarkCells(view) > 0) {
    if (view.first > 1) cells.front() = kMoreLeft;
    if (Length(text) > view.first + view.width - 1) cells.back() = kMoreRight;
  }
  return cells;
}

}  // namespace screen::line_edit
