#include "tools/upgrade/old_data_file.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/files/text_lines.h"
#include "core/geography/dxcc_lookup.h"
#include "core/geography/locator.h"
#include "core/model/band_table.h"
#include "core/model/rst.h"
#include "text/text_helpers.h"

namespace upgrade {

namespace {

// Settings values above this are cut to it.
constexpr int32_t kMaxPointsLimit = 999999;

// A line of the old program held at most 255 characters.
constexpr size_t kLineLength = 255;

// DOS editors end a text file with Ctrl+Z; nothing after it is text.
constexpr char kEndOfText = '\x1A';

std::vector<std::string_view> SplitLines(std::string_view text) {
  core::TextLines reader(text.substr(0, text.find(kEndOfText)), kLineLength);
  std::vector<std::string_view> lines;
  while (!reader.AtEnd()) lines.push_back(reader.Next());
  return lines;
}

// The ";"-separated fields of a line; the last of at most maxFields takes the
// rest of the line. Missing fields read as empty.
class Fields {
 public:
  Fields(std::string_view line, size_t maxFields) {
    while (fields_.size() + 1 < maxFields) {
      const size_t end = line.find(';');
      if (end == std::string_view::npos) break;
      fields_.push_back(line.substr(0, end));
      line.remove_prefix(end + 1);
    }
    fields_.push_back(line);
  }
  /// Field n, counted from 1.
  std::string_view operator[](size_t n) const {
    return n >= 1 && n <= fields_.size() ? fields_[n - 1] : std::string_view();
  }

 private:
  std::vector<std::string_view> fields_;
};

// A settings number: 0 when the field is not a decimal number.
int32_t SettingsNumber(std::string_view field) {
  return text::TextToNumber(field, std::numeric_limits<int32_t>::min(),
                            std::numeric_limits<int32_t>::max(), 0);
}

bool IsYes(std::string_view field) { return field == "Y"; }

void ReadSettings(std::string_view line, core::BandLog& log, core::TestDefaults& d) {
  if (line.size() >= 2 && line[1] == ';') {
    // Only a real band letter names a band; anything else would be written
    // back as a band that does not exist.
    if (core::IsBandLetter(line[0])) log.Band = line[0];
    line.remove_prefix(2);
  }
  const Fields f(line, 20);
  d.OwnCall = f[1];
  d.OwnWWL = f[2];
  d.OwnOptionalExchange = f[3];
  d.QSOUsed = IsYes(f[4]) ? 1 : 0;
  d.WWLUsed = IsYes(f[5]) ? 1 : 0;
  d.WWLType = f[6].empty() ? 'N' : f[6][0];
  d.ShortToNormal = IsYes(f[7]);
  d.OptionalExchangeType = f[8];
  d.InsertOptionalExchange = IsYes(f[9]);
  d.QSOPointsMultiplier = SettingsNumber(f[10]);
  d.MinQSOPoints = SettingsNumber(f[11]);
  d.MaxQSOPoints = std::min(SettingsNumber(f[12]), kMaxPointsLimit);
  d.QSOCalcMethod = SettingsNumber(f[13]);
  d.WWLBonus = SettingsNumber(f[14]);
  d.WWLMultiplier = SettingsNumber(f[15]);
  d.DXCCBonus = SettingsNumber(f[16]);
  d.DXCCMultiplier = SettingsNumber(f[17]);
  d.OptionalExchangeBonus = SettingsNumber(f[18]);
  d.OptionalExchangeMultiplier = SettingsNumber(f[19]);
  d.TotalCalcMethod = SettingsNumber(f[20]);
}

// Date and time stand at fixed places: "yyyymmdd;hhmm;" and then the
// ";"-separated fields from the callsign on.
void ReadQso(std::string_view line, const core::DxccDatabase& dxcc,
             const core::TestDefaults& defaults, core::QsoRecord& qso) {
  auto part = [&](size_t from, size_t count) {
    return from < line.size() ? line.substr(from, count) : std::string_view();
  };
  qso.Date = text::TextToNumber(part(0, 8), 19000101, 21991231, core::kBlankDate);
  qso.Time = static_cast<int16_t>(text::TextToNumber(part(9, 4), 0, 2359, 0));
  const Fields f(part(14, std::string_view::npos), 13);
  qso.SetCallsign(f[1]);
  const core::CallsignLookup found = core::LookupCallsign(dxcc, qso.Callsign);
  qso.Dxcc = found.Dxcc;
  qso.RawCallSpan = found.RawCallSpan;
  qso.RstSent = core::ParseRst(f[2]);
  qso.RstReceived = core::ParseRst(f[4]);
  qso.QsoNoReceived =
      static_cast<int16_t>(text::TextToNumber(f[5], 0, core::kMaxSerialReceived, 0));
  qso.OptionalExchange = f[6];
  qso.Wwl = f[7];
  qso.QsoPoints = text::TextToNumber(f[8], 0, std::max(defaults.MaxQSOPoints, 0), 0);
  // Fields 9 (the old distance) to 12 are recomputed or not kept.
  qso.SetQslMark(f[13]);
}

}  // namespace

bool IsOldDataFile(std::string_view firstLine) {
  return firstLine.substr(0, kOldDataFileMark.size()) == kOldDataFileMark;
}

void ReadOldDataFile(std::string_view text, const core::DxccDatabase& dxcc, core::BandLog& log,
                     core::TestDefaults& defaults) {
  const std::vector<std::string_view> lines = SplitLines(text);
  if (!lines.empty())
    log.Comment = lines[0].substr(std::min(lines[0].size(), kOldDataFileMark.size()));
  if (lines.size() >= 2) ReadSettings(lines[1], log, defaults);
  log.OwnPosition = core::WwlToPosition(defaults.OwnWWL);

  for (size_t i = 2; i < lines.size() && log.QsoCount < core::kMaxLoggedQsos; ++i) {
    if (lines[i].empty()) continue;
    ++log.QsoCount;
    ReadQso(lines[i], dxcc, defaults, log.Qso(log.QsoCount));
  }

  defaults.RSTUsed = 1;
  const core::CallsignLookup own = core::LookupCallsign(dxcc, defaults.OwnCall);
  for (core::OperatorText& op : log.Operators) op.clear();
  log.Operators[0] = core::RawCallsign(defaults.OwnCall, own.RawCallSpan);
}

}  // namespace upgrade
