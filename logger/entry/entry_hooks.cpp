#include "logger/entry/entry_hooks.h"

namespace logger {

// Empty until their tools are built; see the header.

void ShowWholeLogHook(LoggerState&) {}
void ChooseEditQsoHook(LoggerState&) {}
void FindInLogHook(LoggerState&, const std::string&) {}
void EditLastQsoHook(LoggerState&) {}

void SendCwMessageHook(LoggerState&, char, int) {}
void KeyerLinkHook(LoggerState&, const std::string&) {}
void StopParallelKeyerHook(LoggerState&) {}
void InstallTabPttHook(LoggerState&) {}
void RemoveTabPttHook(LoggerState&) {}

}  // namespace logger
