#pragma once
#include <string>

#include "logger/entry/band_session.h"
#include "platform/keyboard.h"

// The pieces of the QSO entry loop that its own files share; the rest of the
// logger uses entry_loop.h.

namespace logger {

/// Screen rows of the entry area, in the main window (rows 2..24).
inline constexpr int kHeadingRow = 19;       ///< the column heading with the multiplier marks
inline constexpr int kCurrentRow = 20;       ///< the QSO being typed
inline constexpr int kPreviousRow = 21;      ///< the values the last word replaced
inline constexpr int kEntryRow = 22;         ///< ">" and the input line
inline constexpr int kFirstLineColumn = 20;  ///< screen column of the line's first character
inline constexpr int kLastLineColumn = 59;
inline constexpr size_t kEntryLineWidth = 40;

/// The highest number of QSO slots in use before the loop must end.
inline constexpr int kQsoCountLimit = 2000;

/// The keyer speed bounds and step, in letters per minute.
inline constexpr int kMinKeyerSpeed = 20;
inline constexpr int kMaxKeyerSpeed = 200;
inline constexpr int kKeyerSpeedStep = 5;

/// Stores the current QSO (slot QsoCount): points, mode, derived exchange,
/// multiplier updates or the full re-check, printing, the score, the save,
/// the periodic backup, and a fresh entry.
void StoreQso(BandSession& s);

/// Prints the QSO in slot on the set-up's printer; any failure only beeps.
void PrintQso(BandSession& s, int slot);

/// Writes the previous values of the entry state on their row.
void ShowPreviousValues(BandSession& s);

/// The last nine logged QSOs in the log window.
void ShowLastQsos(BandSession& s);

/// The input line at (20, 22) in the input colours, 40 wide, with ">" in
/// front; the cursor kept within the line and placed.
void DrawEntryLine(BandSession& s);

/// Handles one key read by the loop (letters already upper case). Keys
/// that the loop does not take are ignored.
void HandleEntryKey(BandSession& s, platform::KeyPair key);

/// The loop's capacity test: the log or one of its multiplier lists is full.
bool AtCapacityLimit(const BandSession& s);

}  // namespace logger
