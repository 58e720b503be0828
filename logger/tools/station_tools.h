#pragma once
#include <string>

#include "logger/entry/band_session.h"
#include "logger/tools/print_menu.h"
#include "logger/tools/send_bearing.h"

namespace logger {

/// Alt+F3: the stored messages of key.
void EditMessages(BandSession& s, char key);
/// Alt+T, Alt+F8: keys the transmitter for tuning.
void TuneTransmitter(BandSession& s);

}  // namespace logger
