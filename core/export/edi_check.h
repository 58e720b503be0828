#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace core {

/// One fault of an EDI file: the line (1-based) where it is, and what is wrong.
struct EdiFault {
  int line = 0;
  std::string text;
  bool operator==(const EdiFault&) const = default;
};

/// The checks that contest robots apply to an EDI (REG1TEST;1) file before
/// they take it: "[REG1TEST;1]" first; the header keys present, once each and
/// in order, and no blank header line; TDate as YYYYMMDD;YYYYMMDD and every
/// QSO date inside it; PWWLo a 6-character locator; PBand a known band name;
/// [QSORecords;N] with N the number of QSO lines; 15 fields per QSO line,
/// with a valid date, time, callsign ("ERROR" allowed), locator (4 or 6
/// characters, or none) and a number of points; CQSOP the sum of the line
/// points; nothing after the [END;...] line. Lines may end in CR LF or LF.
/// Gives the faults in line order; none when the file passes.
std::vector<EdiFault> CheckEdiText(std::string_view text);

/// "Line 12: " and the fault's text.
std::string FaultLine(const EdiFault& fault);

}  // namespace core
