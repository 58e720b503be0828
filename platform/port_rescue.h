#pragma once

namespace platform {

/// Leaves the transmitter unkeyed however the program ends: on exit() and
/// on the fatal and terminating signals (hang-up, interrupt, quit, terminate,
/// abort, the faults). A port that can key the transmitter is armed here
/// while it is open (through ExitRescue, which then runs the port's off
/// action before the signal takes its course).
class PortRescue {
 public:
  /// Puts a port's lines to rest. Runs inside a signal handler: only
  /// async-signal-safe calls (ioctl, write) on the descriptor.
  using OffAction = void (*)(int fd);

  /// Arms the rescue for the open descriptor fd; false when every place is taken.
  static bool Arm(int fd, OffAction off);
  /// Disarms fd (before it is closed); the handlers go when the last port does.
  static void Disarm(int fd);
};

}  // namespace platform
