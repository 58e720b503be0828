/*
 * Carries out one rotator exchange over TCP: parse the address numerically, connect without
 * blocking, send the command and a newline, then read until enough newlines have come, the peer
 * closes, or the deadline passes. One deadline is set at the start, and every wait goes through
 * WaitFor with what is left of it. Socket closes the descriptor on every return.
 */
#include "platform/tcp_rotator.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "platform/socket_address.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

/// Closes the socket on every way out.
struct Socket {
  int fd = -1;
  ~Socket() {
    if (fd >= 0) close(fd);
  }
};

/// Milliseconds left until deadline, at least 0.
int Left(Clock::time_point deadline) {
  // Clamped at 0 because a negative poll timeout would wait forever. Example: 250 ms before the
  // deadline this gives 250; past it, 0 makes poll return at once.
  const auto left =
      std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

/// Waits for events on fd until deadline; false when the time ran out or the wait failed.
bool WaitFor(int fd, short events, Clock::time_point deadline) {
  for (;;) {
    pollfd p{fd, events, 0};
    // After an EINTR the loop polls again with the recomputed remainder, not the full limit.
    const int n = poll(&p, 1, Left(deadline));
    if (n > 0) return true;
    // errno is read only when poll returned -1, because n==0 short-circuits.
    if (n == 0 || errno != EINTR) return false;
  }
}

RotatorReply Failure(std::string text) { return {false, std::move(text)}; }

}  // namespace

RotatorReply TcpRotator::Exchange(std::string_view addressText, std::string_view command,
                                  int answerLines, int timeoutMs) {
  // The deadline is taken before parsing, so every step below spends the same timeoutMs.
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  const std::optional<HostPort> hp = ParseHostPort(addressText);
  if (!hp) return Failure("bad address");
  sockaddr_storage address{};
  socklen_t length = 0;
  if (!NumericSocketAddress(hp->host, static_cast<uint16_t>(hp->port), address, length))
    return Failure("bad address");

  Socket s;
  // SOCK_NONBLOCK makes connect return EINPROGRESS instead of blocking past the limit.
  s.fd = socket(address.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (s.fd < 0) return Failure("no socket");
  if (connect(s.fd, reinterpret_cast<sockaddr*>(&address), length) != 0) {
    // A connect that succeeds at once, which loopback can do, skips the wait.
    if (errno != EINPROGRESS) return Failure("not answering");
    if (!WaitFor(s.fd, POLLOUT, deadline)) return Failure("not answering");
    int error = 0;
    socklen_t size = sizeof error;
    // Once the socket is writable, SO_ERROR holds the connect result. A refused port gives a
    // nonzero error here and is reported as not answering.
    if (getsockopt(s.fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0) {
      return Failure("not answering");
    }
  }

  std::string out(command);
  out += '\n';
  size_t sent = 0;
  while (sent < out.size()) {
    if (!WaitFor(s.fd, POLLOUT, deadline)) return Failure("not answering");
    // MSG_NOSIGNAL turns a closed peer into an EPIPE error instead of a SIGPIPE to the process.
    const ssize_t n = send(s.fd, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
    if (n < 0) {
      if (errno == EINTR || errno == EAGAIN) continue;
      return Failure("connection lost");
    }
    sent += static_cast<size_t>(n);
  }

  std::string answer;
  int lines = 0;
  // With answerLines of 0 or less nothing is read, the answer stays empty, and the result is "not
  // answering".
  while (lines < answerLines) {
    if (!WaitFor(s.fd, POLLIN, deadline)) return Failure("not answering");
    char buffer[256];
    const ssize_t n = recv(s.fd, buffer, sizeof buffer, 0);
    if (n < 0) {
      if (errno == EINTR || errno == EAGAIN) continue;
      return Failure("connection lost");
    }
    if (n == 0) break;  // the daemon closed: what came is the answer
    for (ssize_t i = 0; i < n; ++i) {
      // Newlines are counted chunk by chunk. For "p", the two lines of azimuth and elevation end
      // the loop at 2.
      if (buffer[i] == '\n') ++lines;
    }
    answer.append(buffer, static_cast<size_t>(n));
    // Keep a confused peer from filling memory.
    if (answer.size() > 4096) return Failure("bad answer");
  }
  // A peer that closes without sending anything counts as silent.
  if (answer.empty()) return Failure("not answering");
  return {true, answer};
}

}  // namespace platform
