#pragma once
#include <string>

#include "logger/entry/band_session.h"

namespace logger {

/// Shift+F3: the operator of the next QSOs, chosen from the log's operators
/// or typed; sets CurrentOperator.
void ChangeUser(BandSession& s);

}  // namespace logger
