#include "platform/posix_keyer_link.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>

#include "platform/cwdaemon_requests.h"
#include "platform/socket_address.h"

namespace platform {

namespace {

// One write of all bytes, without letting a FIFO whose reader went away kill
// the program: SIGPIPE is blocked for the write and a pending one taken off
// again. Gives 0 or the errno of the failure.
int WriteOnceNoSigpipe(int fd, std::string_view bytes) {
  sigset_t pipeSet, old, pending;
  sigemptyset(&pipeSet);
  sigaddset(&pipeSet, SIGPIPE);
  sigpending(&pending);
  const bool wasPending = sigismember(&pending, SIGPIPE) == 1;
  pthread_sigmask(SIG_BLOCK, &pipeSet, &old);
  ssize_t n = 0;
  do {
    n = ::write(fd, bytes.data(), bytes.size());
  } while (n < 0 && errno == EINTR);
  int error = 0;
  if (n < 0) {
    error = errno;
  } else if (static_cast<size_t>(n) != bytes.size()) {
    error = EIO;  // a short write: the line is not whole
  }
  if (!wasPending) {
    const timespec zero{0, 0};
    while (sigtimedwait(&pipeSet, nullptr, &zero) == SIGPIPE) {
    }
  }
  pthread_sigmask(SIG_SETMASK, &old, nullptr);
  return error;
}

// The error a datagram sent earlier left on the socket (ECONNREFUSED when a
// "port unreachable" came back), cleared by the asking.
int TakeSocketError(int fd) {
  int error = 0;
  socklen_t size = sizeof error;
  if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0) return 0;
  return error;
}

}  // namespace

PosixKeyerLink::~PosixKeyerLink() {
  if (pttOn_) Send(targetText_, "8");
  Close();
}

void PosixKeyerLink::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

KeyerLinkResult PosixKeyerLink::Send(std::string_view target, std::string_view payload) {
  if (payload == "4") pttOn_ = true;
  if (payload == "8") pttOn_ = false;
  if (target != targetText_) {
    Close();
    targetText_ = target;
    target_ = ParseLinkTarget(target);
  }
  switch (target_.kind) {
    case LinkTarget::Kind::kNone:
      return KeyerLinkResult::kNoTarget;
    case LinkTarget::Kind::kInvalid:
      return KeyerLinkResult::kBadTarget;
    case LinkTarget::Kind::kUdp:
      return SendDatagram(WrappedKeyerPayload(payload));
    case LinkTarget::Kind::kCwdaemon: {
      KeyerLinkResult result = KeyerLinkResult::kSent;
      for (const std::string& request : CwdaemonRequests(payload)) {
        const KeyerLinkResult one = SendDatagram(request);
        if (result == KeyerLinkResult::kSent) result = one;
      }
      return result;
    }
    case LinkTarget::Kind::kFile:
      return WriteLine(WrappedKeyerPayload(payload) + "\n");
  }
  return KeyerLinkResult::kBadTarget;
}

KeyerLinkResult PosixKeyerLink::OpenSocket() {
  sockaddr_storage address{};
  socklen_t size = 0;
  if (!NumericSocketAddress(target_.address, target_.port, address, size)) {
    return KeyerLinkResult::kBadTarget;
  }
  const int fd = ::socket(address.ss_family, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return KeyerLinkResult::kFailed;
  // Connected, so that a "port unreachable" comes back to this socket.
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), size) != 0) {
    ::close(fd);
    return KeyerLinkResult::kFailed;
  }
  fd_ = fd;
  return KeyerLinkResult::kSent;
}

KeyerLinkResult PosixKeyerLink::SendDatagram(std::string_view bytes) {
  if (fd_ < 0) {
    const KeyerLinkResult opened = OpenSocket();
    if (opened != KeyerLinkResult::kSent) return opened;
  }
  bool refused = TakeSocketError(fd_) == ECONNREFUSED;
  ssize_t n = ::send(fd_, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
  if (n < 0 && errno == ECONNREFUSED) {
    // The refusal of an earlier datagram came back first: this one is not out yet.
    refused = true;
    n = ::send(fd_, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
  }
  if (n < 0) return errno == ECONNREFUSED ? KeyerLinkResult::kRefused : KeyerLinkResult::kFailed;
  if (TakeSocketError(fd_) == ECONNREFUSED) refused = true;
  return refused ? KeyerLinkResult::kRefused : KeyerLinkResult::kSent;
}

KeyerLinkResult PosixKeyerLink::WriteLine(std::string_view line) {
  if (fd_ < 0) {
    // Never created: a missing path is reported, not made into a plain file
    // where a keyer program may be about to make its FIFO.
    fd_ = ::open(target_.path.c_str(), O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd_ < 0) {
      if (errno == ENOENT) return KeyerLinkResult::kMissing;
      if (errno == ENXIO) return KeyerLinkResult::kNoReader;
      return KeyerLinkResult::kFailed;
    }
  }
  const int error = WriteOnceNoSigpipe(fd_, line);
  if (error == 0) return KeyerLinkResult::kSent;
  if (error == EAGAIN || error == EWOULDBLOCK) return KeyerLinkResult::kFailed;  // a full FIFO
  Close();
  return error == EPIPE ? KeyerLinkResult::kNoReader : KeyerLinkResult::kFailed;
}

}  // namespace platform
