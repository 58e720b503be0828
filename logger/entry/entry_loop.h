#pragma once
#include <string>

#include "logger/entry/band_session.h"

namespace logger {

/// The loop that runs while one band is logged: the entry screen, the input
/// line, the function keys, storing each complete QSO. Ends when EntryExit
/// becomes non-zero or a capacity limit of the log is reached; the log is
/// saved when it has unsaved changes.
void RunEntryLoop(BandSession& s);

/// What Enter does: interprets the line word by word into the current QSO
/// and stores the QSO once it is complete (or marked to be stored anyway).
void ProcessEntry(BandSession& s, std::string line);

/// Empties the current QSO (slot QsoCount) and starts it anew.
void ClearEntry(BandSession& s);

/// All given flags of the current QSO are set.
bool IsCompleteEntry(const BandSession& s);

/// Nothing that the test defaults demand has been given yet.
bool IsBlankEntry(const BandSession& s);

/// Gives the current QSO the UTC date and time of the clock.
void StampTime(BandSession& s);

/// Redraws the score figures, the averages and the ODX line; with
/// withLogWindow also the log window's current view.
void RefreshScore(BandSession& s, bool withLogWindow);

/// Sends stored message Ctrl+F1..Ctrl+F10 (key is the scan code); qsoNumber
/// feeds the serial number of a CW message.
void SendMessage(BandSession& s, int qsoNumber, char key);

}  // namespace logger
