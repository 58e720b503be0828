#pragma once
#include <string>
#include <string_view>

#include "core/model/qso_record.h"
#include "core/model/test_defaults.h"
#include "logger/find/search_pattern.h"

namespace logger {

/// What a search text of the log search (F8) asks for.
struct LogSearch {
  enum class Kind {
    kLocator,  ///< a valid locator: QSOs with exactly this locator
    kBearing,  ///< "from-to" in degrees: scoring QSOs in that direction
    kPattern,  ///< a callsign, locator or exchange, exact or with wildcards
    kNumber,   ///< a serial number received, or an exchange of digits
    kZero,     ///< "0": QSOs without points or without DXCC entity
  };
  Kind kind = Kind::kPattern;
  std::string text;  ///< the search text as typed
  SearchPattern pattern;
  int number = 0;
  int fromDegrees = 0;
  int toDegrees = 360;
};

/// Decides what the search text asks for; wwlType is the contest's minimum
/// locator type, which tells a locator from other words.
LogSearch MakeLogSearch(std::string_view text, char wwlType);

/// Whether a logged QSO is one the search asks for.
bool QsoMatchesSearch(const LogSearch& search, const core::QsoRecord& qso,
                      const core::TestDefaults& defaults);

}  // namespace logger
