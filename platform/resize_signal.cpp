#include "platform/resize_signal.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

namespace platform {
namespace {

// A signal handler reaches nothing but process-wide state, and there is one
// SIGWINCH per process: so one pipe, shared by every ResizeSignal.
struct ResizePipe {
  static inline int fds[2] = {-1, -1};
  static inline int users = 0;
  static inline struct sigaction previous {};

  static void OnSignal(int) {
    const int savedErrno = errno;
    const char byte = 1;
    (void)!::write(fds[1], &byte, 1);  // a full pipe already says "resized"
    errno = savedErrno;
  }
};

}  // namespace

ResizeSignal::ResizeSignal() {
  if (ResizePipe::users++ > 0) return;
  if (::pipe2(ResizePipe::fds, O_CLOEXEC | O_NONBLOCK) != 0) {
    ResizePipe::fds[0] = ResizePipe::fds[1] = -1;
    return;
  }
  struct sigaction sa {};
  sa.sa_handler = ResizePipe::OnSignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  ::sigaction(SIGWINCH, &sa, &ResizePipe::previous);
}

ResizeSignal::~ResizeSignal() {
  if (--ResizePipe::users > 0) return;
  if (ResizePipe::fds[0] < 0) return;
  ::sigaction(SIGWINCH, &ResizePipe::previous, nullptr);
  ::close(ResizePipe::fds[0]);
  ::close(ResizePipe::fds[1]);
  ResizePipe::fds[0] = ResizePipe::fds[1] = -1;
}

int ResizeSignal::Fd() const { return ResizePipe::fds[0]; }

bool ResizeSignal::Take() {
  if (ResizePipe::fds[0] < 0) return false;
  bool came = false;
  char buffer[64];
  for (;;) {
    const ssize_t n = ::read(ResizePipe::fds[0], buffer, sizeof buffer);
    if (n > 0) {
      came = true;
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    return came;
  }
}

}  // namespace platform
