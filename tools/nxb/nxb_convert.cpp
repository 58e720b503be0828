#include "tools/nxb/nxb_convert.h"

#include "core/geography/locator.h"
#include "core/model/calendar.h"
#include "tools/nxb/nxb_text.h"

namespace nxb {
namespace {

bool IsNoStation(const core::NxbRecord& record) { return record.Call == core::kNxbNoStationCall; }

// The locator checks shared by both directions.
void CheckLocators(int32_t number, const core::NxbRecord& record, ErrorList& errors) {
  if (!core::IsValidWwl('S', record.Wwl1)) errors.Add(number, record.Wwl1, kWwl1Invalid);
  if (!record.Wwl2.empty() && !core::IsValidWwl('S', record.Wwl2)) {
    errors.Add(number, record.Wwl2, kWwl2Invalid);
  }
}

// One side of a merge: the record in hand and the number of the next one to read.
class MergeInput {
 public:
  explicit MergeInput(const core::NxbDatabase& db) : db_(db) {}
  /// Reads the next record, normalised; false at the end.
  bool Next() {
    if (!core::NxbReadRecord(db_, next_, held)) return false;
    ++next_;
    core::NormaliseNxbRecord(held);
    return true;
  }
  core::NxbRecord held;

 private:
  const core::NxbDatabase& db_;
  int32_t next_ = 1;
};

}  // namespace

Conversion DatabaseToText(const core::NxbDatabase& db) {
  Conversion c;
  std::string previous;
  core::NxbScan(db, [&](int32_t, const core::NxbRecord& stored) {
    core::NxbRecord record = stored;
    core::NormaliseNxbRecord(record);
    if (IsNoStation(record)) return true;
    ++c.Count;
    c.Output += FormatTextLine(record);
    c.Output += "\r\n";
    if (record.Call <= previous) c.Errors.Add(c.Count, record.Call, kCallMismatch);
    CheckLocators(c.Count, record, c.Errors);
    previous = record.Call;
    return true;
  });
  return c;
}

Conversion TextToDatabase(std::string_view text) {
  Conversion c;
  std::string previous;
  for (std::string_view line : SplitTextLines(text)) {
    ++c.Count;
    if (line.size() < kShortestTextLine) {
      c.Errors.Add(c.Count, kLineTooShort);
      continue;
    }
    TextLine fields = ParseTextLine(line);
    if (fields.Call == core::kNxbNoStationCall) {
      --c.Count;
      continue;
    }
    core::NxbRecord record;
    record.Call = fields.Call;
    record.Wwl1 = fields.Wwl1;
    record.Wwl2 = fields.Wwl2;
    if (record.Call.empty() || record.Call <= previous) {
      c.Errors.Add(c.Count, record.Call, kCallMismatch);
    }
    previous = record.Call;
    CheckLocators(c.Count, record, c.Errors);
    if (record.Wwl2 == record.Wwl1) record.Wwl2.clear();
    record.Date = core::DateNumberToPacked(fields.Date);
    record.Status = ' ';
    core::NormaliseNxbRecord(record);
    core::AppendNxbRecord(record, c.Output);
  }
  return c;
}

MergeResult MergeDatabases(const core::NxbDatabase& primary, const core::NxbDatabase& secondary) {
  MergeResult m;
  auto write = [&m](const core::NxbRecord& record) {
    core::AppendNxbRecord(record, m.Output);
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
        core::NormaliseNxbRecord(p.held);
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

}  // namespace nxb
