/*
 * Turns a logged QSO into the edit form's text values, and puts typed values through the same
 * parse-and-format steps the log uses. SaveQsoEdit compares the two results, so only a real change
 * counts as an edit.
 */
#include "logger/edit/qso_edit_values.h"

#include <algorithm>

#include "core/model/field_text.h"
#include "core/model/rst.h"
#include "text/text_helpers.h"

namespace logger {

QsoEditValues EditValuesOf(const BandSession& s, int b) {
  const core::QsoRecord& q = s.log.Qso(b);
  // An operator index past the table is clamped to its last entry, so Operators is never read out
  // of range.
  const size_t op =
      std::min<size_t>(static_cast<size_t>(q.OperatorIndex()), core::kOperatorCount - 1);
  QsoEditValues v;
  v.Operator = s.log.Operators[op].str();
  v.Date = text::NumberText(q.Date);
  v.Time = core::FormatTime(q.Time, false);
  v.Callsign = q.Callsign.str();
  v.Mode = static_cast<uint8_t>(q.Mode());
  v.RstSent = core::FormatRst(q.RstSent, false);
  v.RstReceived = core::FormatRst(q.RstReceived, false);
  v.Serial = core::FormatSerial(q.QsoNoReceived, false);
  v.Exchange = q.OptionalExchange.str();
  v.Wwl = q.Wwl.str();
  v.Qsl = q.QslMark();
  return v;
}

QsoEditValues Normalised(const QsoEditValues& values) {
  QsoEditValues v = values;
  // Each field is parsed and formatted again so that equal meanings give equal text: "7" and "007"
  // for the serial end up the same.
  v.Date = text::NumberText(text::TextToNumber(v.Date, 0, 99999999, 0));
  v.Time = core::FormatTime(text::TextToNumber(v.Time, 0, 9999, 0), false);
  v.RstSent = core::FormatRst(core::ParseRst(v.RstSent), false);
  v.RstReceived = core::FormatRst(core::ParseRst(v.RstReceived), false);
  v.Serial =
      core::FormatSerial(text::TextToNumber(v.Serial, 0, core::kMaxSerialReceived, 0), false);
  return v;
}

}  // namespace logger
