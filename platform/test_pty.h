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
#include <utility>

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
  /// The slave's line as a serial port's settings read: "9600 8N1" (baud,
  /// data bits, parity N/E/O, stop bits); the baud is "?" when it is not one
  /// of 1200..19200.
  std::string LineSettings() const {
    const termios t = SlaveMode();
    std::string text = "?";
    for (const auto& [code, baud] : kBauds) {
      if (::cfgetospeed(&t) == code) text = baud;
    }
    const tcflag_t size = t.c_cflag & CSIZE;
    text += size == CS5 ? " 5" : size == CS6 ? " 6" : size == CS7 ? " 7" : " 8";
    text += (t.c_cflag & PARENB) == 0 ? "N" : (t.c_cflag & PARODD) != 0 ? "O" : "E";
    text += (t.c_cflag & CSTOPB) != 0 ? "2" : "1";
    return text;
  }
  /// Sets the slave's line from text in the form LineSettings gives.
  bool SetLineSettings(std::string_view text) {
    termios t = SlaveMode();
    speed_t speed = 0;
    for (const auto& [code, baud] : kBauds) {
      if (text.substr(0, text.find(' ')) == baud) speed = code;
    }
    if (speed == 0 || text.size() < 4) return false;
    const std::string_view frame = text.substr(text.size() - 3);
    t.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | PARODD | CSTOPB);
    t.c_cflag |= frame[0] == '5' ? CS5 : frame[0] == '6' ? CS6 : frame[0] == '7' ? CS7 : CS8;
    if (frame[1] != 'N') t.c_cflag |= PARENB;
    if (frame[1] == 'O') t.c_cflag |= PARODD;
    if (frame[2] == '2') t.c_cflag |= CSTOPB;
    ::cfsetispeed(&t, speed);
    ::cfsetospeed(&t, speed);
    return ::tcsetattr(slave_, TCSANOW, &t) == 0;
  }
  /// The path of the slave side (/dev/pts/N).
  std::string SlavePath() const {
    const char* name = ::ttyname(slave_);
    return name != nullptr ? name : "";
  }

 private:
  static constexpr std::pair<speed_t, const char*> kBauds[] = {
      {B1200, "1200"}, {B2400, "2400"}, {B4800, "4800"}, {B9600, "9600"}, {B19200, "19200"}};
  bool ok_ = false;
  int master_ = -1;
  int slave_ = -1;
};

}  // namespace platform::testing
