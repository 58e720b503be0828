/*
 * Scans the call database once through core::NxbScan and fills a result from the callback. Each
 * record counts as read before the no-station check. A callback result of false ends the scan, as
 * the tests' counts show.
 */
#include "logger/find/database_search.h"

namespace logger {

DatabaseSearchResult SearchCallDatabase(
    const core::NxbDatabase& db, const SearchPattern& pattern, int maxMatches,
    const std::function<bool()>& stopRequested,
    const std::function<void(const DatabaseMatch& match, int number)>& found) {
  DatabaseSearchResult result;
  if (maxMatches <= 0) return result;
  core::NxbScan(db, [&](int32_t, const core::NxbRecord& record) {
    if (stopRequested && stopRequested()) {
      result.stopped = true;
      return false;
    }
    ++result.recordsRead;
    if (record.Call == core::kNxbNoStationCall) return true;
    const bool call = MatchesPattern(pattern, record.Call);
    const bool wwl = MatchesPattern(pattern, record.Wwl1);
    if (!call && !wwl) return true;
    ++result.matches;
    if (found) found({record, call && wwl ? '-' : call ? '<' : '>'}, result.matches);
    // With a limit of 66, the 66th match is reported and then the scan ends.
    return result.matches < maxMatches;
  });
  return result;
}

}  // namespace logger
