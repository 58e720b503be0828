#pragma once
#include <memory>
#include <string>

#include "platform/port_lines.h"

namespace platform::fake {

/// A keying port whose registers are bytes of a file (at the register's
/// number as offset), so that another process can see the line states. It
/// is armed in the port rescue like a real port: the rescue writes 0 into
/// every register. For tests of what happens when the program is killed.
class FilePortLines : public PortLines {
 public:
  /// nullptr when the file cannot be made.
  static std::unique_ptr<FilePortLines> Open(const std::string& path);
  ~FilePortLines() override;
  FilePortLines(const FilePortLines&) = delete;
  FilePortLines& operator=(const FilePortLines&) = delete;

  bool Write(PortRegister reg, uint8_t value) override;
  std::optional<uint8_t> Read(PortRegister reg) override;

  /// The register bytes in the file at path (data, control, modem control);
  /// nullopt when it cannot be read.
  static std::optional<uint8_t> ReadFrom(const std::string& path, PortRegister reg);

 private:
  explicit FilePortLines(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace platform::fake
