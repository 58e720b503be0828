// The keyer's port and link while they are being built: they key nothing.
#include "logger/keyer/keyer_link.h"
#include "logger/keyer/ptt.h"

namespace logger {

void SendKeyerLinkPayload(BandSession&, const std::string&) {}
void SetPtt(BandSession& s, bool on) { s.run.screen.transmitting = on; }
void SetKey(BandSession&, bool) {}

}  // namespace logger
