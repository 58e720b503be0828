#pragma once

namespace platform {

/// Runs actions that put the terminal and the keying ports right however the
/// program ends: at exit(), and on the signals that end it (hang-up,
/// interrupt, quit, terminate, abort, the faults), after which the signal is
/// handed on to whatever handled it before (a sanitizer's report, or the
/// default action). The handlers are in place while an action is.
class ExitRescue {
 public:
  /// Runs inside a signal handler: only async-signal-safe calls.
  using Action = void (*)();

  /// Adds action (once, however often it is added); false when every place
  /// is taken. Actions added later run first.
  static bool Add(Action action);
  /// Removes action; the handlers go with the last one.
  static void Remove(Action action);
};

}  // namespace platform
