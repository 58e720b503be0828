#pragma once
#include <string>

#include "logger/entry/band_session.h"

namespace logger {

/// What Enter does: interprets the line word by word into the current QSO
/// and stores the QSO once it is complete (or marked to be stored anyway).
void ProcessEntry(BandSession& s, std::string line);

/// All given flags of the current QSO are set.
bool IsCompleteEntry(const BandSession& s);

/// Nothing that the test defaults demand has been given yet.
bool IsBlankEntry(const BandSession& s);

}  // namespace logger
