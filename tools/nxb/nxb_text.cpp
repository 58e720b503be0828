/*
 * Turns one database record into one fixed-column text line and back, and splits a whole text into
 * lines.
 */
#include "tools/nxb/nxb_text.h"

#include <limits>

#include "core/model/calendar.h"
#include "text/text_helpers.h"

namespace nxb {
namespace {

// first counts from 1, so column 16 starts at index 15. A line that ends before first gives an
// empty column, and substr cuts width short at the line's end.
std::string Column(std::string_view line, size_t first, size_t width) {
  if (line.size() < first) return {};
  return text::TrimChars(" ", line.substr(first - 1, width));
}

}  // namespace

std::string FormatTextLine(const core::NxbRecord& record) {
  return text::PadText(record.Call, ' ', 15, false) + text::PadText(record.Wwl1, ' ', 9, false) +
         text::PadText(record.Wwl2, ' ', 9, false) +
         text::NumberText(core::PackedToDateNumber(record.Date));
}

TextLine ParseTextLine(std::string_view line) {
  TextLine t;
  t.Call = Column(line, 1, 14);
  t.Wwl1 = Column(line, 16, 8);
  t.Wwl2 = Column(line, 25, 8);
  // The full int32 range accepts any number, so a short "200407" stays 200407; only text that is
  // not a number, or an empty column, gives kMissingTextDate.
  t.Date = text::TextToNumber(Column(line, 34, 8), std::numeric_limits<int32_t>::min(),
                              std::numeric_limits<int32_t>::max(), kMissingTextDate);
  return t;
}

std::vector<std::string_view> SplitTextLines(std::string_view text) {
  // Without a Ctrl-Z, find gives npos and substr keeps the whole text.
  text = text.substr(0, text.find('\x1a'));
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    // A last line without a line feed is kept and ends the loop; after a final line feed the rest
    // is empty, so no empty line is added.
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

}  // namespace nxb
