/*
 * Converts a station database to text and back, checking call order and locators on the way, and
 * merges two databases. Each direction collects its errors against a running record number instead
 * of stopping, so the output is built in full.
 */
#include "tools/nxb/nxb_convert.h"

#include "core/geography/locator.h"
#include "core/model/calendar.h"
#include "core/nxb/nxb_merge.h"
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

}  // namespace

Conversion DatabaseToText(const core::NxbDatabase& db) {
  Conversion c;
  std::string previous;
  // Records are normalised before they are skipped or compared, so the text shows the normalised
  // form; Count numbers only the printed lines, starting at 1.
  core::NxbScan(db, [&](int32_t, const core::NxbRecord& stored) {
    core::NxbRecord record = stored;
    core::NormaliseNxbRecord(record);
    if (IsNoStation(record)) return true;
    ++c.Count;
    c.Output += FormatTextLine(record);
    c.Output += "\r\n";
    // Calls must rise strictly; an equal or smaller call is reported but still written.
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
    // Count serves as the line number: a too-short line keeps its number, while a no-station line
    // gives its number back.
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
    // An empty call, or one not above the previous call, is reported; the record is still written,
    // and previous moves on to it.
    if (record.Call.empty() || record.Call <= previous) {
      c.Errors.Add(c.Count, record.Call, kCallMismatch);
    }
    previous = record.Call;
    CheckLocators(c.Count, record, c.Errors);
    // The locators are checked before a repeated second locator is cleared.
    if (record.Wwl2 == record.Wwl1) record.Wwl2.clear();
    record.Date = core::DateNumberToPacked(fields.Date);
    record.Status = ' ';
    core::NormaliseNxbRecord(record);
    core::AppendNxbRecord(record, c.Output);
  }
  return c;
}

MergeResult MergeDatabases(const core::NxbDatabase& primary, const core::NxbDatabase& secondary) {
  core::NxbMerge m = core::MergeNxbDatabases(primary, secondary);
  return {std::move(m.Output), m.Count};
}

}  // namespace nxb
