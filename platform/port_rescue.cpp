#include "platform/port_rescue.h"

#include <signal.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <iterator>

namespace platform {
namespace {

// A signal handler can reach nothing but static storage, so the armed ports
// live here: the one process-wide table of this kind, as for the terminal.
struct Armed {
  volatile sig_atomic_t fd = -1;
  PortRescue::OffAction off = nullptr;
};

constexpr int kSignals[] = {SIGHUP,  SIGINT, SIGQUIT, SIGTERM, SIGABRT,
                            SIGSEGV, SIGBUS, SIGFPE,  SIGILL};

struct RescueTable {
  static inline Armed ports[4];
  static inline bool atExitRegistered = false;
  static inline bool installed = false;
  static inline struct sigaction previous[std::size(kSignals)] = {};

  static void AllOff() {
    for (Armed& p : ports) {
      const int fd = p.fd;
      if (fd >= 0 && p.off != nullptr) p.off(fd);
    }
  }

  static void OnExit() { AllOff(); }

  static void OnSignal(int sig, siginfo_t* info, void*) {
    const int savedErrno = errno;
    AllOff();
    // Hand the signal on, as the terminal's rescue does: a real fault repeats
    // when we return; a sent signal is raised again and arrives on return.
    for (size_t i = 0; i < std::size(kSignals); ++i) {
      if (kSignals[i] == sig) ::sigaction(sig, &previous[i], nullptr);
    }
    const bool fault = (sig == SIGSEGV || sig == SIGBUS || sig == SIGFPE || sig == SIGILL) &&
                       info != nullptr && info->si_code > 0;
    if (!fault) ::raise(sig);
    errno = savedErrno;
  }

  static void Install() {
    if (!atExitRegistered) {
      std::atexit(OnExit);
      atExitRegistered = true;
    }
    if (installed) return;
    installed = true;
    struct sigaction sa {};
    sa.sa_sigaction = OnSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_SIGINFO;
    for (size_t i = 0; i < std::size(kSignals); ++i) {
      struct sigaction old {};
      ::sigaction(kSignals[i], nullptr, &old);
      previous[i] = old;
      if (old.sa_handler == SIG_IGN) continue;  // nohup and friends stay as they are
      ::sigaction(kSignals[i], &sa, nullptr);
    }
  }

  static void Remove() {
    if (!installed) return;
    for (const Armed& p : ports) {
      if (p.fd >= 0) return;
    }
    installed = false;
    for (size_t i = 0; i < std::size(kSignals); ++i) {
      struct sigaction now {};
      ::sigaction(kSignals[i], nullptr, &now);
      if ((now.sa_flags & SA_SIGINFO) != 0 && now.sa_sigaction == OnSignal)
        ::sigaction(kSignals[i], &previous[i], nullptr);
    }
  }
};

}  // namespace

bool PortRescue::Arm(int fd, OffAction off) {
  for (Armed& p : RescueTable::ports) {
    if (p.fd < 0) {
      // The action first: a signal between the two stores sees no descriptor yet.
      p.off = off;
      p.fd = fd;
      RescueTable::Install();
      return true;
    }
  }
  return false;
}

void PortRescue::Disarm(int fd) {
  for (Armed& p : RescueTable::ports) {
    if (p.fd == fd) p.fd = -1;
  }
  RescueTable::Remove();
}

}  // namespace platform
