/*
 * Turns the text of a log search into a LogSearch and tests each QSO against it. MakeLogSearch
 * tries the kinds in order: a valid locator first, then a bearing range or pattern for text that
 * is not a plain number or that starts with '-', and lastly zero or another number.
 * QsoMatchesSearch switches on the kind. For patterns, the pattern's kind and the contest defaults
 * decide which fields are compared.
 */
#include "logger/find/log_search.h"

#include <cstdint>

#include "core/geography/locator.h"
#include "text/text_helpers.h"

namespace logger {
namespace {

constexpr int kFullCircle = 360;

/// One side of a bearing range: a number of degrees (above 360 taken as 360),
/// or, when empty or not a number, the side's open end.
int Degrees(std::string_view side, int openEnd) {
  const int32_t value = text::TextToNumber(side, 0, INT32_MAX, -1);
  // A negative result means the side is empty or not a number, so it takes the open end.
  if (value < 0) return openEnd;
  // For example, "999" counts as 360.
  return value > kFullCircle ? kFullCircle : value;
}

}  // namespace

LogSearch MakeLogSearch(std::string_view searchText, char wwlType) {
  LogSearch search;
  search.text = std::string(searchText);
  // This is checked first, so a valid locator never becomes a pattern. Which texts count depends
  // on wwlType: "JO65" is a locator with 'S' but not with 'N'.
  if (core::IsValidWwl(wwlType, searchText)) {
    search.kind = LogSearch::Kind::kLocator;
    return search;
  }
  const int32_t number = text::TextToNumber(searchText, 0, INT32_MAX, -1);
  // A leading '-' means a range that is open at its start, such as "-90", whatever the number
  // reading gives.
  if (number < 0 || searchText.starts_with('-')) {
    const size_t dash = searchText.find('-');
    if (dash != std::string_view::npos) {
      search.kind = LogSearch::Kind::kBearing;
      // Empty sides take the open ends: "300-" is 300..360 and "-" is 0..360.
      search.fromDegrees = Degrees(searchText.substr(0, dash), 0);
      search.toDegrees = Degrees(searchText.substr(dash + 1), kFullCircle);
    } else {
      search.kind = LogSearch::Kind::kPattern;
      search.pattern = MakeSearchPattern(searchText);
    }
    return search;
  }
  // "000" also reads as 0 and so becomes kZero.
  search.kind = number == 0 ? LogSearch::Kind::kZero : LogSearch::Kind::kNumber;
  search.number = number;
  return search;
}

bool QsoMatchesSearch(const LogSearch& search, const core::QsoRecord& qso,
                      const core::TestDefaults& defaults) {
  switch (search.kind) {
    case LogSearch::Kind::kLocator:
      return qso.Wwl.view() == search.text;
    case LogSearch::Kind::kBearing: {
      // Only scoring QSOs are compared, so a duplicate with 0 points is never found by bearing.
      if (qso.QsoPoints <= 0) return false;
      const int bearing = qso.Bearing;
      if (search.toDegrees < search.fromDegrees) {
        // A range across north: 300-30 is 300..360 and 0..30.
        return bearing >= search.fromDegrees || bearing <= search.toDegrees;
      }
      // Both ends are included, so "90-90" finds bearing 90.
      return bearing >= search.fromDegrees && bearing <= search.toDegrees;
    }
    case LogSearch::Kind::kNumber:
      // The number is compared with the serial, and the text as typed with the exchange. So "012"
      // finds serial 12 and exchange "012", but not exchange "12".
      return qso.QsoNoReceived == search.number || qso.OptionalExchange.view() == search.text;
    case LogSearch::Kind::kZero:
      return qso.QsoPoints == 0 || qso.Dxcc == 0;
    case LogSearch::Kind::kPattern:
      break;
  }
  const SearchPattern& pattern = search.pattern;
  const std::string_view call = qso.Callsign.view();
  const std::string_view wwl = qso.Wwl.view();
  const std::string_view exchange = qso.OptionalExchange.view();
  switch (pattern.kind) {
    case PatternKind::kExact:
      // The locator is not compared here: a text that is a valid locator was already made
      // kLocator.
      return MatchesPattern(pattern, call) || MatchesPattern(pattern, exchange);
    case PatternKind::kAnywhere:
    case PatternKind::kPrefix:
      return MatchesPattern(pattern, call) || MatchesPattern(pattern, wwl) ||
             MatchesPattern(pattern, exchange);
    case PatternKind::kWildcardPrefix:
    case PatternKind::kWildcard:
      // The locator is tried only when the contest uses locators, and the exchange only when it
      // has an exchange type.
      return MatchesPattern(pattern, call) ||
             (defaults.WWLUsed > 0 && MatchesPattern(pattern, wwl)) ||
             (!defaults.OptionalExchangeType.empty() && MatchesPattern(pattern, exchange));
  }
  return false;
}

}  // namespace logger
