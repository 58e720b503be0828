#include "platform/exit_rescue.h"

#include <signal.h>

#include <cerrno>
#include <cstdlib>
#include <iterator>

namespace platform {
namespace {

constexpr int kSignals[] = {SIGHUP,  SIGINT, SIGQUIT, SIGTERM, SIGABRT,
                            SIGSEGV, SIGBUS, SIGFPE,  SIGILL};

// A signal handler can reach nothing but static storage, so the actions live
// here: the one process-wide table of its kind.
struct RescueTable {
  static inline ExitRescue::Action volatile actions[4] = {};
  static inline bool atExitRegistered = false;
  static inline bool installed = false;
  static inline struct sigaction previous[std::size(kSignals)] = {};

  static void RunAll() {
    for (size_t i = std::size(actions); i-- > 0;) {
      const ExitRescue::Action action = actions[i];
      if (action != nullptr) action();
    }
  }

  static void OnSignal(int sig, siginfo_t* info, void*) {
    const int savedErrno = errno;
    RunAll();
    // Hand the signal on: a real fault repeats at the same instruction once
    // we return; a sent signal is raised again and arrives when we return.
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
      std::atexit(RunAll);
      atExitRegistered = true;
    }
    if (installed) return;
    installed = true;
    struct sigaction sa {};
    sa.sa_sigaction = OnSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_SIGINFO;
    for (size_t i = 0; i < std::size(kSignals); ++i) {
      ::sigaction(kSignals[i], nullptr, &previous[i]);
      if (previous[i].sa_handler == SIG_IGN) continue;  // nohup and friends stay as they are
      ::sigaction(kSignals[i], &sa, nullptr);
    }
  }

  static void Uninstall() {
    if (!installed) return;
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

bool ExitRescue::Add(Action action) {
  for (const Action present : RescueTable::actions) {
    if (present == action) return true;
  }
  for (Action volatile& slot : RescueTable::actions) {
    if (slot == nullptr) {
      slot = action;
      RescueTable::Install();
      return true;
    }
  }
  return false;
}

void ExitRescue::Remove(Action action) {
  bool any = false;
  for (Action volatile& slot : RescueTable::actions) {
    if (slot == action) slot = nullptr;
    any = any || slot != nullptr;
  }
  if (!any) RescueTable::Uninstall();
}

}  // namespace platform
