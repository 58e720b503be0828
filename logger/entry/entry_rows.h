#pragma once
#include <cstddef>

#include "logger/entry/band_session.h"

namespace logger {

/// Screen rows of the entry area, in the main window (rows 2..24).
inline constexpr int kHeadingRow = 19;       ///< the column heading with the multiplier marks
inline constexpr int kCurrentRow = 20;       ///< the QSO being typed
inline constexpr int kPreviousRow = 21;      ///< the values the last word replaced
inline constexpr int kEntryRow = 22;         ///< ">" and the input line
inline constexpr int kFirstLineColumn = 20;  ///< screen column of the line's first character
inline constexpr int kLastLineColumn = 59;
inline constexpr size_t kEntryLineWidth = 40;

/// Empties the current QSO (slot QsoCount) and starts it anew.
void ClearEntry(BandSession& s);

/// Gives the current QSO the UTC date and time of the clock.
void StampTime(BandSession& s);

/// StampTime for a QSO that has no time yet and whose date and time the
/// operator has not typed: a typed value is never replaced by the clock.
void StampTimeIfDue(BandSession& s);

/// Writes the previous values of the entry state on their row.
void ShowPreviousValues(BandSession& s);

}  // namespace logger
