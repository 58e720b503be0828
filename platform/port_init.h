#pragma once
#include <string>

namespace platform {

/// What became of a port initialisation.
enum class PortInitResult {
  kDone,
  kMissing,  ///< no such device: left alone
  kFailed,   ///< there, but not a port of that kind, or it refused
};

/// Brings a serial or parallel port into a defined state before a keyer uses it.
class PortInit {
 public:
  virtual ~PortInit() = default;
  /// A serial tty (/dev/ttyS0): 9600 baud, 8 data bits, no parity, 1 stop
  /// bit, with RTS and DTR cleared (opening raises them, and they key PTT and
  /// the transmitter).
  virtual PortInitResult InitSerialPort(const std::string& device) = 0;
  /// A parallel port through ppdev (/dev/parport0): claimed, the printer's
  /// INIT line pulsed, released.
  virtual PortInitResult ResetParallelPort(const std::string& device) = 0;
};

/// The ports of this machine. A serial device is opened with
/// O_NOCTTY|O_NONBLOCK so that it neither becomes the controlling terminal
/// nor waits for a carrier.
class SystemPortInit : public PortInit {
 public:
  PortInitResult InitSerialPort(const std::string& device) override;
  PortInitResult ResetParallelPort(const std::string& device) override;
};

}  // namespace platform
