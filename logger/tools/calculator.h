#pragma once
#include <string>

#include "logger/entry/band_session.h"

namespace logger {

/// Alt+F9: distance and bearing between two locators, or from the own one.
void Calculator(BandSession& s);

}  // namespace logger
