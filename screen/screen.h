#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/disk.h"
#include "platform/keyboard.h"
#include "platform/speaker.h"
#include "platform/terminal.h"

namespace screen {

/// The current text attribute and text window (1-based absolute corners).
struct WindowState {
  uint8_t attr = 7;
  uint8_t x1 = 1, y1 = 1, x2 = 80, y2 = 25;
  bool operator==(const WindowState&) const = default;
};

/// The configured colours that every screen uses.
struct ColourSet {
  uint8_t ScreenBackground = 1;  // blue
  uint8_t ScreenText = 15;       // white
  uint8_t DialogText = 7;        // light grey
  uint8_t MenuText = 0;          // black
  uint8_t MenuBackground = 3;    // cyan
  uint8_t MenuDisabledText = 8;  // dark grey
  uint8_t HighlightText = 4;     // red
  char DisplayMode = 'C';        // 'C' colour, anything else monochrome
};

/// The configured texts that the toolkit shows, with their English defaults.
struct ScreenTexts {
  std::string LanguageCode = "ENG";
  std::string YesNoKeys = "YN";
  std::string YesNoPrompt = "Y: Yes   N: No";
  std::string WaitText = "Please wait";
  std::string EscMenuWord = "return";
  std::string EscButtonWord = "Cancel";
  std::string AlertTitle = "Error";
};

/// The 80 x 25 text screen of one program: the page in memory, the console
/// state around it (attribute, window, cursor), and the devices it talks to.
/// Everything drawn goes into the page; Refresh shows it on the terminal.
class Screen {
 public:
  Screen(platform::Keyboard& keyboard, platform::Speaker& speaker, platform::Clock& clock,
         platform::Terminal* terminal = nullptr);

  // The page: (x, y) 1-based and absolute.
  platform::Cell& At(int x, int y) { return page[static_cast<size_t>((y - 1) * 80 + (x - 1))]; }
  const platform::Cell& At(int x, int y) const {
    return page[static_cast<size_t>((y - 1) * 80 + (x - 1))];
  }

  // The console model of a DOS text screen. Positions are relative to the window.
  void TextColor(uint8_t fg) {
    state.attr = static_cast<uint8_t>((state.attr & 0x70) | (fg & 0x8F));
  }
  void TextBackground(uint8_t bg) {
    state.attr = static_cast<uint8_t>((state.attr & 0x8F) | ((bg & 0x07) << 4));
  }
  /// Sets the text window; ignored when the corners are outside the screen or crossed.
  void Window(int x1, int y1, int x2, int y2);
  void GotoXY(int x, int y);
  int WhereX() const { return cursorX - state.x1 + 1; }
  int WhereY() const { return cursorY - state.y1 + 1; }
  /// Writes code page 437 text at the cursor; CR, LF, BEL and BS act as on DOS.
  void Write(std::string_view text);
  void ClrEol();
  void ClrScr();
  /// Moves the window's lines up by one, the last line blank.
  void ScrollWindowUp();

  /// Shows the page on the terminal (when there is one).
  void Refresh();
  /// Shows the page and has the terminal send all of it again, whatever it
  /// holds now.
  void Redraw();
  /// One row of the page as text (80 characters, code page 437 bytes).
  std::string RowText(int y) const;
  /// The whole page as 25 lines of text, each ending in '\n', trailing blanks cut.
  std::string Dump() const;

  platform::PageCells page;
  WindowState state;
  int cursorX = 1, cursorY = 1;  ///< absolute cursor position
  bool cursorVisible = false;    ///< CursorVisible
  ColourSet colours;
  ScreenTexts texts;
  bool overwriteMode = false;  ///< OverwriteMode of the line fields
  char slashKey = '-';         ///< SlashKey: typed in place of "/" where allowed
  bool transmitting = false;   ///< the PTT state behind ShowTransmitIndicator
  /// Where the help files live; empty means the current directory.
  std::string homeDirectory;
  /// The disk the help files are read from; without one no help text is found.
  platform::Disk* disk = nullptr;
  /// FlushKeyboard discards keys typed ahead. Tests that script their keys
  /// before the code runs turn this off, or the flush would eat the script.
  bool discardTypeAhead = true;

  platform::Keyboard& keyboard;
  platform::Speaker& speaker;
  platform::Clock& clock;
  platform::Terminal* terminal;

 private:
  void PutChar(uint8_t c);
  void LineFeed();
};

/// Ctrl+L, the key that asks for the page to be drawn again.
inline constexpr char kCtrlL = 12;

/// Waits for a key (showing the page first) and gives it as (scan, ch).
/// Ctrl+L also redraws the whole page.
platform::KeyPair ReadKeyPair(Screen& s);

}  // namespace screen
