#pragma once
#include <string>

#include "logger/entry/band_session.h"

namespace logger {

/// Shift+F1: a note typed by the operator, appended with the UTC date and
/// time to NOTES.TXT in the contest directory.
void Note(BandSession& s);

}  // namespace logger
