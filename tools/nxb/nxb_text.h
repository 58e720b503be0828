#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/nxb/nxb_record.h"

namespace nxb {

/// A text line needs the Call and WWL1 columns (1-23); a shorter one is refused.
inline constexpr size_t kShortestTextLine = 23;
/// The date stored for a line whose date column is empty or not a number: 1980-01-01.
inline constexpr int32_t kMissingTextDate = 19800101;

/// The columns of one text line: Call 1-14, WWL1 16-23, WWL2 25-32, Date 34-41.
struct TextLine {
  std::string Call;                 ///< trimmed of blanks
  std::string Wwl1;                 ///< trimmed of blanks
  std::string Wwl2;                 ///< trimmed of blanks
  int32_t Date = kMissingTextDate;  ///< yyyymmdd
};

/// The text line of a record, without line end: Call padded to 15 characters, WWL1 and
/// WWL2 to 9, then the date as yyyymmdd.
std::string FormatTextLine(const core::NxbRecord& record);

/// Cuts the columns out of a line (one shorter than 41 characters leaves the missing
/// columns empty).
TextLine ParseTextLine(std::string_view line);

/// The lines of a text file: split at each line feed, with a carriage return before it
/// dropped; a last line without line end counts, an empty rest after the last line end
/// does not. A Ctrl-Z (the end-of-file mark of DOS editors) ends the text.
std::vector<std::string_view> SplitTextLines(std::string_view text);

}  // namespace nxb
