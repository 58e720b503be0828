#pragma once
// Key lines of a settings file ("Key=Value ! comment"), rewritten in place.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace setup {

/// The lines of a text without their line ends (CR LF or LF); a last line
/// without one counts, an empty end does not.
std::vector<std::string_view> TextLines(std::string_view text);

/// The key of a key line as the file compares it (no blanks, upper case),
/// empty for a comment or blank line.
std::string LineKey(std::string_view line);

/// The values written over an existing text: comment lines, other keys and
/// the order of the lines stay, every line of a key in values gets its value
/// (the key keeps its spelling, the line its comment), and keys the text
/// lacks are added at its end in the order of values. Lines end in CR LF.
std::string MergeKeyLines(std::string_view oldText,
                          const std::vector<std::pair<std::string, std::string>>& values);

}  // namespace setup
