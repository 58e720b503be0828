#include "platform/port_rescue.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/fake/file_port_lines.h"
#include "platform/tty_session.h"

namespace platform {
namespace {

using fake::FilePortLines;

// How the child program ends while its transmitter is keyed.
enum class End { kSentSignal, kAbort, kFault, kExit };

struct Case {
  const char* name;
  End end;
  int sig;
};

// A child keys PTT and the key on a port whose lines the parent can read,
// with the terminal raw as the logger has it, and then ends. However it ends,
// the lines are down afterwards, and the terminal has its modes back.
TEST(PortRescue, KeyedLinesGoDownHoweverTheProgramEnds) {
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("mirvak_port_rescue_" + std::to_string(::getpid())))
                               .string();
  const Case cases[] = {
    {"SIGTERM", End::kSentSignal, SIGTERM},
    {"SIGINT", End::kSentSignal, SIGINT},
    {"SIGHUP", End::kSentSignal, SIGHUP},
    {"abort", End::kAbort, SIGABRT},
#if !defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer keeps SIGSEGV for its own report and ends the program at once.
    {"fault", End::kFault, SIGSEGV},
#endif
    {"exit", End::kExit, 0},
  };
  for (const Case& c : cases) {
    int master = -1, slave = -1;
    ASSERT_EQ(::openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
    termios before{};
    ::tcgetattr(slave, &before);
    int ready[2], go[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(go), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      const int quiet = ::open("/dev/null", O_WRONLY);
      ::dup2(quiet, STDERR_FILENO);  // a sanitizer's report is not under test
      if (c.sig != 0) ::signal(c.sig, SIG_DFL);
      TtySession session(slave, slave);
      if (!session.EnterRaw()) ::_exit(3);
      std::unique_ptr<FilePortLines> port = FilePortLines::Open(path);
      if (!port || !port->Write(PortRegister::kModemControl, kRtsBit | kDtrBit)) ::_exit(5);
      if (::write(ready[1], "k", 1) != 1) ::_exit(6);
      // The parent looks at the keyed lines before the end comes.
      char wait = 0;
      if (c.end != End::kSentSignal && ::read(go[0], &wait, 1) != 1) ::_exit(7);
      switch (c.end) {
        case End::kSentSignal:
          for (;;) ::pause();
        case End::kAbort:
          ::abort();
        case End::kFault: {
          volatile int* nowhere = nullptr;
          *nowhere = 1;
          break;
        }
        case End::kExit:
          std::exit(0);  // the port object is never destroyed
      }
      ::_exit(4);
    }
    ::close(ready[1]);
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1) << c.name;
    ::close(ready[0]);
    EXPECT_EQ(FilePortLines::ReadFrom(path, PortRegister::kModemControl), kRtsBit | kDtrBit)
        << c.name;
    if (c.end == End::kSentSignal) ::kill(child, c.sig);
    ASSERT_EQ(::write(go[1], "g", 1), 1);
    ::close(go[0]);
    ::close(go[1]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    if (c.end == End::kExit) {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.name << " " << status;
    } else {
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.sig) << c.name << " " << status;
    }
    EXPECT_EQ(FilePortLines::ReadFrom(path, PortRegister::kModemControl), 0) << c.name;
    termios after{};
    ::tcgetattr(slave, &after);
    EXPECT_EQ(after.c_lflag, before.c_lflag) << c.name;
    ::close(slave);
    ::close(master);
  }
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace platform
