/*
 * Draws centred modal boxes on the Screen page and reads an answer key. MessagePrompt turns the
 * accepted keys into a prompt line, and MessageBox sizes and centres an OpenWindow around the
 * lines and that prompt. It then waits in GetKeyFrom, which loops over ReadKeyPair until a key
 * from the set arrives. MessageBox and StatusBox both put back the caller's window state and
 * cursor position, because OpenWindow leaves its own interior as the window.
 */
#include "screen/message_box.h"

#include <algorithm>

#include "screen/help_display.h"
#include "screen/keys.h"
#include "screen/window.h"
#include "text/text_helpers.h"

namespace screen {
namespace {

// Longest title, line or prompt that is shown; longer text is cut to this length.
constexpr size_t kTextMax = 30;
constexpr char kEsc = 27;

int Length(std::string_view text) { return static_cast<int>(text.size()); }

}  // namespace

std::string MessagePrompt(const Screen& s, std::string_view keys) {
  std::string prompt;
  if (keys == " ") {
    prompt = "Press SPACE to continue";
  } else if (keys == "\x1B") {
    prompt = "Press ESC to return";
  } else if (keys == s.texts.YesNoKeys || keys == s.texts.YesNoKeys + kEsc) {
    prompt = s.texts.YesNoPrompt;
  } else {
    // Fallback example: "LR" gives "[LR] ?" and the slash at index 2 makes "[L/R] ?"; "ABC" gives
    // "[ABC] ?" and then "[A/BC] ?".
    prompt = ("[" + std::string(keys) + "] ?").substr(0, 7);
    prompt.insert(2, "/");
  }
  return prompt.substr(0, kTextMax);
}

char MessageBox(Screen& s, bool saveScreen, int scheme, std::string_view keys,
                std::string_view title, std::string_view line1, std::string_view line2,
                uint16_t help) {
  title = title.substr(0, kTextMax);
  line1 = line1.substr(0, kTextMax);
  line2 = line2.substr(0, kTextMax);
  const std::string prompt = MessagePrompt(s, keys);
  const int w = std::max({Length(line1), Length(line2), Length(prompt)});
  // The frame is w + 8 columns wide, which leaves three blank columns on each side of the widest
  // text; centring on column 36 gives, for w = 19, x1 = 27 and x2 = 53.
  const int x1 = 36 - w / 2, x2 = x1 + w + 7;
  // Rows 8 to 14 hold line1, a blank row and the prompt inside blank borders; a second line needs
  // one more row.
  const int y2 = line2.empty() ? 14 : 15;
  const int promptRow = line2.empty() ? 4 : 5;

  const WindowState state = GetWindowState(s);
  // Saved here because OpenWindow moves the cursor, and SetWindowState later puts it at the
  // window's top left.
  const int cursorX = s.cursorX, cursorY = s.cursorY;
  const bool cursorWasOn = s.cursorVisible;
  CursorOff(s);
  ScreenCopy copy;
  if (saveScreen) copy = SaveScreen(s);

  const ColourSet& c = s.colours;
  uint8_t fg = c.HighlightText, bg = c.DialogText;
  if (scheme == kQuestionScheme) fg = c.MenuText, bg = c.MenuBackground;
  if (scheme == kNoticeScheme) fg = c.ScreenBackground, bg = c.DialogText;
  OpenWindow(s, x1, 8, x2, y2, fg, bg, title);
  auto centred = [&s, w](int row, std::string_view text) {
    // Interior column 4 leaves three blank columns, matching the margin built into x2.
    WriteAt(s, (w - Length(text)) / 2 + 4, row, text);
  };
  centred(2, line1);
  if (!line2.empty()) centred(3, line2);
  centred(promptRow, prompt);

  // Esc counts as an answer only when keys include it.
  const char answer = GetKeyFrom(s, keys, keys.find(kEsc) != std::string_view::npos, help);

  if (saveScreen) RestoreScreen(s, copy);
  // The box may stay on screen, but the caller gets its own window back.
  SetWindowState(s, state);
  s.cursorX = cursorX;
  s.cursorY = cursorY;
  if (cursorWasOn) CursorOn(s);
  return answer;
}

void StatusBox(Screen& s, std::string_view text) {
  text = text.substr(0, kTextMax);
  const std::string_view wait = std::string_view(s.texts.WaitText).substr(0, kTextMax);
  const int w = std::max(Length(text), Length(wait));
  const int x1 = 36 - w / 2, x2 = x1 + w + 7;
  const WindowState state = GetWindowState(s);
  const int cursorX = s.cursorX, cursorY = s.cursorY;
  const ColourSet& c = s.colours;
  OpenWindow(s, x1, 8, x2, 14, c.ScreenBackground, c.DialogText, wait);
  WriteAt(s, (w - Length(text)) / 2 + 4, 2, text);
  WriteAtColoured(s, (w - Length(wait)) / 2 + 4, 4, static_cast<uint8_t>(c.ScreenBackground + 128),
                  c.DialogText, wait);
  SetWindowState(s, state);
  s.cursorX = cursorX;
  s.cursorY = cursorY;
}

char GetKeyFrom(Screen& s, std::string_view keys, bool escAllowed, uint16_t help) {
  for (;;) {
    FlushKeyboard(s);
    const platform::KeyPair key = ReadKeyPair(s);
    if (key.ch == 0) {
      if (key.scan == platform::scan::kF1) HelpKey(s, help);
      continue;
    }
    const char c = text::UpperChar(key.ch);
    if (keys.find(c) != std::string_view::npos || (c == kEsc && escAllowed)) return c;
  }
}

}  // namespace screen
