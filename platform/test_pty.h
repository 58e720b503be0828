#pragma once
// A pseudo-terminal for tests of the code that talks to a real terminal: the
// code under test gets the slave side, the test types into and reads the master.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <string>
#include <string_view>

namespace platform::testing {

class TestPty {
 public:
  explicit TestPty(int cols = 80, int rows = 25) {
    winsize ws{};
    ws.ws_col = static_cast<unsigned short>(cols);
    ws.ws_row = static_cast<unsigned short>(rows);
    ok_ = ::openpty(&master_, &slave_, nullptr, nullptr, &ws) == 0;
  }
  ~TestPty() {
    if (slave_ >= 0) ::close(slave_);
    if (master_ >= 0) ::close(master_);
  }
  TestPty(const TestPty&) = delete;
  TestPty& operator=(const TestPty&) = delete;

  bool ok() const { return ok_; }
  int slave() const { return slave_; }
  int master() const { return master_; }

  /// Hangs the line up, as when the terminal window is closed.
  void CloseMaster() {
    ::close(master_);
    master_ = -1;
  }
  /// Bytes as if typed on the keyboard.
  void Type(std::string_view bytes) {
    while (!bytes.empty()) {
      ssize_t n = ::write(master_, bytes.data(), bytes.size());
      if (n <= 0) return;
      bytes.remove_prefix(static_cast<size_t>(n));
    }
  }
  void Resize(int cols, int rows) {
    winsize ws{};
    ws.ws_col = static_cast<unsigned short>(cols);
    ws.ws_row = static_cast<unsigned short>(rows);
    ::ioctl(master_, TIOCSWINSZ, &ws);
  }
  /// Everything written to the terminal since the last call. The code under
  /// test writes from this thread, so its bytes are on their way already:
  /// read until the line has been quiet for a moment.
  std::string TakeOutput() {
    std::string out;
    char buf[4096];
    for (;;) {
      pollfd p{master_, POLLIN, 0};
      if (::poll(&p, 1, 50) <= 0) break;
      ssize_t n = ::read(master_, buf, sizeof buf);
      if (n <= 0) break;
      out.append(buf, static_cast<size_t>(n));
    }
    return out;
  }
  termios SlaveMode() const {
    termios t{};
    ::tcgetattr(slave_, &t);
    return t;
  }

 private:
  bool ok_ = false;
  int master_ = -1;
  int slave_ = -1;
};

}  // namespace platform::testing
