#pragma once
#include "logger/entry/band_session.h"

namespace logger {

/// Alt+F3: the names of the ten stored messages and the CW texts of
/// messages 5..10 on one form; Enter keeps them (and writes them to
/// MIRVAK.INI), Esc leaves them as they were.
void EditMessages(BandSession& s, char key);

}  // namespace logger
