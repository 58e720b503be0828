#pragma once
#include <string>

#include "logger/entry/band_session.h"
#include "logger/tools/print_menu.h"
#include "logger/tools/send_bearing.h"
#include "logger/tools/tune_transmitter.h"

namespace logger {

/// Alt+F3: the stored messages of key.
void EditMessages(BandSession& s, char key);

}  // namespace logger
