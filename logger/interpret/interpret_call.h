#pragma once
#include <string>

#include "core/model/qso_record.h"
#include "logger/entry/band_session.h"

namespace logger::interpret {

// The callsign rules of the word interpretation, each given the current QSO.

/// A single character that edits the callsign's parts.
void CallPartCharacter(core::QsoRecord& q, BandSession& s, char c, std::string& restOfLine);
/// Portable parts and suffix corrections, callsigns and the keyer words.
void CallWord(core::QsoRecord& q, BandSession& s, const std::string& word, std::string& restOfLine);

}  // namespace logger::interpret
