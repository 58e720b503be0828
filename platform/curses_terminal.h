#pragma once
#include <cstdio>
#include <memory>
#include <string>

#include "platform/colour_mapping.h"
#include "platform/terminal.h"
#include "platform/tty_session.h"

namespace platform {

/// The page on a real terminal through ncursesw. Only changed cells are sent;
/// a terminal smaller than 80 x 25 shows a request to enlarge it instead, and
/// the page comes back whole once it is big enough.
///
/// Curses only writes: it never reads the keyboard (no getch, no typeahead
/// check), because the keyboard reads the same terminal and must see every byte.
class CursesTerminal : public Terminal {
 public:
  /// Starts curses on the session's terminal, of the given type or else $TERM.
  /// nullptr and a reason when the terminal type is unknown.
  static std::unique_ptr<CursesTerminal> Open(TtySession& session, std::string& error,
                                              const char* terminalType = nullptr);
  ~CursesTerminal() override;
  CursesTerminal(const CursesTerminal&) = delete;
  CursesTerminal& operator=(const CursesTerminal&) = delete;

  void Show(const PageCells& page, int cursorX, int cursorY, bool cursorVisible) override;
  /// Gives the terminal back (main screen, the modes of the start) for a shell.
  void Suspend() override;
  /// Takes it again, with the keyboard's raw mode, and draws the page whole.
  void Resume() override;

  void Redraw() override;
  /// Redraws when the window changed size; the keyboard calls it while it waits.
  void CheckSize();
  /// True while the window is too small and asks to be enlarged.
  bool TooSmall() const { return tooSmall_; }
  ColourDepth Depth() const { return depth_; }

  static constexpr const char* kTooSmallText =
      "Mirvak needs a terminal of at least 80 x 25 - please enlarge this window";

 private:
  struct Curses;  // the curses handles, kept out of this header
  CursesTerminal(TtySession& session, std::unique_ptr<Curses> curses);
  void SetUpColours();
  void Draw();
  void DrawCell(int index);
  void DrawTooSmall();
  bool ReadSize(int& rows, int& cols) const;

  TtySession& session_;
  std::unique_ptr<Curses> curses_;
  ColourDepth depth_ = ColourDepth::kMonochrome;
  PageCells page_{};   ///< the page last asked for
  PageCells shown_{};  ///< what the terminal holds now
  bool shownValid_ = false;
  int cursorX_ = 1, cursorY_ = 1;
  bool cursorVisible_ = false;
  int cursorState_ = -1;  ///< last curs_set value, -1 unknown
  int rows_ = 0, cols_ = 0;
  bool tooSmall_ = false;
  bool suspended_ = false;
  bool rawBeforeSuspend_ = false;
};

}  // namespace platform
