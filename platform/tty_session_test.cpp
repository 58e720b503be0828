#include "platform/tty_session.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>

#include "platform/test_pty.h"

namespace platform {
namespace {

using platform::testing::TestPty;

TEST(TtySession, RawModeForKeysAndTheStartModesBack) {
  TestPty pty;
  ASSERT_TRUE(pty.ok());
  termios before = pty.SlaveMode();
  ASSERT_NE(before.c_iflag & ICRNL, 0u);
  {
    TtySession session(pty.slave(), pty.slave());
    ASSERT_TRUE(session.EnterRaw());
    termios raw = pty.SlaveMode();
    EXPECT_EQ(raw.c_iflag & ICRNL, 0u);  // Enter stays 13
    EXPECT_EQ(raw.c_lflag & ISIG, 0u);   // Ctrl+C is a key
    EXPECT_EQ(raw.c_lflag & (ICANON | ECHO), 0u);
    EXPECT_EQ(raw.c_iflag & IXON, 0u);       // Ctrl+S, Ctrl+Q are keys
    EXPECT_EQ(raw.c_oflag, before.c_oflag);  // output is curses' business
    session.LeaveRaw();
    EXPECT_EQ(pty.SlaveMode().c_lflag, before.c_lflag);
    ASSERT_TRUE(session.EnterRaw());
  }
  termios after = pty.SlaveMode();
  EXPECT_EQ(after.c_lflag, before.c_lflag);
  EXPECT_EQ(after.c_iflag, before.c_iflag);
}

TEST(TtySession, ModeStringsGoOutOnEnterAndComeUndoneInReverse) {
  TestPty pty;
  ASSERT_TRUE(pty.ok());
  TtySession session(pty.slave(), pty.slave());
  session.AddModeStrings("<a>", "</a>");
  EXPECT_EQ(pty.TakeOutput(), "");  // not raw yet
  ASSERT_TRUE(session.EnterRaw());
  session.AddModeStrings("<b>", "</b>");
  EXPECT_EQ(pty.TakeOutput(), "<a><b>");
  session.LeaveRaw();
  session.LeaveRaw();
  EXPECT_EQ(pty.TakeOutput(), "</b></a>");
}

// A program killed while the keyboard is raw leaves a usable terminal behind:
// modes back, the leave strings and the emergency text written.
TEST(TtySession, FatalSignalRestoresTheTerminal) {
#if defined(__SANITIZE_ADDRESS__)
  // AddressSanitizer keeps SIGSEGV for its own report and ends the program at once.
  const int signals[] = {SIGTERM, SIGHUP};
#else
  const int signals[] = {SIGTERM, SIGHUP, SIGSEGV};
#endif
  for (int sig : signals) {
    int master = -1, slave = -1;
    ASSERT_EQ(::openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
    termios before{};
    ::tcgetattr(slave, &before);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      int quiet = ::open("/dev/null", O_WRONLY);
      ::dup2(quiet, STDERR_FILENO);  // a sanitizer's report of the fault is not under test
      ::signal(sig, SIG_DFL);        // nor what earlier tests (curses) left as handlers
      TtySession session(slave, slave);
      session.AddModeStrings("[in]", "[out]");
      session.SetEmergencyText("[bye]");
      if (!session.EnterRaw()) ::_exit(3);
      if (sig == SIGSEGV) {
        volatile int* nowhere = nullptr;
        *nowhere = 1;  // a real fault, not a raised signal
      } else {
        ::raise(sig);
      }
      ::_exit(4);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    if (sig != SIGSEGV) {
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << sig << " status " << status;
    }
    EXPECT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 4) << sig;
    termios after{};
    ::tcgetattr(slave, &after);
    EXPECT_EQ(after.c_lflag, before.c_lflag) << sig;
    EXPECT_EQ(after.c_iflag, before.c_iflag) << sig;
    // The terminal may hand the child's writes over in pieces: read until
    // it has nothing more to give.
    const std::string expected = "[in][out][bye]";
    std::string out;
    while (out.size() < expected.size()) {
      pollfd ready{master, POLLIN, 0};
      if (::poll(&ready, 1, 500) <= 0) break;
      char buf[256];
      const ssize_t n = ::read(master, buf, sizeof buf);
      if (n <= 0) break;
      out.append(buf, static_cast<size_t>(n));
    }
    EXPECT_EQ(out, expected) << sig;
    ::close(slave);
    ::close(master);
  }
}

}  // namespace
}  // namespace platform
