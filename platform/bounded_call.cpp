#include "platform/bounded_call.h"

#include <signal.h>
#include <sys/time.h>

#include <cerrno>

namespace platform {
namespace {

// Only there to interrupt the call: without SA_RESTART the kernel returns
// EINTR from the blocked call instead of restarting it.
void Interrupt(int) {}

timeval Milliseconds(int ms) { return {ms / 1000, (ms % 1000) * 1000}; }

}  // namespace

int CallWithin(int timeoutMs, const std::function<int()>& call) {
  struct sigaction wake {};
  wake.sa_handler = Interrupt;
  sigemptyset(&wake.sa_mask);
  wake.sa_flags = 0;
  struct sigaction previousAction {};
  ::sigaction(SIGALRM, &wake, &previousAction);
  itimerval timer{};
  timer.it_value = Milliseconds(timeoutMs > 0 ? timeoutMs : 1);
  timer.it_interval = Milliseconds(50);
  itimerval previousTimer{};
  ::setitimer(ITIMER_REAL, &timer, &previousTimer);

  const int result = call();
  const int savedErrno = errno;

  const itimerval off{};
  ::setitimer(ITIMER_REAL, &off, nullptr);
  ::sigaction(SIGALRM, &previousAction, nullptr);
  ::setitimer(ITIMER_REAL, &previousTimer, nullptr);
  errno = savedErrno;
  return result;
}

}  // namespace platform
