#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "logger/entry/band_session.h"

namespace logger {

/// One line of the match display: a callsign and two more texts (locator and exchange
/// from the log, or both locators from the call database).
struct MatchEntry {
  std::string Call;
  std::string Second;
  std::string Third;
};

/// At most this many matches are held and shown.
inline constexpr size_t kMaxMatches = 36;

/// The match display after every change of the entry line: the last word of the line
/// is searched in the logged QSOs 1..lastSlot, or in the call database in the view "F"
/// (a key press stops that search without display).
void LiveLookup(BandSession& s, int lastSlot, const std::string& line);

/// Clears the log window and shows the matches sorted by callsign.
void ShowMatches(BandSession& s, std::vector<MatchEntry> matches);

/// Exact look-up of a callsign in the open call database: sets DbWwl1 and DbWwl2 and
/// shows them, with the square mark and distance and bearing of DbWwl1. Gives whether
/// a locator was found.
bool LookUpCallDatabase(BandSession& s, std::string_view callsign);

}  // namespace logger
