#include "platform/curses_terminal.h"

#include <curses.h>
#include <langinfo.h>
#include <sys/ioctl.h>
#include <term.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "platform/cp437.h"

namespace platform {

struct CursesTerminal::Curses {
  SCREEN* screen = nullptr;
  FILE* out = nullptr;
  FILE* in = nullptr;
  ~Curses() {
    if (screen != nullptr) {
      set_term(screen);
      endwin();
      delscreen(screen);
    }
    if (out != nullptr) std::fclose(out);
    if (in != nullptr) std::fclose(in);
  }
};

namespace {

// Wide characters need a UTF-8 character type; most terminals speak UTF-8 even
// when the environment says "C", so fall back to C.UTF-8 rather than drawing '?'.
// Only the character type: numbers in files must keep their decimal point.
void UseUtf8Locale() {
  std::setlocale(LC_CTYPE, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

std::string TerminfoString(const char* name) {
  char* s = tigetstr(name);
  if (s == nullptr || s == reinterpret_cast<char*>(-1)) return {};
  return s;
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
#define MIRVAK_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MIRVAK_LEAK_CHECKED 1
#endif
#endif
#ifdef MIRVAK_LEAK_CHECKED
// ncurses keeps one block per process for newterm that delscreen does not give
// back; it is not ours to free, so the leak checker is told to pass over it.
extern "C" const char* __lsan_default_suppressions() { return "leak:new_prescr\n"; }
#endif

std::unique_ptr<CursesTerminal> CursesTerminal::Open(TtySession& session, std::string& error,
                                                     const char* terminalType) {
  UseUtf8Locale();
  auto curses = std::make_unique<Curses>();
  // Own stream objects on copies of the descriptors, so fclose leaves the session's alone.
  curses->out = ::fdopen(::dup(session.OutputFd()), "w");
  curses->in = ::fdopen(::dup(session.InputFd()), "r");
  if (curses->out == nullptr || curses->in == nullptr) {
    error = "cannot open the terminal for curses";
    return nullptr;
  }
  curses->screen = newterm(terminalType, curses->out, curses->in);
  if (curses->screen == nullptr) {
    const char* term = terminalType != nullptr ? terminalType : std::getenv("TERM");
    error = std::string("unknown terminal type \"") + (term != nullptr ? term : "") + "\"";
    return nullptr;
  }
  // A terminal that cannot place the cursor (TERM=dumb) would show a blank
  // screen that still takes keys.
  if (TerminfoString("cup").empty()) {
    const char* term = terminalType != nullptr ? terminalType : std::getenv("TERM");
    error = std::string("terminal type \"") + (term != nullptr ? term : "") +
            "\" cannot place the cursor";
    return nullptr;
  }
  return std::unique_ptr<CursesTerminal>(new CursesTerminal(session, std::move(curses)));
}

CursesTerminal::CursesTerminal(TtySession& session, std::unique_ptr<Curses> curses)
    : session_(session), curses_(std::move(curses)) {
  set_term(curses_->screen);
  typeahead(-1);  // never peek at the input: the keyboard reads it
  nonl();
  noecho();
  intrflush(stdscr, FALSE);
  leaveok(stdscr, FALSE);
  scrollok(stdscr, FALSE);
  SetUpColours();
  // Should the program die on a signal, leave the alternate screen and show the cursor.
  session_.SetEmergencyText(TerminfoString("sgr0") + TerminfoString("cnorm") +
                            TerminfoString("rmcup"));
  ReadSize(rows_, cols_);
}

CursesTerminal::~CursesTerminal() {
  set_term(curses_->screen);
  session_.SetEmergencyText({});
  curses_.reset();  // endwin: back to the main screen and the modes of the start
}

void CursesTerminal::SetUpColours() {
  bool colours = has_colors();
  if (colours) colours = start_color() == OK;
  depth_ = ChooseColourDepth(colours, colours ? COLORS : 0, colours ? COLOR_PAIRS : 0);
  if (depth_ == ColourDepth::kMonochrome) return;
  if (depth_ == ColourDepth::kEight) assume_default_colors(COLOR_WHITE, COLOR_BLACK);
  for (int pair = FirstPair(depth_); pair <= LastPair(depth_); ++pair) {
    int fg = 0, bg = 0;
    PairColours(depth_, pair, fg, bg);
    init_pair(static_cast<short>(pair), static_cast<short>(CursesColour(fg)),
              static_cast<short>(CursesColour(bg)));
  }
}

bool CursesTerminal::ReadSize(int& rows, int& cols) const {
  winsize ws{};
  if (::ioctl(session_.OutputFd(), TIOCGWINSZ, &ws) != 0 || ws.ws_row == 0 || ws.ws_col == 0) {
    rows = LINES;
    cols = COLS;
    return false;
  }
  rows = ws.ws_row;
  cols = ws.ws_col;
  return true;
}

void CursesTerminal::Show(const PageCells& page, int cursorX, int cursorY, bool cursorVisible) {
  page_ = page;
  cursorX_ = cursorX;
  cursorY_ = cursorY;
  cursorVisible_ = cursorVisible;
  if (suspended_) return;
  set_term(curses_->screen);
  CheckSize();
  Draw();
}

void CursesTerminal::CheckSize() {
  if (suspended_) return;
  set_term(curses_->screen);
  int rows = 0, cols = 0;
  ReadSize(rows, cols);
  if (rows == rows_ && cols == cols_ && rows == LINES && cols == COLS) return;
  // Whatever the terminal kept across the change is unknown: draw everything.
  Redraw();
}

void CursesTerminal::Redraw() {
  if (suspended_) return;
  set_term(curses_->screen);
  ReadSize(rows_, cols_);
  if (rows_ != LINES || cols_ != COLS) resizeterm(rows_, cols_);
  shownValid_ = false;
  cursorState_ = -1;
  clearok(curscr, TRUE);
  Draw();
}

void CursesTerminal::DrawTooSmall() {
  werase(stdscr);
  std::string_view text = kTooSmallText;
  const int width = cols_ > 0 ? cols_ : 1;
  for (int row = 0; !text.empty() && row < rows_; ++row) {
    // Break between words where the line is too short for the whole text.
    size_t take = std::min<size_t>(text.size(), static_cast<size_t>(width));
    if (take < text.size()) {
      size_t blank = text.substr(0, take + 1).find_last_of(' ');
      if (blank != std::string_view::npos && blank > 0) take = blank;
    }
    mvwaddnstr(stdscr, row, 0, text.data(), static_cast<int>(take));
    text.remove_prefix(take);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  }
  curs_set(0);
  cursorState_ = 0;
  wnoutrefresh(stdscr);
  doupdate();
}

void CursesTerminal::DrawCell(int index) {
  const Cell cell = page_[static_cast<size_t>(index)];
  const CellLook look = LookOf(cell.attr, depth_);
  attr_t attrs = A_NORMAL;
  if (look.bold) attrs |= A_BOLD;
  if (look.blink) attrs |= A_BLINK;
  if (look.reverse) attrs |= A_REVERSE;
  wchar_t text[2] = {static_cast<wchar_t>(Cp437ToUnicode(cell.ch)), 0};
  cchar_t cc{};
  setcchar(&cc, text, attrs, static_cast<short>(look.pair), nullptr);
  // The bottom-right cell reports an error (the cursor cannot move on) but is drawn.
  mvwadd_wch(stdscr, index / kColumns, index % kColumns, &cc);
}

void CursesTerminal::Draw() {
  if (rows_ < kRows || cols_ < kColumns) {
    tooSmall_ = true;
    shownValid_ = false;
    DrawTooSmall();
    return;
  }
  if (tooSmall_) {
    tooSmall_ = false;
    werase(stdscr);
    clearok(curscr, TRUE);
  }
  for (int i = 0; i < kColumns * kRows; ++i) {
    if (!shownValid_ || page_[static_cast<size_t>(i)] != shown_[static_cast<size_t>(i)])
      DrawCell(i);
  }
  shown_ = page_;
  shownValid_ = true;
  const int wantCursor = cursorVisible_ ? 1 : 0;
  if (cursorVisible_ && cursorX_ >= 1 && cursorX_ <= kColumns && cursorY_ >= 1 &&
      cursorY_ <= kRows) {
    wmove(stdscr, cursorY_ - 1, cursorX_ - 1);
  }
  if (wantCursor != cursorState_) {
    curs_set(wantCursor);
    cursorState_ = wantCursor;
  }
  wnoutrefresh(stdscr);
  doupdate();
}

void CursesTerminal::Suspend() {
  if (suspended_) return;
  set_term(curses_->screen);
  rawBeforeSuspend_ = session_.IsRaw();
  def_prog_mode();
  // Undo the keyboard's terminal modes while still on the screen where they were set.
  session_.LeaveRaw();
  endwin();
  session_.LeaveRaw();  // endwin put back the modes curses found, which may have been raw
  suspended_ = true;
}

void CursesTerminal::Resume() {
  if (!suspended_) return;
  suspended_ = false;
  set_term(curses_->screen);
  reset_prog_mode();
  shownValid_ = false;
  cursorState_ = -1;
  clearok(curscr, TRUE);
  ReadSize(rows_, cols_);
  if (rows_ != LINES || cols_ != COLS) resizeterm(rows_, cols_);
  Draw();
  if (rawBeforeSuspend_) session_.EnterRaw();
}

}  // namespace platform
