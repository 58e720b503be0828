/*
 * Runs the edit form for one logged QSO. EditQso fills an EditForm with the logged values and a
 * copy to edit, saves the screen and draws the form. It then hands the form to RunForm, which
 * moves between rows with FieldStep and lets EditField run each row's input. RunForm keeps the
 * cursor on a row until that row's Acceptable check passes. Enter on an acceptable row passes both
 * value sets to SaveQsoEdit, and Esc drops the edit. Whatever the outcome, the screen under the
 * form and the cursor state are restored.
 */
#include "logger/edit/edit_qso.h"

#include <string>
#include <string_view>

#include "core/geography/callsign_check.h"
#include "core/geography/dxcc_lookup.h"
#include "core/geography/locator.h"
#include "core/model/calendar.h"
#include "core/model/exchange_kind.h"
#include "core/model/recheck.h"
#include "core/model/rst.h"
#include "logger/edit/edit_form.h"
#include "logger/edit/save_qso_edit.h"
#include "logger/views/main_screen.h"
#include "screen/choice_fields.h"
#include "screen/fields.h"
#include "screen/keys.h"
#include "screen/line_edit.h"
#include "screen/message_box.h"
#include "screen/window.h"
#include "text/text_helpers.h"
#include "text/validation.h"

namespace logger {
namespace {

// The characters each text field lets through.
constexpr std::string_view kCallChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/";
constexpr std::string_view kNameChars = "ABCDEFGHIJKLMNOPQRSTUVWX0123456789YZ";
constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kRstChars = "123456789AMS";
constexpr std::string_view kWwlChars = "ABCDEFGHIJKLMNOPQRSTUVWX0123456789";
constexpr std::string_view kQslMarks = " QRSX\\";
constexpr uint16_t kDuplicateHelp = 9;

// The state one run of the form shares between its steps. logged stays as read from the log and is
// the reference for change detection and the duplicate check; edited is what the fields change in
// place.
struct EditForm {
  BandSession& s;
  int b;
  EditFormLayout layout;
  QsoEditValues logged;
  QsoEditValues edited;
  std::string warnedCall;  ///< the duplicate callsign already reported
};

// Runs the input of one row at the value column and gives the key that ended it. The footer gets a
// plain button field.
platform::KeyPair EditField(EditForm& f, EditRow row) {
  screen::Screen& scr = f.s.run.screen;
  const int x = kEditValueColumn;
  const int y = f.layout.RowOf(row);
  QsoEditValues& v = f.edited;
  // Every text field upper-cases its input; only the callsign row lets a slash through.
  auto text = [&](std::string& value, int width, std::string_view allowed, uint16_t help,
                  bool slash = false) {
    return screen::TextField(
        scr, x, y, value,
        {.width = width, .allowed = allowed, .slashAllowed = slash, .upper = true, .help = help});
  };
  switch (row) {
    case EditRow::kOperator:
      return text(v.Operator, 6, kNameChars, 1114);
    case EditRow::kDate:
      return text(v.Date, 8, kDigits, 1115);
    case EditRow::kTime:
      return text(v.Time, 4, kDigits, 1116);
    case EditRow::kCallsign:
      return text(v.Callsign, 14, kCallChars, 1117, true);
    case EditRow::kMode:
      return screen::DigitField(scr, x, y, 0, 9, 1118, v.Mode);
    case EditRow::kRstSent:
      return text(v.RstSent, 3, kRstChars, 1119);
    case EditRow::kRstReceived:
      return text(v.RstReceived, 3, kRstChars, 1120);
    case EditRow::kSerial:
      return text(v.Serial, 4, kDigits, 1121);
    case EditRow::kExchange:
      return text(v.Exchange, 6, kNameChars, 1122);
    case EditRow::kWwl:
      return text(v.Wwl, 8, kWwlChars, 1123);
    case EditRow::kQsl:
      return screen::ChoiceField(scr, x, y, kQslMarks, 1124, v.Qsl);
    case EditRow::kFooter:
      break;
  }
  return screen::ButtonField(scr, x, y);
}

int32_t Today(const BandSession& s) {
  return core::CurrentUtcDate(s.run.screen.clock, s.run.setup.UtcOffsetMinutes);
}

/// The edited date and time keep the QSO between its neighbours in the log.
bool InTimeOrder(const EditForm& f, int32_t date, int time) {
  // Equal keys pass, so a QSO may share its minute with a neighbour.
  const core::NeighbourKeyResult keys = core::NeighbourKeys(f.s.log, f.b, date, time);
  return keys.previous <= keys.own && keys.own <= keys.next;
}

/// The time as the form holds it, and as a number; -1 when it is no time.
int EditedTime(EditForm& f) {
  // A short time is padded with leading zeros in the form's own value: "907" becomes "0907".
  // RunForm then writes that padded text back. An empty time stays empty and counts as no time.
  std::string& t = f.edited.Time;
  if (!t.empty() && t.size() < 4) t = text::PadText(t, '0', 4, true);
  return text::ValidTimeText(t) ? text::TextToNumber(t, 0, 2359, -1) : -1;
}

bool DateAcceptable(EditForm& f) {
  const std::string& d = f.edited.Date;
  if (!text::ValidDateText(d)) return false;
  const int32_t date = text::TextToNumber(d, 0, 99999999, 0);
  const int time = EditedTime(f);
  // The date is checked against its neighbours only when the time row holds a valid time; after
  // that, a date later than today is refused.
  if (time >= 0 && !InTimeOrder(f, date, time)) return false;
  return date <= Today(f.s);
}

bool TimeAcceptable(EditForm& f) {
  const int time = EditedTime(f);
  if (time < 0) return false;
  // If the date text is not a number, the logged date is used for the checks.
  const int32_t date = text::TextToNumber(f.edited.Date, 0, 99999999, f.s.log.Qso(f.b).Date);
  if (!InTimeOrder(f, date, time)) return false;
  // A QSO of today cannot be later than now.
  if (date >= Today(f.s)) {
    return time <= core::CurrentUtcTime(f.s.run.screen.clock, f.s.run.setup.UtcOffsetMinutes);
  }
  return true;
}

bool CallsignAcceptable(EditForm& f) {
  std::string& call = f.edited.Callsign;
  // The slashes are collapsed in the form's value itself, so the collapsed callsign is what gets
  // saved.
  core::CollapseSlashes(call);
  // kErrorCall is taken without any callsign checks.
  if (call == core::kErrorCall) return true;
  if (!core::IsValidCallsign(call)) return false;
  const core::CallsignLookup lookup = core::LookupCallsign(f.s.run.dxcc, call);
  // A callsign whose lookup gives no raw-call span is refused.
  if (lookup.RawCallSpan == 0) return false;
  const std::string raw = core::RawCallsign(call, lookup.RawCallSpan);
  // The warning needs a callsign that differs from the logged one and from the one already
  // reported, and another QSO with the same raw call. Leaving the row again with the same callsign
  // therefore shows no second box.
  if (call != f.logged.Callsign && call != f.warnedCall &&
      core::OtherQsoHasRawCall(f.s.log, f.b, raw)) {
    // Reported, and taken all the same: the re-check decides which QSO counts.
    screen::Screen& scr = f.s.run.screen;
    screen::MessageBox(scr, true, screen::kWarningScheme, "\x1b", scr.texts.AlertTitle,
                       "Duplicate QSO!", "", kDuplicateHelp);
    f.warnedCall = call;
  }
  return true;
}

bool Acceptable(EditForm& f, EditRow row) {
  const QsoEditValues& v = f.edited;
  const core::TestDefaults& d = f.s.defaults;
  switch (row) {
    case EditRow::kDate:
      return DateAcceptable(f);
    case EditRow::kTime:
      return TimeAcceptable(f);
    case EditRow::kCallsign:
      return CallsignAcceptable(f);
    case EditRow::kRstSent:
      // Empty reports, exchanges and locators are taken; rows not listed here, including the
      // footer, are always acceptable.
      return v.RstSent.empty() || core::IsValidRst(v.RstSent);
    case EditRow::kRstReceived:
      return v.RstReceived.empty() || core::IsValidRst(v.RstReceived);
    case EditRow::kExchange:
      return v.Exchange.empty() || core::FindExchange(f.s.log.ExchangeList, f.s.log.ExchangeKind,
                                                      v.Exchange, d.InsertOptionalExchange) != 0;
    case EditRow::kWwl:
      return v.Wwl.empty() || core::IsValidWwl(d.WWLType, v.Wwl);
    default:
      return true;
  }
}

/// Runs the form until Esc or Enter on an acceptable row; gives true for Enter.
bool RunForm(EditForm& f, int row) {
  // The key starts cleared, so the first pass steps with a zero scan code and the form starts on
  // the row it was given.
  platform::KeyPair key{};
  for (;;) {
    // Only an extended key moves the row, within kEditFirstRow to footerRow.
    if (key.ch == 0) screen::FieldStep(kEditFirstRow, f.layout.footerRow, key.scan, row);
    const EditRow field = f.layout.FieldAt(row);
    key = EditField(f, field);
    if (key.ch == 27) return false;
    // Only Enter, Up or Down leave a row; any other key the field gives back keeps the cursor
    // there.
    const bool leaving = key.ch == 13 || screen::line_edit::IsUpOrDown(key);
    if (!leaving || (field != EditRow::kFooter && !Acceptable(f, field))) {
      key = {};  // the row keeps the cursor
      continue;
    }
    if (field != EditRow::kFooter) {
      // The value as taken (a time padded, slashes collapsed).
      screen::WriteAt(f.s.run.screen, kEditValueColumn, f.layout.RowOf(field),
                      EditRowText(field, f.edited));
    }
    // Enter on any acceptable row, not only on the OK button, ends the form with a save.
    if (key.ch == 13) return true;
  }
}

}  // namespace

bool EditQso(BandSession& s, bool startOnCallsign, int b) {
  // Only slots 1 to QsoCount-1 hold logged QSOs; any other b returns false before anything is
  // drawn.
  if (b < 1 || b >= s.log.QsoCount) return false;
  screen::Screen& scr = s.run.screen;
  EditForm f{s, b, EditLayoutFor(s.defaults), EditValuesOf(s, b), {}, {}};
  // The edited copy starts equal to the logged values, so confirming at once changes nothing.
  f.edited = f.logged;
  screen::ScreenCopy copy = screen::SaveScreen(scr);
  const bool cursorWasOn = scr.cursorVisible;
  DrawEditForm(s, b, f.layout, f.logged, f.edited);
  // Without startOnCallsign the cursor starts on the OK button, from which Up reaches the QSL row
  // and Down wraps to the operator row.
  const int first = startOnCallsign ? f.layout.RowOf(EditRow::kCallsign) : f.layout.footerRow;
  bool changed = false;
  // changed is true only after Enter, and only when SaveQsoEdit reports that the QSO changed.
  if (RunForm(f, first)) changed = SaveQsoEdit(s, b, f.logged, f.edited);
  if (s.mainScreen != nullptr) s.mainScreen->Clock.RememberedMinute = kClockForced;
  // The saved screen comes back whether the form was confirmed or left with Esc.
  screen::RestoreScreen(scr, copy);
  if (cursorWasOn) screen::CursorOn(scr);
  return changed;
}

}  // namespace logger
