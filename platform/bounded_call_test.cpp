#include "platform/bounded_call.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

namespace platform {
namespace {

TEST(CallWithin, ABlockedCallIsInterruptedAndAQuickOneIsNot) {
  int pipeEnds[2];
  ASSERT_EQ(::pipe(pipeEnds), 0);
  char byte = 0;

  // Nothing to read: read() would wait for ever.
  const auto start = std::chrono::steady_clock::now();
  const int blocked =
      CallWithin(100, [&] { return static_cast<int>(::read(pipeEnds[0], &byte, 1)); });
  const int blockedErrno = errno;
  const auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(blocked, -1);
  EXPECT_EQ(blockedErrno, EINTR);
  EXPECT_GE(waited, std::chrono::milliseconds(90));

  // A byte waiting: read() returns it, untouched by the timer.
  ASSERT_EQ(::write(pipeEnds[1], "x", 1), 1);
  EXPECT_EQ(CallWithin(100, [&] { return static_cast<int>(::read(pipeEnds[0], &byte, 1)); }), 1);
  EXPECT_EQ(byte, 'x');

  // Afterwards the timer is off and the old handler back.
  struct sigaction now {};
  ::sigaction(SIGALRM, nullptr, &now);
  EXPECT_EQ(now.sa_handler, SIG_DFL);
  itimerval timer{};
  ::getitimer(ITIMER_REAL, &timer);
  EXPECT_EQ(timer.it_value.tv_sec, 0);
  EXPECT_EQ(timer.it_value.tv_usec, 0);
  ::close(pipeEnds[0]);
  ::close(pipeEnds[1]);
}

}  // namespace
}  // namespace platform
