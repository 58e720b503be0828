#include "core/nxb/log_calls.h"

#include <map>

#include "core/geography/locator.h"
#include "core/model/calendar.h"
#include "core/nxb/nxb_merge.h"

namespace core {

LogCallsUpdate AddLogCalls(const NxbDatabase& db, const std::vector<QsoRecord>& qsos) {
  // The latest QSO of each call, in call order as the database is sorted.
  struct Latest {
    std::string wwl;
    int32_t date = 0;
    int16_t time = 0;
  };
  std::map<std::string, Latest> calls;
  for (const QsoRecord& q : qsos) {
    if (q.Callsign.empty() || q.IsRemoved() || q.Status() == 'E') continue;
    const std::string wwl = q.Wwl.str();
    if (!IsValidWwl('S', wwl)) continue;
    Latest& l = calls[q.Callsign.str()];
    if (l.wwl.empty() || q.Date > l.date || (q.Date == l.date && q.Time >= l.time)) {
      l = {wwl, q.Date, q.Time};
    }
  }

  LogCallsUpdate u;
  std::string fresh;
  for (const auto& [call, latest] : calls) {
    NxbRecord known;
    const bool found = NxbFindCall(db, call, known);
    if (found) {
      NormaliseNxbRecord(known);
      if (known.Wwl1 == latest.wwl) continue;
      ++u.Updated;
    } else {
      ++u.Added;
    }
    // The merge keeps this record and gives it the database's first locator
    // as its second.
    NxbRecord record;
    record.Call = call;
    record.Wwl1 = latest.wwl;
    record.Date = DateNumberToPacked(latest.date);
    AppendNxbRecord(record, fresh);
  }
  NxbDatabase primary;
  primary.Assign(std::move(fresh));
  NxbMerge m = MergeNxbDatabases(primary, db);
  u.Database = std::move(m.Output);
  u.Records = m.Count;
  return u;
}

}  // namespace core
