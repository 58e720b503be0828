/*
 * Builds the Cabrillo text of a band log. CabrilloText writes the header lines from the test
 * defaults, the station data and the log. It then writes one QSO line per kept QSO through
 * CabrilloQsoLine, which takes its mode from CabrilloMode. HeaderLine drops any tag whose value is
 * empty, and every line ends in CR LF.
 */
#include "core/export/cabrillo_writer.h"

#include <cmath>

#include "core/export/export_bands.h"
#include "core/model/field_text.h"
#include "text/text_helpers.h"

namespace core {
namespace {

constexpr std::string_view kEol = "\r\n";
// Fixed widths for calls (13) and grids (6), so that the columns of successive QSO lines stay
// aligned.
constexpr int kCallColumn = 13;
constexpr int kGridColumn = 6;

void HeaderLine(std::string& out, std::string_view tag, std::string_view value) {
  // An empty value drops the whole tag, so a station field left blank (say PClub) leaves no
  // "CLUB:" line behind.
  if (value.empty()) return;
  out += tag;
  out += ": ";
  out += AsciiText(value);
  out += kEol;
}

// The CATEGORY-BAND of the header: wavelengths up to 2 m, then the band's name.
std::string_view CategoryBand(char band) {
  // Letters 'A' to 'C' get wavelength names. Any other letter gets its Cabrillo frequency name,
  // for example "432" for 'E'. A letter outside 'A'..'P' gets an empty name, and HeaderLine then
  // writes no CATEGORY-BAND line.
  switch (band) {
    case 'A':
      return "6M";
    case 'B':
      return "4M";
    case 'C':
      return "2M";
    default:
      return BandNamesFor(band).cabrillo;
  }
}

std::string Padded(std::string_view text, int width) {
  return text::PadText(AsciiText(text), ' ', width, false);
}

// Turns an 8-digit date into dashed form, so 20050704 gives "2005-07-04". Any other digit count,
// such as 0 giving "0", comes back unchanged.
std::string DashedDate(int32_t date) {
  const std::string digits = std::to_string(date);
  if (digits.size() != 8) return digits;
  return digits.substr(0, 4) + "-" + digits.substr(4, 2) + "-" + digits.substr(6, 2);
}

}  // namespace

std::string_view CabrilloMode(const QsoRecord& qso) {
  int mode = qso.Mode();
  // With no transmit mode, AutoMode guesses one from the reports. Per the tests, 599 received
  // gives CW, while 590 received or no reports give PH.
  if (mode == kModeNone) mode = AutoMode(qso, kAutoModeBit);
  // SSB, SSB-CW and AM fall through to the default case and give PH. CW-SSB gives CW.
  switch (mode) {
    case kModeCw:
    case kModeCwSsb:
      return "CW";
    case kModeFm:
      return "FM";
    case kModeRtty:
      return "RY";
    case kModeAtv:
    case kModeSstv:
      return "DG";
    default:
      return "PH";
  }
}

std::string CabrilloQsoLine(const ExportInput& input, int slot) {
  const BandLog& log = input.source.log;
  const QsoRecord& qso = log.Qso(slot);
  std::string line = "QSO: ";
  // Right-aligns the band name in 5 columns: "50" becomes "   50" and "1.2G" becomes " 1.2G", as
  // the band test expects.
  line += text::PadText(BandNamesFor(log.Band).cabrillo, ' ', 5, true);
  line += ' ';
  line += CabrilloMode(qso);
  line += ' ' + DashedDate(qso.Date);
  line += ' ' + FormatTime(qso.Time, false);
  line += ' ' + Padded(input.source.defaults.OwnCall.view(), kCallColumn);
  // Both grids are cut to their first 4 characters. substr on a shorter or empty locator simply
  // keeps what is there.
  line += ' ' + Padded(input.source.defaults.OwnWWL.view().substr(0, 4), kGridColumn);
  line += ' ' + Padded(qso.Callsign.view(), kCallColumn);
  // The worked grid is not padded. When it is empty, the padded call before it leaves trailing
  // blanks, and the loop below strips them.
  line += ' ' + AsciiText(qso.Wwl.view().substr(0, 4));
  while (line.ends_with(' ')) line.pop_back();
  return line;
}

std::string CabrilloText(const ExportInput& input) {
  const BandLog& log = input.source.log;
  const TestDefaults& d = input.source.defaults;
  const StationData& st = input.station;
  std::string out;
  // HeaderLine skips empty values, so these fixed tags always appear but station tags may not.
  HeaderLine(out, "START-OF-LOG", "3.0");
  HeaderLine(out, "CREATED-BY", "Mirvak " + std::string(input.programVersion));
  HeaderLine(out, "CALLSIGN", d.OwnCall.view());
  HeaderLine(out, "CONTEST", ContestName(input));
  HeaderLine(out, "CATEGORY-BAND", CategoryBand(log.Band));
  HeaderLine(out, "GRID-LOCATOR", d.OwnWWL.view().substr(0, 6));
  // llround rounds to the nearest whole point, with halves going away from zero. EdiText uses the
  // same rounding for CToSc.
  HeaderLine(out, "CLAIMED-SCORE", std::to_string(std::llround(log.TotalScore)));
  HeaderLine(out, "CLUB", st.PClub);
  HeaderLine(out, "NAME", st.RName);
  HeaderLine(out, "ADDRESS", st.RAdr1);
  HeaderLine(out, "ADDRESS", st.RAdr2);
  HeaderLine(out, "ADDRESS-CITY", st.RCity);
  HeaderLine(out, "ADDRESS-POSTALCODE", st.RPoCo);
  HeaderLine(out, "ADDRESS-COUNTRY", st.RCoun);
  std::string operators = st.MOpe1;
  // The space goes in only when both operators are given. With both empty, the OPERATORS line is
  // dropped.
  if (!st.MOpe2.empty()) operators += (operators.empty() ? "" : " ") + st.MOpe2;
  HeaderLine(out, "OPERATORS", operators);
  HeaderLine(out, "SOAPBOX", log.Comment.view());
  // Slots are 1-based and run up to QsoCount inclusive.
  for (int slot = 1; slot <= log.QsoCount; ++slot) {
    const QsoRecord& qso = log.Qso(slot);
    // Duplicates (status 'D') stay in the file. Removed, error and incomplete QSOs are skipped.
    if (qso.IsRemoved() || qso.Status() == 'E' || qso.Status() == 'I') continue;
    out += CabrilloQsoLine(input, slot);
    out += kEol;
  }
  // Written directly rather than through HeaderLine, since that would drop a tag with no value and
  // would add ": ".
  out += "END-OF-LOG:";
  out += kEol;
  return out;
}

}  // namespace core
