#pragma once
#include <cstdint>
#include <string_view>

#include "logger/entry/band_session.h"

namespace logger {

/// Stores the current QSO (slot QsoCount): points, mode, derived exchange,
/// multiplier updates or the full re-check, printing, the score, the save,
/// the periodic backup, and a fresh entry.
void StoreQso(BandSession& s);

/// Prints the QSO in slot on the set-up's printer; any failure only beeps.
/// A heading goes on a line of its own before it, with an empty line before
/// the heading and after the QSO.
void PrintQso(BandSession& s, int slot, std::string_view heading = {});

/// The points of the QSO in slot at the real distance km, by the contest's
/// method and the set-up's factors.
int32_t QsoPointsAt(const BandSession& s, int slot, double km);

/// Sets a logged QSO's Km and Bearing from its locator and gives the real
/// distance, which its points are worked out from.
double SetQsoDistance(const BandSession& s, core::QsoRecord& qso);

}  // namespace logger
