/*
 * Thin forwarders from the entry loop to the keyer modules, so entry code reaches the CW keyer,
 * keyer link, parallel keyer and Tab PTT through one header.
 */
#include "logger/entry/entry_hooks.h"

#include "logger/keyer/cw_message.h"
#include "logger/keyer/keyer_link.h"
#include "logger/keyer/parallel_keyer.h"
#include "logger/keyer/tab_ptt.h"

namespace logger {

void SendCwMessageHook(BandSession& s, char key, int qsoNumber) {
  SendCwMessage(s, key, qsoNumber);
}
void KeyerLinkHook(BandSession& s, const std::string& payload) { SendKeyerLinkPayload(s, payload); }
void StopParallelKeyerHook(BandSession& s) { StopParallelKeyer(s); }
void InstallTabPttHook(BandSession& s) { InstallTabPtt(s); }
void RemoveTabPttHook(BandSession& s) { RemoveTabPtt(s); }

}  // namespace logger
