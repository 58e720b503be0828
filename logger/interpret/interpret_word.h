#pragma once
#include <cstddef>
#include <string>

#include "logger/entry/band_session.h"

namespace logger {

/// The longest word the entry line may hold; a longer one is refused with a beep.
inline constexpr size_t kMaxWordLength = 14;

/// Puts one word of the entry line into the current QSO (slot QsoCount): decides what the
/// word is (callsign, report, serial number, locator, exchange, date, time, a change of the
/// callsign's parts, the QSL mark or a keyer word), checks it, echoes it on the entry rows
/// and sets its given flag. A word that cannot be placed sounds a beep and changes nothing.
/// Some words (ERROR, the answers to "Already worked!") empty restOfLine so that no
/// further word of the line is read.
void InterpretWord(BandSession& s, const std::string& word, std::string& restOfLine);

}  // namespace logger
