// The tools of the entry screen's layers that belong to the keyer: each says
// so in a box until they are built.
#include "logger/tools/not_available.h"
#include "logger/tools/station_tools.h"

namespace logger {

void TuneTransmitter(BandSession& s) { ShowNotAvailable(s.run.screen, "Tune"); }

}  // namespace logger
