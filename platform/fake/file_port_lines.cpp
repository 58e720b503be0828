/*
 * Backs a keying port with a file in which each register is one byte at the offset of its number,
 * reached with pwrite and pread so no file position is shared between calls. Open zeroes the
 * registers and hands the port rescue the same zeroing routine; the destructor zeroes them again
 * and disarms before closing.
 */
#include "platform/fake/file_port_lines.h"

#include <fcntl.h>
#include <unistd.h>

#include "platform/port_rescue.h"

namespace platform::fake {
namespace {

constexpr int kRegisterBytes = 5;  // offsets 0 (data) .. 4 (modem control)

void AllZero(int fd) {
  static const char zeros[kRegisterBytes] = {};
  ::pwrite(fd, zeros, sizeof zeros, 0);
}

}  // namespace

std::unique_ptr<FilePortLines> FilePortLines::Open(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return nullptr;
  AllZero(fd);
  PortRescue::Arm(fd, AllZero);
  return std::unique_ptr<FilePortLines>(new FilePortLines(fd));
}

FilePortLines::~FilePortLines() {
  AllZero(fd_);
  PortRescue::Disarm(fd_);
  ::close(fd_);
}

bool FilePortLines::Write(PortRegister reg, uint8_t value) {
  const char byte = static_cast<char>(value);
  return ::pwrite(fd_, &byte, 1, static_cast<off_t>(reg)) == 1;
}

std::optional<uint8_t> FilePortLines::Read(PortRegister reg) {
  char byte = 0;
  if (::pread(fd_, &byte, 1, static_cast<off_t>(reg)) != 1) return std::nullopt;
  return static_cast<uint8_t>(byte);
}

std::optional<uint8_t> FilePortLines::ReadFrom(const std::string& path, PortRegister reg) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  char byte = 0;
  // The descriptor is closed before the result is checked, so a short read leaves nothing open.
  const bool ok = ::pread(fd, &byte, 1, static_cast<off_t>(reg)) == 1;
  ::close(fd);
  if (!ok) return std::nullopt;
  return static_cast<uint8_t>(byte);
}

}  // namespace platform::fake
