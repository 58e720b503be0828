// The keyer's link while it is being built: it hands nothing over.
#include "logger/keyer/keyer_link.h"

namespace logger {

void SendKeyerLinkPayload(BandSession&, const std::string&) {}

}  // namespace logger
