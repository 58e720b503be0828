#pragma once
#include <string>

#include "core/model/qso_record.h"
#include "logger/entry/band_session.h"

namespace logger::interpret {

/// The locator rule of the word interpretation: fills the current QSO's
/// locator, distance and bearing. False when the word is no locator, or is to
/// be taken as a report after all.
bool LocatorWord(core::QsoRecord& q, BandSession& s, const std::string& word);

}  // namespace logger::interpret
