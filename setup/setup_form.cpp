#include "setup/setup_form.h"

#include <algorithm>

#include "screen/choice_fields.h"
#include "screen/fields.h"
#include "screen/keys.h"
#include "screen/window.h"
#include "text/text_helpers.h"

namespace setup {
namespace {

constexpr char kEnter = 13, kEsc = 27;
constexpr int kLabelColumn = 2;
constexpr int kValueColumn = 42;
constexpr int kValueWidth = 36;

/// Every printable character but "!", which would start a comment in the file.
std::string Typeable() {
  std::string allowed;
  for (int c = 32; c < 256; ++c)
    if (c != '!' && c != 127) allowed += static_cast<char>(c);
  return allowed;
}

int FieldWidth(const FormRow& row) { return std::min(row.width, kValueWidth); }

/// A value wider than its field is shown cut, with a mark at its end; it
/// scrolls in the field while it is edited.
std::string Shown(const FormRow& row) {
  const int width = FieldWidth(row);
  if (static_cast<int>(row.value.size()) <= width) return row.value;
  return row.value.substr(0, static_cast<size_t>(width - 1)) + "\xAF";
}

struct Layout {
  int visible;    ///< rows of values on screen
  int buttonRow;  ///< the OK mark's row
};

Layout LayoutOf(const std::vector<FormRow>& rows) {
  const int visible = std::clamp(static_cast<int>(rows.size()), 0, kVisibleRows);
  return {visible, visible + 2};
}

void DrawRows(screen::Screen& s, const std::vector<FormRow>& rows, const Layout& layout, int top) {
  for (int line = 1; line <= layout.visible; ++line) {
    const size_t i = static_cast<size_t>(top + line - 1);
    screen::ClearLineFrom(s, 1, line);
    if (i >= rows.size()) continue;
    screen::WriteAt(s, kLabelColumn, line, rows[i].label);
    screen::WriteAt(s, kValueColumn, line, Shown(rows[i]));
  }
  // Marks where more rows are above or below.
  screen::WriteAt(s, 78, 1, top > 0 ? "\x18" : " ");
  if (layout.visible > 0) {
    const bool more = top + layout.visible < static_cast<int>(rows.size());
    screen::WriteAt(s, 78, layout.visible, more ? "\x19" : " ");
  }
}

/// Edits one row until a key leaves it; Up, Down and Enter only with a value
/// the row accepts.
platform::KeyPair EditRow(screen::Screen& s, FormRow& row, int line, uint16_t help) {
  if (row.flag) {
    int flag = row.value == "YES" ? 1 : 0;
    const platform::KeyPair key = screen::YesNoField(s, kValueColumn, line, help, flag);
    row.value = flag != 0 ? "YES" : "NO";
    screen::WriteAt(s, kValueColumn, line, text::PadText(row.value, ' ', 3, false));
    return key;
  }
  static const std::string allowed = Typeable();
  for (;;) {
    std::string value = row.value;
    const platform::KeyPair key =
        screen::TextField(s, kValueColumn, line, value,
                          {.width = FieldWidth(row),
                           .maxLength = row.width,
                           .allowed = row.allowed.empty() ? allowed : row.allowed,
                           .upper = row.upper,
                           .help = help});
    const std::string typed = text::TrimChars(" ", value);
    if (key.ch == kEsc) return key;
    if (!row.accepts || row.accepts(typed)) {
      row.value = typed;
      screen::WriteAt(s, kValueColumn, line,
                      text::PadText(Shown(row), ' ', FieldWidth(row), false));
      return key;
    }
    screen::Beep(s);
  }
}

}  // namespace

bool RunForm(screen::Screen& s, std::vector<FormRow>& rows, const FormOptions& options) {
  const std::vector<FormRow> before = rows;
  screen::ScreenCopy copy = screen::SaveScreen(s);
  const uint8_t fg = s.colours.ScreenText, bg = s.colours.ScreenBackground;
  screen::ClearWorkArea(s);
  s.TextColor(fg);
  s.TextBackground(bg);
  screen::DrawFrame(s, 1, 1, 80, 24, 2, fg, bg, options.title);
  s.Window(2, 3, 79, 24);
  const Layout layout = LayoutOf(rows);
  screen::WriteAt(s, kLabelColumn, layout.buttonRow,
                  "\x18\x19-Move   ESC-" + s.texts.EscButtonWord + "   F1-Help");
  screen::WriteAt(s, kValueColumn, layout.buttonRow, "\x11\xC4\xD9-OK");

  const int count = static_cast<int>(rows.size());
  int top = 0;
  int current = count > 0 ? 0 : count;  // count: the OK mark
  bool accepted = false;
  for (;;) {
    if (current < count) top = std::clamp(top, current - layout.visible + 1, current);
    DrawRows(s, rows, layout, top);
    if (options.below) {
      const screen::WindowState state = screen::GetWindowState(s);
      options.below(s, rows, layout.buttonRow + 2);
      screen::SetWindowState(s, state);
    }
    platform::KeyPair key;
    if (current == count) {
      // F1 on the OK mark tells about the whole page.
      key = screen::ButtonField(s, kValueColumn, layout.buttonRow, options.help);
    } else {
      FormRow& row = rows[static_cast<size_t>(current)];
      key = EditRow(s, row, current - top + 1, row.help != 0 ? row.help : options.help);
    }
    if (key.ch == kEsc) break;
    if (key.ch == kEnter && current == count) {
      accepted = true;
      break;
    }
    // Enter in a value goes on to the next, as Down does.
    const bool down = key.ch == kEnter || (key.ch == 0 && key.scan == platform::scan::kDown);
    const bool up = key.ch == 0 && key.scan == platform::scan::kUp;
    if (down) current = current == count ? 0 : current + 1;
    if (up) current = current == 0 ? count : current - 1;
  }
  screen::CursorOff(s);
  screen::RestoreScreen(s, copy);
  if (!accepted) rows = before;
  return accepted;
}

}  // namespace setup
