#include "screen/fields.h"

#include <algorithm>
#include <charconv>

#include "screen/keys.h"
#include "screen/line_edit.h"
#include "screen/window.h"
#include "text/text_helpers.h"

namespace screen {
namespace {

constexpr char kBackspace = 8, kEnter = 13, kEsc = 27;

// The value of the number field's text; 0 for anything that is not a number
// of the field's 16-bit range.
int16_t NumberValue(const std::string& text) {
  return static_cast<int16_t>(text::TextToNumber(text, INT16_MIN, INT16_MAX, 0));
}

}  // namespace

void DrawField(Screen& s, int x, int y, uint8_t fg, uint8_t bg, int width, std::string_view text) {
  const uint8_t saved = s.state.attr;
  if (s.colours.DisplayMode == 'C') {
    s.TextColor(fg);
    s.TextBackground(bg);
  } else {
    s.TextColor(s.colours.MenuText);
    s.TextBackground(s.colours.DialogText);
  }
  WriteAt(s, x, y, text::PadText(text, ' ', width, false));
  const int length = static_cast<int>(text.size());
  s.GotoXY(length == width ? x + width - 1 : x + length, y);
  s.state.attr = saved;
}

void FieldStep(int firstRow, int lastRow, char scan, int& row) {
  if (scan == platform::scan::kUp) {
    row = row == firstRow ? lastRow : row - 1;
    if (row == lastRow - 1) --row;
  } else if (scan == platform::scan::kDown) {
    row = row == lastRow ? firstRow : row + 1;
    if (row == lastRow - 1) ++row;
  }
}

platform::KeyPair TextField(Screen& s, int x, int y, std::string& text,
                            const TextFieldOptions& options) {
  line_edit::FieldView view{.width = options.width,
                            .limit = options.maxLength > 0 ? options.maxLength : options.width};
  const bool scrolls = view.limit > view.width;
  const std::string_view allowed = options.allowed;
  int pos = static_cast<int>(text.size()) + 1;
  CursorOn(s);
  // Keys typed before the field opened are dropped; keys typed inside it
  // never are, however fast they come (a terminal delivers them in bursts).
  FlushKeyboard(s);
  platform::KeyPair key;
  for (;;) {
    line_edit::Show(s, x, y, view, text, pos);
    key = ReadKeyPair(s);
    if (key.ch != 0) {
      char c = options.upper ? text::UpperChar(key.ch) : key.ch;
      if (options.slashAllowed && c == s.slashKey) c = '/';
      if (allowed.find(c) != std::string_view::npos) {
        const int length = static_cast<int>(text.size());
        const bool replaces = s.overwriteMode && pos <= length;
        // Part of a scrolled text is out of sight: nothing may drop off its end.
        if (scrolls && length >= view.limit && !replaces) {
          Beep(s);
        } else {
          line_edit::Type(s, c, text, pos);
        }
      } else if (c == kBackspace) {
        line_edit::Backspace(text, pos, view.limit);
      }
    } else {
      line_edit::ExtendedKey(s, key.scan, options.help, text, pos);
    }
    if (key.ch == kEnter || key.ch == kEsc || line_edit::IsUpOrDown(key)) break;
  }
  CursorOff(s);
  // Left: the field shows its start again, in the form's own colours.
  view.first = 1;
  WriteAt(s, x, y, text::PadText(line_edit::Cells(view, text), ' ', view.width, false));
  return key;
}

platform::KeyPair NumberField(Screen& s, int x, int y, int16_t min, int16_t max, uint16_t help,
                              int16_t& value) {
  const int width = std::min(6, std::max(text::NumberWidth(min), text::NumberWidth(max)));
  std::string text = text::NumberText(value);
  int pos = static_cast<int>(text.size()) + 1;
  CursorOn(s);
  // Keys typed before the field opened are dropped; keys typed inside it
  // never are, however fast they come (a terminal delivers them in bursts).
  FlushKeyboard(s);
  platform::KeyPair key;
  for (;;) {
    line_edit::Show(s, x, y, width, text, pos);
    key = ReadKeyPair(s);
    if (key.ch >= '0' && key.ch <= '9') {
      line_edit::Type(s, key.ch, text, pos);
    } else if ((key.ch == '+' || key.ch == '-') && min < 0) {
      // Either key toggles the leading minus sign.
      if (!text.starts_with('-')) {
        text.insert(0, 1, '-');
        ++pos;
      } else {
        text.erase(0, 1);
        pos = std::max(1, pos - 1);
      }
    } else if (key.ch == kBackspace) {
      line_edit::Backspace(text, pos, width);
    } else if (key.ch == 0) {
      line_edit::ExtendedKey(s, key.scan, help, text, pos);
    }
    if (static_cast<int>(text.size()) > width) text.resize(static_cast<size_t>(width));
    value = NumberValue(text);
    if (key.ch == kEsc || (line_edit::IsUpOrDown(key) && value >= min && value <= max)) break;
  }
  CursorOff(s);
  ClearLineFrom(s, x, y);
  s.Write(text::NumberText(value));
  return key;
}

}  // namespace screen
