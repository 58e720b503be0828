#pragma once
#include <string>

#include "logger/entry/band_session.h"
#include "logger/tools/tune_transmitter.h"

namespace logger {

/// Shift+F5: the print menu.
void PrintMenu(BandSession& s);
/// Alt+F3: the stored messages of key.
void EditMessages(BandSession& s, char key);
/// Alt+A, Alt+B, Alt+1..Alt+=: turns the antenna (rotator) to a bearing.
void SendBearing(BandSession& s, int mode, int direction, double bearing);

}  // namespace logger
