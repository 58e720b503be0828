#pragma once

namespace platform {

/// The window-size signal (SIGWINCH) as something a poll() can wait on: the
/// handler writes a byte into a pipe, and the waiting side sees the pipe
/// readable. While at least one object lives, the handler is installed; the
/// last one puts back what was there before.
class ResizeSignal {
 public:
  ResizeSignal();
  ~ResizeSignal();
  ResizeSignal(const ResizeSignal&) = delete;
  ResizeSignal& operator=(const ResizeSignal&) = delete;

  /// The read end of the pipe, for poll(); -1 when no pipe could be made.
  int Fd() const;
  /// Empties the pipe; true when the signal came since the last call.
  bool Take();
};

}  // namespace platform
