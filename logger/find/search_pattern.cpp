/*
 * Turns search text into a SearchPattern and matches candidate texts against it. MakeSearchPattern
 * normalises the stars, then picks the kind from a leading '*', a trailing '*' and any '?'.
 * MatchesPattern switches on that kind.
 */
#include "logger/find/search_pattern.h"

namespace logger {
namespace {

/// The first characters of candidate fit body, "?" standing for any character.
bool FitsWildcards(std::string_view body, std::string_view candidate) {
  if (candidate.size() < body.size()) return false;
  for (size_t i = 0; i < body.size(); ++i) {
    if (body[i] != '?' && body[i] != candidate[i]) return false;
  }
  return true;
}

}  // namespace

SearchPattern MakeSearchPattern(std::string_view text) {
  std::string normal(text);
  // One star of each pair is removed until no pair is left: "***ABC" becomes "*ABC".
  for (size_t at; (at = normal.find("**")) != std::string::npos;) normal.erase(at, 1);
  const bool leadingStar = !normal.empty() && normal.front() == '*';
  if (!leadingStar) {
    const size_t star = normal.find('*');
    // The text is cut just after the first star: "OZ*1*" becomes "OZ*".
    if (star != std::string::npos) normal.resize(star + 1);
  }

  SearchPattern pattern;
  const bool trailingStar = !normal.empty() && normal.back() == '*';
  // The check runs after the cut, so "OZ*?" is kPrefix. After a leading star, '?' and '*' stay in
  // the body and are matched literally by find.
  const bool wildcards = normal.find('?') != std::string::npos;
  if (leadingStar) {
    pattern.kind = PatternKind::kAnywhere;
    pattern.body = normal.substr(1);
  } else if (trailingStar) {
    pattern.kind = wildcards ? PatternKind::kWildcardPrefix : PatternKind::kPrefix;
    pattern.body = normal.substr(0, normal.size() - 1);
  } else {
    pattern.kind = wildcards ? PatternKind::kWildcard : PatternKind::kExact;
    pattern.body = normal;
  }
  return pattern;
}

bool MatchesPattern(const SearchPattern& pattern, std::string_view candidate) {
  switch (pattern.kind) {
    case PatternKind::kExact:
      return candidate == pattern.body;
    case PatternKind::kAnywhere:
      return candidate.find(pattern.body) != std::string_view::npos;
    case PatternKind::kPrefix:
      return candidate.starts_with(pattern.body);
    case PatternKind::kWildcardPrefix:
      return FitsWildcards(pattern.body, candidate);
    case PatternKind::kWildcard:
      // Same length is required, so "OZ?ABC" does not match "OZ1ABC/P".
      return candidate.size() == pattern.body.size() && FitsWildcards(pattern.body, candidate);
  }
  return false;
}

}  // namespace logger
