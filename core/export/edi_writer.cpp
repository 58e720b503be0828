/*
 * Writes the EDI (REG1TEST;1) text of a band log. EdiText first counts the valid QSOs and their
 * points. It then writes all 36 header keys in kEdiHeaderKeys order, then [Remarks], then the QSO
 * lines made by EdiQsoLine. Those lines are gathered in a buffer first, so that [QSORecords;N] can
 * carry their count before them. The file ends with an END line holding the program name and
 * version.
 */
#include "core/export/edi_writer.h"

#include <cmath>

#include "core/export/export_bands.h"
#include "core/files/data_file_writer.h"
#include "core/model/field_text.h"
#include "core/model/rst.h"

namespace core {
namespace {

constexpr std::string_view kEol = "\r\n";

// Writes the key even when its value is empty, since the checker faults any absent key.
void KeyLine(std::string& out, std::string_view key, std::string_view value) {
  out += key;
  out += '=';
  out += AsciiText(value);
  out += kEol;
}

// "count;bonus per new;multiplier", and the bonus points they give.
std::string Claimed(long long count, int bonus, int multiplier) {
  return std::to_string(count) + ";" + std::to_string(bonus) + ";" + std::to_string(multiplier);
}

std::string EdiDate(int32_t date) {
  // Keeps the last 6 digits and zero-pads them: 20050704 gives 50704, which becomes "050704". A
  // date of 0 gives "000000".
  std::string text = std::to_string(date % 1000000);
  return std::string(6 - std::min<size_t>(6, text.size()), '0') + text;
}

}  // namespace

// The swap is its own inverse, and every other code passes through unchanged.
int EdiModeCode(int mode) {
  if (mode == kModeAtv) return kModeSstv;
  if (mode == kModeSstv) return kModeAtv;
  return mode;
}

std::string EdiQsoLine(const ExportLog& source, int slot, int sentSerial, bool newExchange,
                       bool newSquare, bool newDxcc) {
  const QsoRecord& qso = source.log.Qso(slot);
  std::string line = EdiDate(qso.Date) + ";" + FormatTime(qso.Time, false) + ";";
  const std::string serial = FormatSerial(sentSerial, false);
  // The error line still has 15 fields: date, time, "ERROR", two empty fields, the serial, four
  // empty fields, 0 points and four empty fields.
  if (qso.Status() == 'E') return line + "ERROR;;;" + serial + ";;;;;0;;;;";

  // Only valid QSOs carry points and "N" marks. A duplicate gets 0 points and "D" in the last
  // field.
  const bool valid = qso.Status() == 'V';
  line += AsciiText(qso.Callsign.view());
  line += ';' + std::to_string(EdiModeCode(qso.Mode()));
  line += ';' + FormatRst(qso.RstSent, false);
  line += ';' + serial;
  line += ';' + FormatRst(qso.RstReceived, false);
  line += ';' + FormatSerial(qso.QsoNoReceived, false);
  line += ';' + AsciiText(qso.OptionalExchange.view());
  // The locator is cut to 6 characters, so the 8-character locator in the test log is written as
  // 6.
  line += ';' + AsciiText(qso.Wwl.view().substr(0, 6));
  line += ';' + std::to_string(valid ? qso.QsoPoints : 0);
  line += valid && newExchange ? ";N" : ";";
  line += valid && newSquare ? ";N" : ";";
  line += valid && newDxcc ? ";N" : ";";
  line += qso.Status() == 'D' ? ";D" : ";";
  return line;
}

std::string EdiText(const ExportInput& input) {
  const BandLog& log = input.source.log;
  const TestDefaults& d = input.source.defaults;
  const StationData& st = input.station;
  const int n = log.QsoCount;

  int validQsos = 0;
  long long validPoints = 0;
  // The claims count only valid QSOs that are not removed. CQSOP therefore equals the sum of the
  // points written on the QSO lines, which the checker recomputes.
  for (int slot = 1; slot <= n; ++slot) {
    const QsoRecord& qso = log.Qso(slot);
    if (qso.IsRemoved() || qso.Status() != 'V') continue;
    ++validQsos;
    validPoints += qso.QsoPoints;
  }
  const DateSpan dates = QsoDateSpan(log);
  // A log without QSO dates (first == 0) gives ";". This is not valid YYYYMMDD, but it keeps the
  // key present.
  const std::string tDate =
      dates.first == 0 ? ";" : std::to_string(dates.first) + ";" + std::to_string(dates.last);

  std::string out(kEdiFirstLine);
  out += kEol;
  KeyLine(out, "TName", ContestName(input));
  KeyLine(out, "TDate", tDate);
  KeyLine(out, "PCall", d.OwnCall.view());
  KeyLine(out, "PWWLo", d.OwnWWL.view().substr(0, 6));
  KeyLine(out, "PExch", st.PExch.empty() ? std::string(d.OwnOptionalExchange.view()) : st.PExch);
  KeyLine(out, "PAdr1", st.PAdr1);
  KeyLine(out, "PAdr2", st.PAdr2);
  KeyLine(out, "PSect", st.PSect);
  KeyLine(out, "PBand", BandNamesFor(log.Band).edi);
  KeyLine(out, "PClub", st.PClub);
  KeyLine(out, "RName", st.RName);
  KeyLine(out, "RCall", st.RCall);
  KeyLine(out, "RAdr1", st.RAdr1);
  KeyLine(out, "RAdr2", st.RAdr2);
  KeyLine(out, "RPoCo", st.RPoCo);
  KeyLine(out, "RCity", st.RCity);
  KeyLine(out, "RCoun", st.RCoun);
  KeyLine(out, "RPhon", st.RPhon);
  KeyLine(out, "RHBBS", st.RHBBS);
  KeyLine(out, "MOpe1", st.MOpe1);
  KeyLine(out, "MOpe2", st.MOpe2);
  KeyLine(out, "STXEq", st.STXEq);
  KeyLine(out, "SPowe", st.SPowe);
  KeyLine(out, "SRXEq", st.SRXEq);
  KeyLine(out, "SAnte", st.SAnte);
  KeyLine(out, "SAntH", st.SAntH);
  KeyLine(out, "CQSOs", std::to_string(validQsos) + ";1");
  KeyLine(out, "CQSOP", std::to_string(validPoints));
  KeyLine(out, "CWWLs", Claimed(log.SquareCount, d.WWLBonus, d.WWLMultiplier));
  // The count is widened to long long before multiplying, so count × bonus is not computed in int.
  KeyLine(out, "CWWLB", std::to_string(static_cast<long long>(log.SquareCount) * d.WWLBonus));
  KeyLine(
      out, "CExcs",
      Claimed(log.ExchangeMultiplierCount, d.OptionalExchangeBonus, d.OptionalExchangeMultiplier));
  KeyLine(out, "CExcB",
          std::to_string(static_cast<long long>(log.ExchangeMultiplierCount) *
                         d.OptionalExchangeBonus));
  KeyLine(out, "CDXCs", Claimed(log.DxccCount, d.DXCCBonus, d.DXCCMultiplier));
  KeyLine(out, "CDXCB", std::to_string(static_cast<long long>(log.DxccCount) * d.DXCCBonus));
  KeyLine(out, "CToSc", std::to_string(std::llround(log.TotalScore)));
  const LongestQsoResult odx = LongestQso(log, d);
  // A slot of 0 means no longest QSO was found. ";;" keeps the three fields, empty.
  if (odx.slot == 0) {
    KeyLine(out, "CODXC", ";;");
  } else {
    const QsoRecord& qso = log.Qso(odx.slot);
    KeyLine(out, "CODXC",
            std::string(qso.Callsign.view()) + ";" + std::string(qso.Wwl.view().substr(0, 6)) +
                ";" + std::to_string(qso.Km));
  }

  out += "[Remarks]";
  out += kEol;
  // An empty comment leaves [Remarks] followed directly by the next section.
  if (!log.Comment.empty()) {
    out += AsciiText(log.Comment.view());
    out += kEol;
  }

  // The marks are indexed by slot, which is why i is the slot itself.
  const NewMultiplierMarks marks = MarkNewMultipliers(log, d, n);
  std::string lines;
  int count = 0;
  for (int slot = 1; slot <= n; ++slot) {
    // Only removed QSOs are left out. Error and duplicate QSOs are written, and count counts
    // exactly the lines written, so N matches the checker's line count.
    if (log.Qso(slot).IsRemoved()) continue;
    const size_t i = static_cast<size_t>(slot);
    lines += EdiQsoLine(input.source, slot, SentSerial(log, slot), marks.exchange[i],
                        marks.square[i], marks.dxcc[i]);
    lines += kEol;
    ++count;
  }
  // Written only now, after the lines are built, because N must come before them.
  out += "[QSORecords;" + std::to_string(count) + "]";
  out += kEol;
  out += lines;
  out += "[END;Mirvak " + AsciiText(input.programVersion) + "]";
  out += kEol;
  return out;
}

}  // namespace core
