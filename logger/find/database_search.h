#pragma once
#include <cstdint>
#include <functional>

#include "core/nxb/nxb_database.h"
#include "core/nxb/nxb_record.h"
#include "logger/find/search_pattern.h"

namespace logger {

/// A station of the call database that a search found.
struct DatabaseMatch {
  core::NxbRecord record;
  /// '-' callsign and first locator matched, '<' only the callsign, '>' only the locator.
  char sign = '-';
};

/// How a call database search ended.
struct DatabaseSearchResult {
  int matches = 0;
  int32_t recordsRead = 0;  ///< records tested, from record 1 on
  bool stopped = false;     ///< stopRequested ended it
};

/// Tests the records of the database from record 1 on, each on its callsign
/// and its first locator, until the end of the file or maxMatches matches;
/// found is called with each match and its number (1-based). stopRequested is
/// asked before each record and ends the search at once when it gives true.
/// Records that stand for no station are passed over.
DatabaseSearchResult SearchCallDatabase(
    const core::NxbDatabase& db, const SearchPattern& pattern, int maxMatches,
    const std::function<bool()>& stopRequested,
    const std::function<void(const DatabaseMatch& match, int number)>& found);

}  // namespace logger
