/*
 * Turns exported band logs into ADIF text. Field writes one "<NAME:length>value " item, leaving it
 * out when the value is empty. AdifRecord writes one QSO's fields in a fixed order and closes them
 * with "<EOR>". AdifText writes a header line and a header block, then a record per kept QSO,
 * input by input, each record ended by CR LF.
 */
#include "core/export/adif_writer.h"

#include "core/export/export_bands.h"
#include "core/model/field_text.h"
#include "core/model/mode_name.h"
#include "core/model/rst.h"

namespace core {
namespace {

// Every line of the file ends in CR LF.
constexpr std::string_view kEol = "\r\n";

// "<NAME:length>value " when there is a value.
void Field(std::string& out, std::string_view name, std::string_view value) {
  // An empty value writes nothing at all, not even the tag, so optional fields simply drop out.
  if (value.empty()) return;
  const std::string ascii = AsciiText(value);
  out += '<';
  out += name;
  out += ':';
  // The length is taken from the converted ASCII text, not the input. "OZ1ABC" gives
  // "<CALL:6>OZ1ABC ".
  out += std::to_string(ascii.size());
  out += '>';
  out += ascii;
  out += ' ';
}

// Only a received card is a "yes"; any other mark means none has come yet.
std::string_view QslReceived(char mark) {
  // A blank mark yields an empty value, so Field leaves QSL_RCVD out.
  if (mark == ' ') return "";
  return mark == 'R' ? "Y" : "N";
}

}  // namespace

std::string_view AdifMode(int mode) { return TransmitModeName(mode); }

std::string AdifRecord(const ExportInput& input, int slot) {
  const BandLog& log = input.source.log;
  const TestDefaults& d = input.source.defaults;
  const QsoRecord& qso = log.Qso(slot);
  // DISTANCE and ANT_AZ are written only when the QSO has a locator.
  const bool located = !qso.Wwl.empty();
  std::string out;
  Field(out, "QSO_DATE", std::to_string(qso.Date));
  Field(out, "TIME_ON", FormatTime(qso.Time, false));
  Field(out, "CALL", qso.Callsign.view());
  Field(out, "BAND", BandNamesFor(log.Band).adif);
  Field(out, "MODE", AdifMode(qso.Mode()));
  Field(out, "RST_SENT", FormatRst(qso.RstSent, false));
  Field(out, "RST_RCVD", FormatRst(qso.RstReceived, false));
  // STX is always written. SRX below is written only for a received number above zero.
  Field(out, "STX", std::to_string(SentSerial(log, slot)));
  if (qso.QsoNoReceived > 0) Field(out, "SRX", std::to_string(qso.QsoNoReceived));
  Field(out, "SRX_STRING", qso.OptionalExchange.view());
  Field(out, "GRIDSQUARE", qso.Wwl.view());
  Field(out, "MY_GRIDSQUARE", d.OwnWWL.view());
  if (located) {
    Field(out, "DISTANCE", std::to_string(qso.Km));
    Field(out, "ANT_AZ", std::to_string(qso.Bearing));
  }
  // The operator's name is the log's Operators entry at the QSO's operator index.
  Field(out, "OPERATOR", log.Operators[static_cast<size_t>(qso.OperatorIndex())].view());
  Field(out, "STATION_CALLSIGN", d.OwnCall.view());
  Field(out, "QSL_RCVD", QslReceived(qso.QslMark()));
  Field(out, "CONTEST_ID", ContestName(input));
  out += "<EOR>";
  return out;
}

std::string AdifText(std::span<const ExportInput> inputs) {
  // With no inputs the version is empty and PROGRAMVERSION drops out, but the header and "<EOH>"
  // are still written.
  const std::string_view version = inputs.empty() ? "" : inputs.front().programVersion;
  std::string out = "ADIF export of Mirvak";
  out += kEol;
  std::string head;
  Field(head, "ADIF_VER", "3.1.0");
  Field(head, "PROGRAMID", "Mirvak");
  Field(head, "PROGRAMVERSION", version);
  out += head;
  out += "<EOH>";
  out += kEol;
  for (const ExportInput& input : inputs) {
    const BandLog& log = input.source.log;
    // Slots are numbered from 1 up to QsoCount.
    for (int slot = 1; slot <= log.QsoCount; ++slot) {
      const QsoRecord& qso = log.Qso(slot);
      // Removed QSOs and those with status 'E' get no record.
      if (qso.IsRemoved() || qso.Status() == 'E') continue;
      out += AdifRecord(input, slot);
      out += kEol;
    }
  }
  return out;
}

}  // namespace core
