#include "logger/entry/entry_hooks.h"

#include "logger/keyer/keyer_link.h"

namespace logger {

// Empty until their tools are built; see the header.

void SendCwMessageHook(BandSession&, char, int) {}
void KeyerLinkHook(BandSession& s, const std::string& payload) { SendKeyerLinkPayload(s, payload); }
void StopParallelKeyerHook(BandSession&) {}
void InstallTabPttHook(BandSession&) {}
void RemoveTabPttHook(BandSession&) {}

}  // namespace logger
