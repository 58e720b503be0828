/*
 * Table-driven tests of search patterns. The first test checks the kind and body that
 * MakeSearchPattern gives for each text. The second builds each pattern from its text and checks
 * MatchesPattern on one candidate.
 */
#include "logger/find/search_pattern.h"

#include <gtest/gtest.h>

namespace logger {
namespace {

// The cases cover star reduction, the cut after the first star, and a leading star keeping the
// rest with its stars.
TEST(SearchPatternTest, KindAndBodyAfterTheStarsAreReduced) {
  const struct {
    const char* text;
    PatternKind kind;
    const char* body;
  } cases[] = {
      {"OZ1ABC", PatternKind::kExact, "OZ1ABC"},
      {"OZ1*", PatternKind::kPrefix, "OZ1"},
      {"OZ1**", PatternKind::kPrefix, "OZ1"},
      {"OZ*1*", PatternKind::kPrefix, "OZ"},  // all after the first "*" dropped
      {"OZ*?", PatternKind::kPrefix, "OZ"},
      {"*ABC", PatternKind::kAnywhere, "ABC"},
      {"***ABC", PatternKind::kAnywhere, "ABC"},
      {"*AB*", PatternKind::kAnywhere, "AB*"},  // a leading "*" keeps the rest as it is
      {"*", PatternKind::kAnywhere, ""},
      {"OZ?ABC", PatternKind::kWildcard, "OZ?ABC"},
      {"OZ?A*", PatternKind::kWildcardPrefix, "OZ?A"},
      {"O?*X*", PatternKind::kWildcardPrefix, "O?"},
  };
  // Each case is checked on its own, and the streamed text names the input that failed.
  for (const auto& c : cases) {
    const SearchPattern p = MakeSearchPattern(c.text);
    EXPECT_EQ(p.kind, c.kind) << c.text;
    EXPECT_EQ(p.body, c.body) << c.text;
  }
}

// The cases give candidates that are shorter, equal in length and longer for each kind, including
// a wildcard prefix that fits only on the first characters.
TEST(SearchPatternTest, CandidatesMatchByKind) {
  const struct {
    const char* pattern;
    const char* candidate;
    bool matches;
  } cases[] = {
      {"OZ1ABC", "OZ1ABC", true},
      {"OZ1ABC", "OZ1ABC/P", false},
      {"OZ1ABC", "OZ1AB", false},
      {"OZ1*", "OZ1ABC", true},
      {"OZ1*", "OZ1", true},
      {"OZ1*", "OZ2ABC", false},
      {"OZ1*", "DL/OZ1ABC", false},
      {"*ABC", "OZ1ABC", true},
      {"*ABC", "ABC", true},
      {"*ABC", "DL1ABD", false},
      {"*ABC", "OZ1ABC/P", true},
      {"*", "", true},
      {"OZ?ABC", "OZ1ABC", true},
      {"OZ?ABC", "OZ9ABC", true},
      {"OZ?ABC", "OZ1ABD", false},
      {"OZ?ABC", "OZ1ABC/P", false},  // a wildcard pattern wants the same length
      {"OZ?ABC", "OZ1AB", false},
      {"??65??", "JO65HP", true},
      {"??65??", "JO6", false},  // too short to be a candidate
      {"OZ?A*", "OZ1ABC/P", true},
      {"OZ?A*", "OZ1A", true},
      {"OZ?A*", "OZ1", false},
      {"OZ?A*", "OZ1BA", false},
  };
  // Both steps run together here, so a wrong kind from MakeSearchPattern also shows up as a wrong
  // match.
  for (const auto& c : cases) {
    EXPECT_EQ(MatchesPattern(MakeSearchPattern(c.pattern), c.candidate), c.matches)
        << c.pattern << " on " << c.candidate;
  }
}

}  // namespace
}  // namespace logger
