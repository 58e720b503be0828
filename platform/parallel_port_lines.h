#pragma once
#include <memory>
#include <string>

#include "platform/port_lines.h"

namespace platform {

/// A parallel port through the kernel's ppdev driver (/dev/parport0): the
/// bytes go unchanged to its data and control registers, as the PC port I/O
/// wrote them.
class ParallelPortLines : public PortLines {
 public:
  /// How PTT is switched off when the program ends without doing it: with
  /// fixed control values (control 0x0A, then data 0), or by a read-modify-
  /// write of the control register that keeps its other bits.
  enum class OffStyle { kFixed, kReadModifyWrite };

  /// Opens and claims the port; nullptr and a reason when path is no
  /// parallel port or another program holds it.
  static std::unique_ptr<ParallelPortLines> Open(const std::string& path, OffStyle off,
                                                 std::string& error);
  ~ParallelPortLines() override;
  ParallelPortLines(const ParallelPortLines&) = delete;
  ParallelPortLines& operator=(const ParallelPortLines&) = delete;

  bool Write(PortRegister reg, uint8_t value) override;
  std::optional<uint8_t> Read(PortRegister reg) override;

 private:
  ParallelPortLines(int fd, OffStyle off) : fd_(fd), off_(off) {}
  int fd_;
  OffStyle off_;
};

}  // namespace platform
