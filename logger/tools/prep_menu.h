#pragma once
#include <string>

#include "logger/entry/band_session.h"

namespace logger {

/// Alt+F2: the test defaults of this band, before its first QSO only.
void PrepMenu(BandSession& s);

}  // namespace logger
