/*
 * Tests CursesTerminal by driving it through a pseudo-terminal and searching the bytes it writes.
 * Each fixture test opens the terminal as "xterm-256color" on a TtySession over the pty's slave
 * side. Each test then calls Show with a page of cells and checks what pty.TakeOutput returns. The
 * tests cover character and colour translation, sending only changed cells, the cursor, too-small
 * windows, suspend and resume, and how Open fails.
 */
#include "platform/curses_terminal.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>

#include "platform/test_pty.h"

namespace platform {
namespace {

using platform::testing::TestPty;

// A full page of spaces with attribute 0x1F, which the tests' own comments read as white on blue:
// background in the high nibble, foreground in the low.
PageCells BluePage() {
  PageCells page;
  page.fill(Cell{' ', 0x1F});
  return page;
}

// Coordinates count from 1, so cell (x, y) is at index (y - 1) * kColumns + (x - 1); for example
// Put(page, 1, 2, ...) starts writing at index kColumns.
void Put(PageCells& page, int x, int y, std::string_view text, uint8_t attr) {
  for (char c : text)
    page[static_cast<size_t>((y - 1) * kColumns + (x++ - 1))] = {uint8_t(c), attr};
}

struct CursesTerminalTest : ::testing::Test {
  void SetUp() override {
    ASSERT_TRUE(pty.ok());
    session = std::make_unique<TtySession>(pty.slave(), pty.slave());
    std::string error;
    terminal = CursesTerminal::Open(*session, error, "xterm-256color");
    ASSERT_NE(terminal, nullptr) << error;
    // Throws away the output from opening the terminal, so each test sees only what its own calls
    // write.
    pty.TakeOutput();
  }
  void TearDown() override {
    // The terminal was opened on *session, so it is destroyed before the session.
    terminal.reset();
    session.reset();
  }
  TestPty pty;
  std::unique_ptr<TtySession> session;
  std::unique_ptr<CursesTerminal> terminal;
};

TEST_F(CursesTerminalTest, DrawsBoxCharactersInThePcColours) {
  EXPECT_EQ(terminal->Depth(), ColourDepth::kSixteen);
  PageCells page = BluePage();
  // The expected output below shows these bytes reaching the pty as box-drawing characters.
  Put(page, 1, 1, "\xC9\xCD\xCD\xBB", 0x1F);  // double frame, white on blue
  Put(page, 1, 2, "\xB3 Log \x01", 0x6E);     // yellow on brown
  terminal->Show(page, 1, 1, false);
  std::string out = pty.TakeOutput();
  EXPECT_NE(out.find("╔══╗"), std::string::npos);
  EXPECT_NE(out.find("│ Log ☺"), std::string::npos);
  // PC blue is ANSI 4, bright white 15, PC brown is ANSI 3 (yellow) and bright yellow 11.
  EXPECT_NE(out.find("\x1b[44m"), std::string::npos) << out.substr(0, 200);
  EXPECT_NE(out.find("\x1b[97m"), std::string::npos);
  EXPECT_NE(out.find("\x1b[43m"), std::string::npos);
  EXPECT_NE(out.find("\x1b[93m"), std::string::npos);
}

// The first Show draws every row, and later calls must write only the cells that differ from the
// last page shown.
TEST_F(CursesTerminalTest, SendsOnlyTheCellsThatChanged) {
  PageCells page = BluePage();
  for (int y = 1; y <= kRows; ++y) Put(page, 1, y, "144.300 CW 599 599 JN79 OK1ABC  ", 0x1F);
  terminal->Show(page, 1, 1, false);
  std::string first = pty.TakeOutput();

  Put(page, 40, 20, "Z", 0x1F);
  terminal->Show(page, 1, 1, false);
  std::string second = pty.TakeOutput();
  EXPECT_NE(second.find('Z'), std::string::npos);
  EXPECT_EQ(second.find("OK1ABC"), std::string::npos);
  EXPECT_NE(first.find("OK1ABC"), std::string::npos);
  // Changing one cell must cost less than a twentieth of the full draw, and no unchanged text may
  // be sent again.
  EXPECT_LT(second.size() * 20, first.size()) << second;

  // Showing the same page again sends nothing for the cell that already holds Z.
  terminal->Show(page, 1, 1, false);
  EXPECT_EQ(pty.TakeOutput().find('Z'), std::string::npos);
}

TEST_F(CursesTerminalTest, CursorFollowsVisibility) {
  PageCells page = BluePage();
  terminal->Show(page, 5, 3, true);
  std::string shown = pty.TakeOutput();
  EXPECT_NE(shown.find("\x1b[?25h"), std::string::npos);
  // Show(page, 5, 3, ...) puts the cursor at column 5, row 3, and the sequence gives the row
  // first.
  EXPECT_NE(shown.find("\x1b[3;5H"), std::string::npos);
  terminal->Show(page, 5, 3, false);
  EXPECT_NE(pty.TakeOutput().find("\x1b[?25l"), std::string::npos);
}

TEST_F(CursesTerminalTest, TooSmallTerminalAsksToBeEnlargedThenDrawsThePageWhole) {
  // 75 columns is below the 80 the message asks for, so the message is drawn in place of the page.
  pty.Resize(75, 20);
  PageCells page = BluePage();
  Put(page, 30, 12, "CONTEST", 0x1F);
  terminal->Show(page, 1, 1, false);
  std::string small = pty.TakeOutput();
  EXPECT_NE(small.find(CursesTerminal::kTooSmallText), std::string::npos) << small;
  EXPECT_EQ(small.find("CONTEST"), std::string::npos);

  // Narrower than the text: it wraps between words.
  pty.Resize(40, 10);
  // CheckSize picks up the new size and draws again; at 40 columns each fragment checked here must
  // fall within one wrapped line.
  terminal->CheckSize();
  std::string narrow = pty.TakeOutput();
  EXPECT_NE(narrow.find("Mirvak needs a terminal of at least 80"), std::string::npos) << narrow;
  EXPECT_NE(narrow.find("enlarge this window"), std::string::npos);

  // Once the window is large enough, the page held from the earlier Show is drawn whole.
  pty.Resize(100, 30);
  terminal->CheckSize();
  std::string big = pty.TakeOutput();
  EXPECT_NE(big.find("CONTEST"), std::string::npos);
}

TEST_F(CursesTerminalTest, SuspendGivesTheShellTheStartModesAndResumeRedraws) {
  ASSERT_TRUE(session->EnterRaw());
  ASSERT_EQ(pty.SlaveMode().c_lflag & ICANON, 0u);
  PageCells page = BluePage();
  Put(page, 1, 1, "LOGGING", 0x1F);
  terminal->Show(page, 1, 1, false);
  pty.TakeOutput();

  // Suspend must leave the main screen and give the shell canonical input, echo and CR-to-NL
  // translation again, leaving the session out of raw mode.
  terminal->Suspend();
  EXPECT_NE(pty.TakeOutput().find("\x1b[?1049l"), std::string::npos);  // main screen back
  termios shellMode = pty.SlaveMode();
  EXPECT_NE(shellMode.c_lflag & ICANON, 0u);
  EXPECT_NE(shellMode.c_lflag & ECHO, 0u);
  EXPECT_NE(shellMode.c_iflag & ICRNL, 0u);
  EXPECT_FALSE(session->IsRaw());

  // Resume returns to the alternate screen, puts raw mode back and redraws the last page shown.
  terminal->Resume();
  std::string back = pty.TakeOutput();
  EXPECT_NE(back.find("\x1b[?1049h"), std::string::npos);
  EXPECT_NE(back.find("LOGGING"), std::string::npos);
  EXPECT_TRUE(session->IsRaw());
  EXPECT_EQ(pty.SlaveMode().c_lflag & (ICANON | ECHO), 0u);
}

TEST(CursesTerminalOpen, LeavesTheNumberFormatAlone) {
  TestPty pty;
  ASSERT_TRUE(pty.ok());
  TtySession session(pty.slave(), pty.slave());
  std::string error;
  auto terminal = CursesTerminal::Open(session, error, "xterm-256color");
  ASSERT_NE(terminal, nullptr) << error;
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", 1.5);
  EXPECT_STREQ(text, "1.5");
  // Opening the terminal must not change LC_NUMERIC, so "%.1f" still prints a decimal point.
  EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
}

TEST(CursesTerminalOpen, UnknownTerminalTypeIsReported) {
  TestPty pty;
  ASSERT_TRUE(pty.ok());
  TtySession session(pty.slave(), pty.slave());
  std::string error;
  EXPECT_EQ(CursesTerminal::Open(session, error, "no-such-terminal-xyz"), nullptr);
  EXPECT_NE(error.find("no-such-terminal-xyz"), std::string::npos);
}

TEST(CursesTerminalOpen, ATerminalThatCannotPlaceTheCursorIsRefused) {
  TestPty pty;
  ASSERT_TRUE(pty.ok());
  TtySession session(pty.slave(), pty.slave());
  std::string error;
  EXPECT_EQ(CursesTerminal::Open(session, error, "dumb"), nullptr);
  EXPECT_EQ(error, "terminal type \"dumb\" cannot place the cursor");
}

// Plain "xterm" has eight colours, so a bright foreground is shown as bold together with the base
// colour.
TEST(CursesTerminalOpen, EightColourTerminalUsesBoldForBright) {
  TestPty pty;
  ASSERT_TRUE(pty.ok());
  TtySession session(pty.slave(), pty.slave());
  std::string error;
  auto terminal = CursesTerminal::Open(session, error, "xterm");
  ASSERT_NE(terminal, nullptr) << error;
  EXPECT_EQ(terminal->Depth(), ColourDepth::kEight);
  pty.TakeOutput();
  PageCells page;
  page.fill(Cell{' ', 0x07});
  Put(page, 1, 1, "HI", 0x1E);  // yellow (brown + bright) on blue
  terminal->Show(page, 1, 1, false);
  std::string out = pty.TakeOutput();
  // Bold, then ANSI yellow (PC brown) on blue.
  EXPECT_NE(out.find("1m\x1b[33m\x1b[44mHI"), std::string::npos) << out;
}

}  // namespace
}  // namespace platform
