/*
 * Drives a parallel port through ppdev. Open claims the port and arms a process-wide rescue that
 * switches PTT off if the program ends without doing so. The destructor switches off, disarms,
 * releases and closes, in that order. Write and Read map the data and control registers onto ppdev
 * ioctls.
 */
#include "platform/parallel_port_lines.h"

#include <fcntl.h>
#include <linux/ppdev.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/bounded_call.h"
#include "platform/port_rescue.h"

namespace platform {
namespace {

constexpr int kClaimTimeoutMs = 2000;

// PTT off and key up, async-signal-safe: only ioctls on the saved descriptor.
void FixedOff(int fd) {
  unsigned char control = 0x0A;
  unsigned char data = 0;
  ::ioctl(fd, PPWCONTROL, &control);
  ::ioctl(fd, PPWDATA, &data);
}

void ReadModifyWriteOff(int fd) {
  unsigned char control = 0;
  if (::ioctl(fd, PPRCONTROL, &control) != 0) return;
  // Keeps only bits 0x0A of what was read and sets 0x08: a read of 0x0F writes 0x0A, and a read of
  // 0x05 writes 0x08. After a failed read nothing is written.
  control = static_cast<unsigned char>((control & 0x0A) | 0x08);
  ::ioctl(fd, PPWCONTROL, &control);
}

PortRescue::OffAction OffActionOf(ParallelPortLines::OffStyle style) {
  return style == ParallelPortLines::OffStyle::kFixed ? FixedOff : ReadModifyWriteOff;
}

}  // namespace

std::unique_ptr<ParallelPortLines> ParallelPortLines::Open(const std::string& path, OffStyle off,
                                                           std::string& error) {
  const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    error = path + ": " + std::strerror(errno);
    return nullptr;
  }
  // The claim waits while another driver (a printer's) holds the port: for
  // at most two seconds, so the start never hangs on it.
  if (CallWithin(kClaimTimeoutMs, [fd] { return ::ioctl(fd, PPCLAIM); }) != 0) {
    // EBUSY or EINTR from the claim is reported as the port being in use; any other failure is
    // reported as not a parallel port.
    error = path + (errno == EBUSY || errno == EINTR ? ": in use" : ": not a parallel port");
    ::close(fd);
    return nullptr;
  }
  PortRescue::Arm(fd, OffActionOf(off));
  return std::unique_ptr<ParallelPortLines>(new ParallelPortLines(fd, off));
}

ParallelPortLines::~ParallelPortLines() {
  OffActionOf(off_)(fd_);
  // Disarming before the close keeps the rescue from acting on a descriptor number that is closed
  // or reused.
  PortRescue::Disarm(fd_);
  ::ioctl(fd_, PPRELEASE);
  ::close(fd_);
}

bool ParallelPortLines::Write(PortRegister reg, uint8_t value) {
  unsigned char byte = value;
  switch (reg) {
    case PortRegister::kData:
      return ::ioctl(fd_, PPWDATA, &byte) == 0;
    case PortRegister::kControl:
      return ::ioctl(fd_, PPWCONTROL, &byte) == 0;
    default:
      return false;
  }
}

std::optional<uint8_t> ParallelPortLines::Read(PortRegister reg) {
  unsigned char byte = 0;
  // Stays -1 for kModemControl, which this port lacks, so that register reads as nullopt.
  int result = -1;
  if (reg == PortRegister::kData) result = ::ioctl(fd_, PPRDATA, &byte);
  if (reg == PortRegister::kControl) result = ::ioctl(fd_, PPRCONTROL, &byte);
  if (result != 0) return std::nullopt;
  return byte;
}

}  // namespace platform
