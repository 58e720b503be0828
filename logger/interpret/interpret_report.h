#pragma once
#include <string>

#include "core/model/qso_record.h"
#include "logger/entry/band_session.h"

namespace logger::interpret {

// The report rules of the word interpretation, each given the current QSO.

/// False when the word has no report form.
bool ReportWord(core::QsoRecord& q, BandSession& s, const std::string& word);
/// False when the word is not a report and serial number together.
bool ReportSerialWord(core::QsoRecord& q, BandSession& s, const std::string& word);

}  // namespace logger::interpret
