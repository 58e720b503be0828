/*
 * Builds the fixed-column text of one QSO for the lists and the printer log, and the matching
 * header. FormatQsoLine appends field after field, calling PadTo so that each field starts at a
 * fixed 1-based column. The wide form adds the mode, the locator-conversion mark and the operator.
 * FormatWideQsoLine first runs ModeName, which may ask the user for a missing mode, and then
 * formats. BuildLogHeader blanks the titles of unused columns and, for the wide form, inserts the
 * extra titles.
 */
#include "core/model/qso_line.h"

#include <cstdio>

#include "core/model/field_text.h"
#include "core/model/mode_name.h"
#include "core/model/rst.h"

namespace core {

namespace {

// This only grows the line; a field already longer than the column is not cut.
void PadTo(std::string& line, size_t column) {
  if (line.size() < column) line.append(column - line.size(), ' ');
}

// The number is padded on the left to width, but a longer number is not cut. It pushes the later
// columns to the right.
std::string RightAligned(long value, int width) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%*ld", width, value);
  return buffer;
}

}  // namespace

std::string FormatQsoLine(const BandLog& log, int slot, const TestDefaults& defaults, bool wide,
                          const QsoLineMarks& marks) {
  const QsoRecord& qso = log.Qso(slot);
  // The date (8), a blank, the time (4) and a blank fill columns 1..14, so the callsign starts at
  // column 15.
  std::string line = std::to_string(qso.Date) + ' ' + FormatTime(qso.Time, false) + ' ';
  line += qso.Callsign.view();
  // A callsign of at most 14 characters ends by column 28. Padding to 29 keeps at least one blank
  // before the sent report in columns 30..33.
  PadTo(line, 29);
  line += defaults.RSTUsed > 0 ? FormatRst(qso.RstSent, true) : "   ";
  PadTo(line, 33);
  // The sent serial goes in columns 34..37 even when RSTUsed is 0. The test expects slot 7 to show
  // " 007" while its record's SentSerial is 0.
  line += FormatSerial(SentSerial(log, slot), true) + ' ';
  line += defaults.RSTUsed > 0 ? FormatRst(qso.RstReceived, true) : "   ";
  PadTo(line, 42);
  line += defaults.QSOUsed > 0 ? FormatSerial(qso.QsoNoReceived, true) : "    ";
  if (wide) {
    line += ' ';
    line += ModeNameOf(qso.Mode());
    PadTo(line, 54);
  }
  // With no exchange type, seven blanks take the place of a blank and the 6-character exchange.
  if (!defaults.OptionalExchangeType.empty()) {
    line += ' ';
    line += qso.OptionalExchange.view();
  } else {
    line += "       ";
  }
  // Narrow lines have locators in 54..62 and points in 63..70. The wide form shifts these by the 8
  // mode columns, to 62..70 and 71..78.
  PadTo(line, wide ? 61 : 53);
  if (defaults.WWLUsed != 0 && !qso.Wwl.empty()) {
    line += ' ';
    line += qso.Wwl.view();
  } else {
    line += "       ";
  }
  PadTo(line, wide ? 70 : 62);
  // The wide line's '*' sits in column 71, under the '*' that BuildLogHeader inserts after WWL.
  if (wide) line += qso.WwlConverted() ? '*' : ' ';
  line += ' ' + RightAligned(qso.QsoPoints, 6) + ' ';
  // Without a locator the bearing is blank, but the points are still shown.
  line += qso.Wwl.empty() ? "   " : RightAligned(qso.Bearing, 3);
  line += ' ';
  if (marks.show) {
    line += marks.firstExchange ? 'O' : ' ';
    line += marks.firstSquare ? 'W' : ' ';
    // An entity that could not be found (Dxcc 0) on a QSO that scores points shows '?' instead of
    // the first-DXCC mark.
    if (qso.Dxcc == 0 && qso.QsoPoints > 0) {
      line += '?';
    } else {
      line += marks.firstDxcc ? 'D' : ' ';
    }
  }
  line += qso.QslMark();
  if (wide) {
    line += ' ';
    const int op = qso.OperatorIndex();
    // The 4-bit operator field can hold up to 15, while the operator list has only 10 entries.
    // Higher indices print no name.
    if (op < kOperatorCount) line += log.Operators[static_cast<size_t>(op)].view();
  }
  if (line.size() > kQsoLineWidth) line.resize(kQsoLineWidth);
  return line;
}

std::string FormatWideQsoLine(BandLog& log, int slot, const TestDefaults& defaults,
                              const QsoLineMarks& marks, screen::Screen& screen) {
  // This may ask the user and store the mode in the log, so the formatting below sees it already
  // set.
  ModeName(log, slot, screen);
  return FormatQsoLine(log, slot, defaults, true, marks);
}

std::string BuildLogHeader(const LogHeaderOptions& options) {
  const std::string_view exchangeType = options.exchangeType;
  // The narrow header is 78 characters long. Counting from 1: RST-S-No is 30..37, RST-R-No is
  // 39..46, the exchange title is 48..53, WWL..... is 55..62, Points is 64..69 and OWDQ is 71..74.
  std::string header = "Date.... UTC. Callsign...... RST-S-No RST-R-No ";
  std::string name(exchangeType.substr(0, 6));
  PadTo(name, 6);
  header += name + " WWL..... Points OWDQ REM";
  // Columns below are 1-based, as on the printed page.
  const auto blank = [&header](size_t from, size_t to) {
    for (size_t c = from; c <= to; ++c) header[c - 1] = ' ';
  };
  // These blanks remove the "-No" parts, which leaves "RST-S" and "RST-R".
  if (!options.serialsUsed) {
    blank(35, 37);
    blank(44, 46);
  }
  // Column 71 is the 'O' (first exchange) mark title.
  if (exchangeType.empty()) blank(71, 71);
  if (!options.locatorsUsed) {
    blank(55, 62);
    // Column 72 is the 'W' (first square) mark title.
    blank(72, 72);
  }
  if (!options.wide) return header;
  // Each insert uses positions that already include the shift from the one before. The 8-character
  // "Modes.. " moves WWL..... to 0-based 62..69, so '*' goes in at 70. After that, REM starts at
  // 84, and "OP.... " goes in front of it.
  header.insert(47, "Modes.. ");
  header.insert(70, options.locatorsUsed ? "*" : " ");
  header.insert(84, "OP.... ");
  return options.widePrintStart + header + options.widePrintEnd;
}

}  // namespace core
