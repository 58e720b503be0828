#pragma once
// Key lines of a settings file ("Key=Value ! comment"), rewritten in place.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/disk.h"

namespace core {

/// The values to set: each a key as it is written in a new line, and its value.
using KeyLineValues = std::vector<std::pair<std::string, std::string>>;

/// The lines of a settings text without their line ends (CR LF or LF); a
/// last line without one counts, an empty end does not.
std::vector<std::string_view> SettingsLines(std::string_view text);

/// The key of a key line as the file compares it (no blanks, upper case),
/// empty for a comment or blank line.
std::string LineKey(std::string_view line);

/// The values written over an existing text: comment lines, other keys and
/// the order of the lines stay, every line of a key in values gets its value
/// (the key keeps its spelling, the line its comment), and keys the text
/// lacks are added at its end in the order of values. Lines end in CR LF.
std::string MergeKeyLines(std::string_view oldText, const KeyLineValues& values);

/// Sets the values in the settings file at path and writes it whole: the
/// rest of the file stays. A missing file starts from newFileText. A file
/// that is there but cannot be read is not written (every other key in it
/// would be lost).
platform::WriteResult SaveKeyLines(platform::Disk& disk, const std::string& path,
                                   const KeyLineValues& values, std::string_view newFileText = "");

}  // namespace core
