#include "platform/tty_session.h"

#include <fcntl.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace platform {

// The one session that a signal handler or exit() must put right. A signal
// handler can reach nothing else, so this is the single process-wide pointer.
struct TtySessionRescue {
  static inline TtySession* active = nullptr;
  static inline bool atExitRegistered = false;
  static constexpr int kSignals[] = {SIGHUP,  SIGINT, SIGQUIT, SIGTERM, SIGABRT,
                                     SIGSEGV, SIGBUS, SIGFPE,  SIGILL};
  static inline struct sigaction previous[sizeof(kSignals) / sizeof(kSignals[0])] = {};

  static void OnExit() {
    if (active != nullptr) active->RestoreForExit();
  }

  static void OnSignal(int sig, siginfo_t* info, void*) {
    int savedErrno = errno;
    if (active != nullptr) active->RestoreForExit();
    // Hand the signal to whoever had it before (the default action, or a
    // sanitizer's report). A real fault repeats at the same instruction once
    // we return; a sent signal is sent again and delivered when we return.
    for (size_t i = 0; i < std::size(kSignals); ++i) {
      if (kSignals[i] == sig) ::sigaction(sig, &previous[i], nullptr);
    }
    const bool fault = (sig == SIGSEGV || sig == SIGBUS || sig == SIGFPE || sig == SIGILL) &&
                       info != nullptr && info->si_code > 0;
    if (!fault) ::raise(sig);
    errno = savedErrno;
  }

  static void Install(TtySession* session) {
    active = session;
    if (!atExitRegistered) {
      std::atexit(OnExit);
      atExitRegistered = true;
    }
    struct sigaction sa {};
    sa.sa_sigaction = OnSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_SIGINFO;
    for (size_t i = 0; i < std::size(kSignals); ++i) {
      struct sigaction old {};
      ::sigaction(kSignals[i], nullptr, &old);
      if (old.sa_handler == SIG_IGN) continue;  // nohup and friends stay as they are
      if ((old.sa_flags & SA_SIGINFO) != 0 && old.sa_sigaction == OnSignal) continue;
      ::sigaction(kSignals[i], &sa, &previous[i]);
    }
  }

  static void Remove(TtySession* session) {
    if (active != session) return;
    for (size_t i = 0; i < std::size(kSignals); ++i) {
      struct sigaction now {};
      ::sigaction(kSignals[i], nullptr, &now);
      if ((now.sa_flags & SA_SIGINFO) != 0 && now.sa_sigaction == OnSignal)
        ::sigaction(kSignals[i], &previous[i], nullptr);
    }
    active = nullptr;
  }
};

std::unique_ptr<TtySession> TtySession::Open(std::string& error) {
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
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
}

void TtySession::RebuildRescueText() {
  rescueLength_ = 0;  // a signal now writes nothing rather than half a text
  std::string text = raw_ ? leave_ + emergency_ : emergency_;
  size_t n = std::min(text.size(), sizeof(rescue_));
  std::memcpy(rescue_, text.data(), n);
  rescueLength_ = n;
}

void TtySession::RestoreForExit() {
  size_t done = 0;
  size_t length = rescueLength_;
  while (done < length) {
    ssize_t n = ::write(outFd_, rescue_ + done, length - done);
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  rescueLength_ = 0;
  if (haveOriginal_) ::tcsetattr(inFd_, TCSANOW, original_.get());
}

}  // namespace platform
