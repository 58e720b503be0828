#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "screen/screen.h"

namespace screen {

/// A copy of the whole page and the window state around a pop-up. The page
/// copy is released by the RestoreScreen that matches the SaveScreen.
struct ScreenCopy {
  std::unique_ptr<platform::PageCells> page;
  WindowState state;
};

/// Start-of-program state: the whole screen as window, light grey on black,
/// cursor at the top left and visible (as a text screen starts).
void InitScreen(Screen& s);

WindowState GetWindowState(const Screen& s);
/// Replaces attribute and window together (the cursor goes to the window's top left).
void SetWindowState(Screen& s, const WindowState& state);

ScreenCopy SaveScreen(Screen& s);
/// Puts the saved page back (when present, releasing it), then the attribute and window.
void RestoreScreen(Screen& s, ScreenCopy& copy);

/// Clears rows 2-25 in ScreenBackground and leaves them as the window.
void ClearWorkArea(Screen& s);

/// A rectangle in the current window; style 2 double line, otherwise single.
/// The inside is left untouched and the text attribute kept.
void DrawFrame(Screen& s, int x1, int y1, int x2, int y2, int style, uint8_t fg, uint8_t bg,
               std::string_view title);

/// The standard pop-up at absolute corners: shadow, double frame, title, and
/// the cleared interior as the new window in fg on bg. Needs x2 <= 78, y2 <= 24.
void OpenWindow(Screen& s, int x1, int y1, int x2, int y2, uint8_t fg, uint8_t bg,
                std::string_view title);

void WriteAt(Screen& s, int x, int y, std::string_view text);
/// WriteAt in the given colours; the text attribute is kept.
void WriteAtColoured(Screen& s, int x, int y, uint8_t fg, uint8_t bg, std::string_view text);
void ClearLineFrom(Screen& s, int x, int y);

constexpr int kScrollUp = 3;
constexpr int kScrollDown = 4;
/// Scrolls the absolute rectangle by `lines` rows (kScrollUp or kScrollDown),
/// filling vacated rows with blanks in fg + 16 * bg. As with the video BIOS,
/// 0 lines (or at least the rectangle's height) blanks the whole rectangle.
void ScrollRegion(Screen& s, int x1, int y1, int x2, int y2, uint8_t fg, uint8_t bg, int lines,
                  int direction);

/// "TX" in the top right corner while transmitting, blanks otherwise; attributes kept.
void ShowTransmitIndicator(Screen& s);

}  // namespace screen
