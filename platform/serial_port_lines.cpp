/*
 * Keys a transmitter through a serial port's DTR and RTS lines. Open prepares the descriptor and
 * drops both lines. It then hands the descriptor and DropBothLines to PortRescue::Arm, and the
 * destructor undoes this with Disarm. Write and Read translate between the register's
 * kDtrBit/kRtsBit and the ioctl TIOCM_ bits.
 */
#include "platform/serial_port_lines.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/port_rescue.h"

namespace platform {
namespace {

constexpr int kBothLines = TIOCM_DTR | TIOCM_RTS;

// Async-signal-safe: one ioctl on the saved descriptor.
void DropBothLines(int fd) {
  int lines = kBothLines;
  ::ioctl(fd, TIOCMBIC, &lines);
}

}  // namespace

std::unique_ptr<SerialPortLines> SerialPortLines::Open(const std::string& path,
                                                       std::string& error) {
  const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = path + ": " + std::strerror(errno);
    return nullptr;
  }
  int lines = kBothLines;
  // This first clear does two jobs: it drops the lines, and it tests that the descriptor has modem
  // lines at all. isatty only picks the wording of the error.
  if (::ioctl(fd, TIOCMBIC, &lines) != 0) {
    error = path + (::isatty(fd) ? ": no modem lines" : ": not a terminal");
    ::close(fd);
    return nullptr;
  }
  // No other program may open it while we key it: an open raises the lines.
  ::ioctl(fd, TIOCEXCL);
  termios mode{};
  // HUPCL is written only when it is missing; if tcgetattr fails, the port is still used without
  // it.
  if (::tcgetattr(fd, &mode) == 0 && (mode.c_cflag & HUPCL) == 0) {
    mode.c_cflag |= HUPCL;
    ::tcsetattr(fd, TCSANOW, &mode);
  }
  PortRescue::Arm(fd, DropBothLines);
  return std::unique_ptr<SerialPortLines>(new SerialPortLines(fd));
}

SerialPortLines::~SerialPortLines() {
  // The lines go down before Disarm and close, so the port is never left keyed.
  DropBothLines(fd_);
  PortRescue::Disarm(fd_);
  ::close(fd_);
}

bool SerialPortLines::Write(PortRegister reg, uint8_t value) {
  if (reg != PortRegister::kModemControl) return false;
  // Example: a value with only kDtrBit gives on=TIOCM_DTR and off=TIOCM_RTS. RTS is cleared first,
  // then DTR is set.
  const int on =
      ((value & kDtrBit) != 0 ? TIOCM_DTR : 0) | ((value & kRtsBit) != 0 ? TIOCM_RTS : 0);
  int off = kBothLines & ~on;
  int set = on;
  // The lines that go down first, then those that come up.
  if (off != 0 && ::ioctl(fd_, TIOCMBIC, &off) != 0) return false;
  // An empty set skips its ioctl, so a value of 0 costs only the one clear.
  if (set != 0 && ::ioctl(fd_, TIOCMBIS, &set) != 0) return false;
  return true;
}

std::optional<uint8_t> SerialPortLines::Read(PortRegister reg) {
  int lines = 0;
  // Any register other than modem control reads as nullopt.
  if (reg != PortRegister::kModemControl || ::ioctl(fd_, TIOCMGET, &lines) != 0)
    return std::nullopt;
  // Only DTR and RTS are reported; the other line bits that TIOCMGET returns are dropped.
  return static_cast<uint8_t>(((lines & TIOCM_DTR) != 0 ? kDtrBit : 0) |
                              ((lines & TIOCM_RTS) != 0 ? kRtsBit : 0));
}

}  // namespace platform
