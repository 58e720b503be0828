#pragma once
#include "logger/entry/band_session.h"

namespace logger {

/// The highest number of QSO slots in use before the loop must end.
inline constexpr int kQsoCountLimit = 2000;

/// The keyer speed bounds and step, in letters per minute.
inline constexpr int kMinKeyerSpeed = 20;
inline constexpr int kMaxKeyerSpeed = 200;
inline constexpr int kKeyerSpeedStep = 5;

/// The loop that runs while one band is logged: the entry screen, the input
/// line, the function keys, storing each complete QSO. Ends when EntryExit
/// becomes non-zero or a capacity limit of the log is reached; the log is
/// saved when it has unsaved changes.
void RunEntryLoop(BandSession& s);

/// The loop's capacity test: the log or one of its multiplier lists is full.
bool AtCapacityLimit(const BandSession& s);

}  // namespace logger
