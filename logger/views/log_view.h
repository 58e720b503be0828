#pragma once
#include "logger/entry/logger_state.h"

namespace logger {

/// Fills the log window with a view and names the next view on the F5 key.
void ShowLogView(LoggerState& s, LogViewKind view);

/// F5: moves LogView on to the next view and shows it.
void NextLogView(LoggerState& s);

}  // namespace logger
