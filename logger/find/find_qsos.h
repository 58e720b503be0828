#pragma once
#include <string>

#include "logger/entry/band_session.h"

namespace logger {

/// F8 (database false) and Shift+F8 (database true): asks for a search text,
/// starting from the last word of the entry line, and shows what matches it
/// full screen: QSOs of the log, or stations of the call database (three
/// columns; ESC stops a long scan). ESC returns, N searches again. The entry
/// screen comes back as it was. A database search needs the call database
/// open and does nothing otherwise.
void FindQsos(BandSession& s, bool database, const std::string& entryLine);

/// The word a search starts from: the last word of the entry line.
std::string LastEntryWord(const std::string& entryLine);

}  // namespace logger
