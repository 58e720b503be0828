// The keyer's port while it is being built: it keys nothing.
#include "logger/keyer/ptt.h"

namespace logger {

void SetPtt(BandSession& s, bool on) { s.run.screen.transmitting = on; }
void SetKey(BandSession&, bool) {}

}  // namespace logger
