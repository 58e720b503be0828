#pragma once
#include <memory>
#include <string>

#include "platform/port_lines.h"

namespace platform {

/// A serial port's modem lines as the keying port: RTS carries PTT and DTR
/// the key. Only the modem control register exists.
class SerialPortLines : public PortLines {
 public:
  /// Opens the tty at path (/dev/ttyS0, /dev/ttyUSB0) so that it never
  /// becomes the controlling terminal and never waits for a carrier, drops
  /// DTR and RTS at once (opening raises them, which would key the
  /// transmitter), keeps other programs from opening it meanwhile, and has
  /// the driver drop the lines again when it is closed, also by a killed
  /// program. nullptr and a reason when the path is no tty with
  /// modem lines.
  static std::unique_ptr<SerialPortLines> Open(const std::string& path, std::string& error);
  ~SerialPortLines() override;
  SerialPortLines(const SerialPortLines&) = delete;
  SerialPortLines& operator=(const SerialPortLines&) = delete;

  bool Write(PortRegister reg, uint8_t value) override;
  std::optional<uint8_t> Read(PortRegister reg) override;

 private:
  explicit SerialPortLines(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace platform
