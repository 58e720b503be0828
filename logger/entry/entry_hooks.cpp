#include "logger/entry/entry_hooks.h"

namespace logger {

// Empty until their tools are built; see the header.

void SendCwMessageHook(BandSession&, char, int) {}
void KeyerLinkHook(BandSession&, const std::string&) {}
void StopParallelKeyerHook(BandSession&) {}
void InstallTabPttHook(BandSession&) {}
void RemoveTabPttHook(BandSession&) {}

}  // namespace logger
