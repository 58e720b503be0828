#pragma once
#include <string>
#include <string_view>

namespace logger {

/// How a search text matches a candidate text.
enum class PatternKind {
  kExact,           ///< no "*" and no "?": equal texts
  kAnywhere,        ///< starts with "*": the rest occurs somewhere in the candidate
  kPrefix,          ///< ends with "*", no "?": the candidate starts with the rest
  kWildcardPrefix,  ///< "?" and a final "*": the candidate's first characters fit the rest
  kWildcard,        ///< "?" and no "*": the candidate has the length and fits
};

/// A search text made ready for matching.
struct SearchPattern {
  PatternKind kind = PatternKind::kExact;
  /// The text without the "*" that marks the kind; "?" stands for any one character.
  std::string body;
};

/// Reduces "**" to "*", drops everything after the first "*" of a text that
/// does not start with one, and decides the kind.
SearchPattern MakeSearchPattern(std::string_view text);

/// Whether the candidate matches the pattern. A candidate too short for a
/// wildcard pattern never matches.
bool MatchesPattern(const SearchPattern& pattern, std::string_view candidate);

}  // namespace logger
