/*
 * Keeps the terminal's key modes for the process: Open picks the descriptors, the constructor
 * saves the starting modes, and EnterRaw and LeaveRaw switch the input flags and write the enter
 * and leave strings. While raw, the session is the one TtySessionRescue points at, and
 * RestoreActive, registered with ExitRescue, calls RestoreForExit. Every change to raw_, the leave
 * strings or the emergency text rebuilds rescue_, so RestoreForExit only writes bytes that are
 * already prepared and then puts the modes back.
 */
#include "platform/tty_session.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/exit_rescue.h"

namespace platform {

// The one session that a signal handler or exit() must put right. A signal
// handler can reach nothing else, so this is the single process-wide pointer.
struct TtySessionRescue {
  // volatile so that a handler reads the pointer the main flow stored last; a later Install
  // replaces an earlier session.
  static inline TtySession* volatile active = nullptr;

  static void RestoreActive() {
    TtySession* session = active;
    if (session != nullptr) session->RestoreForExit();
  }

  static void Install(TtySession* session) {
    active = session;
    ExitRescue::Add(RestoreActive);
  }

  static void Remove(TtySession* session) {
    // A session that was replaced by a later Install leaves that later one registered.
    if (active != session) return;
    ExitRescue::Remove(RestoreActive);
    active = nullptr;
  }
};

std::unique_ptr<TtySession> TtySession::Open(std::string& error) {
  // Only a side that is not a terminal falls back to /dev/tty, which then serves every such side
  // and is closed by the destructor.
  int in = ::isatty(STDIN_FILENO) ? STDIN_FILENO : -1;
  int out = ::isatty(STDOUT_FILENO) ? STDOUT_FILENO : -1;
  int owned = -1;
  if (in < 0 || out < 0) {
    owned = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (owned < 0) {
      error = std::string("no terminal: ") + std::strerror(errno);
      return nullptr;
    }
    if (in < 0) in = owned;
    if (out < 0) out = owned;
  }
  auto session = std::make_unique<TtySession>(in, out);
  session->ownedFd_ = owned;
  return session;
}

TtySession::TtySession(int inFd, int outFd)
    : inFd_(inFd), outFd_(outFd), original_(std::make_unique<termios>()) {
  // When this fails, LeaveRaw and RestoreForExit skip putting the modes back.
  haveOriginal_ = ::tcgetattr(inFd_, original_.get()) == 0;
}

TtySession::~TtySession() {
  LeaveRaw();
  TtySessionRescue::Remove(this);
  if (ownedFd_ >= 0) ::close(ownedFd_);
}

bool TtySession::EnterRaw() {
  termios mode{};
  if (::tcgetattr(inFd_, &mode) != 0) return false;
  mode.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IGNCR | IXON | IXOFF | ISTRIP | BRKINT |
                                         INPCK | PARMRK);
  mode.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ECHONL | ISIG | IEXTEN);
  mode.c_cflag |= CS8;
  mode.c_cc[VMIN] = 1;
  mode.c_cc[VTIME] = 0;
  if (::tcsetattr(inFd_, TCSANOW, &mode) != 0) return false;
  // A repeated EnterRaw applies the modes again but installs and writes enter_ only once;
  // installing and rebuilding before the write means a signal during it already finds the leave
  // strings in rescue_.
  if (!raw_) {
    raw_ = true;
    TtySessionRescue::Install(this);
    RebuildRescueText();
    Write(enter_);
  }
  return true;
}

void TtySession::LeaveRaw() {
  if (raw_) {
    raw_ = false;
    Write(leave_);
    RebuildRescueText();
  }
  if (haveOriginal_) ::tcsetattr(inFd_, TCSANOW, original_.get());
}

void TtySession::AddModeStrings(std::string enter, std::string leave) {
  if (raw_) Write(enter);
  // Enter strings append and leave strings prepend: <a>,</a> then <b>,</b> give <a><b> and
  // </b></a>.
  enter_ += enter;
  leave_.insert(0, leave);
  RebuildRescueText();
}

void TtySession::SetEmergencyText(std::string_view text) {
  emergency_ = text;
  RebuildRescueText();
}

void TtySession::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(outFd_, bytes.data(), bytes.size());
    // Any other error, or a write of zero bytes, drops the rest without a report.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
}

void TtySession::RebuildRescueText() {
  rescueLength_ = 0;  // a signal now writes nothing rather than half a text
  std::string text = raw_ ? leave_ + emergency_ : emergency_;
  // Text beyond the 512 bytes of rescue_ is cut off.
  size_t n = std::min(text.size(), sizeof(rescue_));
  std::memcpy(rescue_, text.data(), n);
  rescueLength_ = n;
}

void TtySession::RestoreForExit() {
  size_t done = 0;
  size_t length = rescueLength_;
  while (done < length) {
    // Unlike Write, an interrupted write ends this loop.
    ssize_t n = ::write(outFd_, rescue_ + done, length - done);
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  // A second call writes nothing but still puts the modes back.
  rescueLength_ = 0;
  if (haveOriginal_) ::tcsetattr(inFd_, TCSANOW, original_.get());
}

}  // namespace platform
