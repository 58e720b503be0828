#include "core/nxb/nxb_merge.h"

namespace core {
namespace {

bool IsNoStation(const NxbRecord& record) { return record.Call == kNxbNoStationCall; }

// One side of a merge: the record in hand and the number of the next one to read.
class MergeInput {
 public:
  explicit MergeInput(const NxbDatabase& db) : db_(db) {}
  /// Reads the next record, normalised; false at the end.
  bool Next() {
    if (!NxbReadRecord(db_, next_, held)) return false;
    ++next_;
    NormaliseNxbRecord(held);
    return true;
  }
  NxbRecord held;

 private:
  const NxbDatabase& db_;
  int32_t next_ = 1;
};

}  // namespace

NxbMerge MergeNxbDatabases(const NxbDatabase& primary, const NxbDatabase& secondary) {
  NxbMerge m;
  auto write = [&m](const NxbRecord& record) {
    AppendNxbRecord(record, m.Output);
    ++m.Count;
  };
  MergeInput p(primary);
  MergeInput s(secondary);
  bool haveP = p.Next();
  bool haveS = s.Next();
  while (haveP && haveS) {
    int order = p.held.Call.compare(s.held.Call);
    if (order < 0) {
      write(p.held);
      haveP = p.Next();
    } else if (order > 0) {
      write(s.held);
      haveS = s.Next();
    } else {
      if (p.held.Wwl2.empty()) {
        p.held.Wwl2 = s.held.Wwl1;
        NormaliseNxbRecord(p.held);
      }
      write(p.held);
      haveP = p.Next();
      haveS = s.Next();
    }
  }
  // One side is used up: the record still in hand from the other is written, then the
  // rest of that side is copied without its "{" records.
  MergeInput& rest = haveP ? p : s;
  if (haveP || haveS) {
    write(rest.held);
    while (rest.Next()) {
      if (!IsNoStation(rest.held)) write(rest.held);
    }
  }
  return m;
}

}  // namespace core
