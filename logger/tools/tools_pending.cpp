// The tools of the entry screen's layers that belong to the keyer, the
// rotator and the printer: each says so in a box until they are built.
#include "logger/tools/not_available.h"
#include "logger/tools/station_tools.h"

namespace logger {

void PrintMenu(BandSession& s) { ShowNotAvailable(s.run.screen, "Print"); }
void SendBearing(BandSession& s, int, int, double) { ShowNotAvailable(s.run.screen, "Rotator"); }

}  // namespace logger
