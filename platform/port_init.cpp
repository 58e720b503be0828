#include "platform/port_init.h"

#include <fcntl.h>
#include <linux/parport.h>
#include <linux/ppdev.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>

#include "platform/bounded_call.h"

namespace platform {

namespace {

PortInitResult OpenFailure() {
  return errno == ENOENT || errno == ENXIO || errno == ENODEV ? PortInitResult::kMissing
                                                              : PortInitResult::kFailed;
}

// A pseudo-terminal or a port without modem lines refuses; that is no fault.
void ClearRtsAndDtr(int fd) {
  int lines = TIOCM_RTS | TIOCM_DTR;
  ::ioctl(fd, TIOCMBIC, &lines);
}

// The control register values the PC BIOS writes to reset a printer: INIT
// (bit 2) low with SELECT IN, then INIT high again. ppdev takes the register
// byte as it is.
constexpr unsigned char kInitLow = PARPORT_CONTROL_SELECT;
constexpr unsigned char kInitHigh = PARPORT_CONTROL_SELECT | PARPORT_CONTROL_INIT;

}  // namespace

PortInitResult SystemPortInit::InitSerialPort(const std::string& device) {
  const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return OpenFailure();
  ClearRtsAndDtr(fd);
  termios mode{};
  if (::tcgetattr(fd, &mode) != 0) {
    ::close(fd);
    return PortInitResult::kFailed;
  }
  mode.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | CSTOPB | CRTSCTS);
  mode.c_cflag |= CS8 | CREAD | CLOCAL;
  ::cfsetispeed(&mode, B9600);
  ::cfsetospeed(&mode, B9600);
  const bool set = ::tcsetattr(fd, TCSANOW, &mode) == 0;
  // A port that stood at 0 baud raises RTS and DTR when it gets a speed.
  ClearRtsAndDtr(fd);
  ::close(fd);
  return set ? PortInitResult::kDone : PortInitResult::kFailed;
}

PortInitResult SystemPortInit::ResetParallelPort(const std::string& device) {
  const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return OpenFailure();
  // Not while a printer driver holds the port: WAKEIO gives up after two
  // seconds rather than hang.
  if (CallWithin(2000, [fd] { return ::ioctl(fd, PPCLAIM); }) != 0) {
    ::close(fd);
    return PortInitResult::kFailed;
  }
  unsigned char control = kInitLow;
  bool ok = ::ioctl(fd, PPWCONTROL, &control) == 0;
  const timespec pulse{0, 1000000};  // 1 ms: longer than any printer needs
  ::nanosleep(&pulse, nullptr);
  control = kInitHigh;
  ok = ::ioctl(fd, PPWCONTROL, &control) == 0 && ok;
  ::ioctl(fd, PPRELEASE);
  ::close(fd);
  return ok ? PortInitResult::kDone : PortInitResult::kFailed;
}

}  // namespace platform
