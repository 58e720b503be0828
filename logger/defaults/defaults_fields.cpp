/*
 * Edits and displays the twenty value fields and the OK mark of the test-defaults form over a
 * core::TestDefaults record. Single-digit and whole-number fields come from two tables, each entry
 * holding a pointer to the record member and its range, and FindEntry resolves them before any
 * per-field switch. Text, choice, yes/no and maximum-points fields are handled case by case. Each
 * editor runs a screen widget, writes the result straight into the record, and on Esc puts back
 * the value the field had when it was entered if the field's rule does not hold. EditField is
 * called by the form loop once per focus; FieldPrompt, FieldValueText and ListFileMark draw the
 * form.
 */
#include "logger/defaults/defaults_fields.h"

#include <array>
#include <string_view>

#include "core/geography/callsign_check.h"
#include "core/geography/locator.h"
#include "core/model/exchange_kind.h"
#include "screen/choice_fields.h"
#include "screen/fields.h"
#include "screen/files.h"
#include "screen/help_display.h"
#include "screen/keys.h"
#include "screen/line_edit.h"
#include "screen/window.h"
#include "text/text_helpers.h"

namespace logger::defaults {
namespace {

constexpr char kEnter = 13, kEsc = 27;
// Characters the own-callsign field accepts; only that field also sets slashAllowed.
constexpr std::string_view kCallCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/";
// Letters stop at X, matching the RR99XX upper end in the locator prompt.
constexpr std::string_view kLocatorCharacters = "ABCDEFGHIJKLMNOPQRSTUVWX0123456789";
// Shared by fields 3 and 9: the locator set plus Y and Z.
constexpr std::string_view kExchangeCharacters = "ABCDEFGHIJKLMNOPQRSTUVWX0123456789YZ";
constexpr std::string_view kDigits = "0123456789";
// Drawn in field colours while the OK mark has the focus and rewritten plainly when it is left;
// its byte count sets the highlighted width.
constexpr std::string_view kEnterMark = "\x11\xC4\xD9";
// Field 12 takes up to six digits, so 999999 is both the largest value that can be typed and the
// parse limit.
constexpr int kMaxPointsWidth = 6;
constexpr int kMaxPointsLimit = 999999;

// Help topics by field, indexed by field - 1: kHelp[0] belongs to field 1 and kHelp[19] to field
// 20.
constexpr std::array<uint16_t, kLastValueField> kHelp = {
    311, 313, 312, 321, 314, 320, 319, 315, 310, 303,
    305, 306, 304, 317, 318, 301, 302, 308, 309, 316,
};

/// A field of one digit in a range (the "used" switches and the total method).
struct DigitEntry {
  // The field number, which is also the form row it is drawn on.
  int field;
  // The int member of the record that this field shows (FieldValueText) and edits (EditField).
  int core::TestDefaults::*member;
  // Inclusive bounds that the widget is given and that Esc checks; the method of field 20 starts
  // at 1, the used switches at 0.
  int min, max;
};
// Fields 4, 5, 6 and 20; because FindEntry is tried first, a field listed here never reaches the
// switches below.
constexpr std::array<DigitEntry, 4> kDigitFields = {{
    {4, &core::TestDefaults::RSTUsed, 0, 2},
    {5, &core::TestDefaults::QSOUsed, 0, 2},
    {6, &core::TestDefaults::WWLUsed, 0, 2},
    {20, &core::TestDefaults::TotalCalcMethod, 1, 2},
}};

/// A whole-number field in a range.
struct NumberEntry {
  int field;
  int core::TestDefaults::*member;
  int min, max;
};
// Fields 11 and 13..19; the largest bound is 1000, which fits the int16_t that the number widget
// works in.
constexpr std::array<NumberEntry, 8> kNumberFields = {{
    {11, &core::TestDefaults::QSOPointsMultiplier, 1, 100},
    {13, &core::TestDefaults::QSOCalcMethod, 1, 11},
    {14, &core::TestDefaults::WWLBonus, 0, 1000},
    {15, &core::TestDefaults::WWLMultiplier, 0, 100},
    {16, &core::TestDefaults::DXCCBonus, 0, 1000},
    {17, &core::TestDefaults::DXCCMultiplier, 0, 100},
    {18, &core::TestDefaults::OptionalExchangeBonus, 0, 1000},
    {19, &core::TestDefaults::OptionalExchangeMultiplier, 0, 100},
}};

// Linear search by field number; gives nullptr when the field is not in the table, e.g. field 12,
// which has its own editor.
template <typename Entry, size_t N>
const Entry* FindEntry(const std::array<Entry, N>& entries, int field) {
  for (const Entry& entry : entries) {
    if (entry.field == field) return &entry;
  }
  return nullptr;
}

// The own callsign must be non-empty and pass core::IsValidCallsign; the tests show PA/P refused
// and a full call accepted.
bool IsOwnCall(std::string_view call) { return !call.empty() && core::IsValidCallsign(call); }
// The first argument is fixed at 'N' and does not follow the record's WWLType; the tests show a
// four-character locator refused.
bool IsOwnWwl(std::string_view wwl) { return core::IsValidWwl('N', wwl); }
// Rule of fields 3 and 9: any text passes, so Up and Down always leave them and Esc never
// restores.
bool Anything(std::string_view) { return true; }

// Inclusive at both ends: InRange(0, 0, 2) and InRange(2, 0, 2) both hold.
bool InRange(int value, int min, int max) { return value >= min && value <= max; }

/// A text field of the record, edited until it is left by the form's rules.
template <typename Bounded>
platform::KeyPair EditText(screen::Screen& s, int row, Bounded& value,
                           const screen::TextFieldOptions& options,
                           bool (*rule)(std::string_view)) {
  // entered is the value when the field was entered, kept for Esc; text is the working copy the
  // line editor changes.
  const std::string entered = value.str();
  std::string text = entered;
  platform::KeyPair key;
  // Enter never leaves a text field, and Up or Down leave only when the rule accepts the record's
  // value; any other key the editor returns, such as Esc, ends the loop. The record is updated
  // after every return, so a refused value stays in it until the next key.
  do {
    key = screen::TextField(s, kValueColumn, row, text, options);
    value = text;
  } while (key.ch == kEnter || (screen::line_edit::IsUpOrDown(key) && !rule(value.view())));
  // Esc with a refused value puts back the entry value and redraws it padded to the field width,
  // blanking leftover typed characters; Esc with an accepted value keeps it.
  if (key.ch == kEsc && !rule(value.view())) {
    value = entered;
    screen::WriteAt(s, kValueColumn, row, text::PadText(value.view(), ' ', options.width, false));
  }
  return key;
}

platform::KeyPair EditDigit(screen::Screen& s, const DigitEntry& entry, int& value) {
  const int entered = value;
  // The widget works on one unsigned digit, so a stored value outside 0..9 is shown as 0 rather
  // than cast.
  auto digit = static_cast<uint8_t>(InRange(value, 0, 9) ? value : 0);
  const platform::KeyPair key =
      screen::DigitField(s, kValueColumn, entry.field, static_cast<uint8_t>(entry.min),
                         static_cast<uint8_t>(entry.max), FieldHelp(entry.field), digit);
  // Written back before the Esc check, so an out-of-range digit reaches the record briefly: RST
  // typed 5 (range 0..2) then Esc gives 5, which fails InRange and is reset.
  value = digit;
  if (key.ch == kEsc && !InRange(value, entry.min, entry.max)) {
    value = entered;
    screen::WriteAt(s, kValueColumn, entry.field, text::NumberText(value));
  }
  return key;
}

platform::KeyPair EditNumber(screen::Screen& s, const NumberEntry& entry, int& value) {
  const int entered = value;
  // Narrowed to int16_t for the widget; every bound in kNumberFields fits.
  auto number = static_cast<int16_t>(value);
  const platform::KeyPair key =
      screen::NumberField(s, kValueColumn, entry.field, static_cast<int16_t>(entry.min),
                          static_cast<int16_t>(entry.max), FieldHelp(entry.field), number);
  value = number;
  // Example: field 13 (1..11) typed 0 then Esc; 0 fails InRange, so the entry value returns, and
  // the line from kValueColumn is cleared first so longer leftovers do not remain.
  if (key.ch == kEsc && !InRange(value, entry.min, entry.max)) {
    value = entered;
    screen::ClearLineFrom(s, kValueColumn, entry.field);
    s.Write(text::NumberText(value));
  }
  return key;
}

/// Field 12: the maximum points typed as digits, taken as a number each time
/// the line editor returns; it may not fall below the minimum points.
platform::KeyPair EditMaxPoints(screen::Screen& s, core::TestDefaults& d) {
  constexpr int kRow = 12;
  const int entered = d.MaxQSOPoints;
  // Edited as digit text and parsed after each return, because values up to 999999 do not fit the
  // int16_t of the number widget.
  std::string text = text::NumberText(d.MaxQSOPoints);
  platform::KeyPair key;
  do {
    key =
        screen::TextField(s, kValueColumn, kRow, text,
                          {.width = kMaxPointsWidth, .allowed = kDigits, .help = FieldHelp(kRow)});
    // Parsed after every return so the rule below checks what was typed; with MinQSOPoints 5,
    // typing 3 keeps Up and Down from leaving, and Esc restores the entry value.
    d.MaxQSOPoints = text::TextToNumber(text, 0, kMaxPointsLimit, 0);
  } while (key.ch == kEnter ||
           (screen::line_edit::IsUpOrDown(key) && d.MaxQSOPoints < d.MinQSOPoints));
  // The restored number is redrawn padded to six places over the typed digits.
  if (key.ch == kEsc && d.MaxQSOPoints < d.MinQSOPoints) {
    d.MaxQSOPoints = entered;
    screen::WriteAt(s, kValueColumn, kRow,
                    text::PadText(text::NumberText(entered), ' ', kMaxPointsWidth, false));
  }
  return key;
}

platform::KeyPair EditYesNo(screen::Screen& s, int row, bool& value) {
  // Bridges the record's bool and the widget's 0/1 int; any flag other than 1 reads as No.
  int flag = value ? 1 : 0;
  const platform::KeyPair key = screen::YesNoField(s, kValueColumn, row, FieldHelp(row), flag);
  value = flag == 1;
  return key;
}

/// The OK mark: waits for Enter, Esc, Up or Down; F1 shows what its owner gives.
platform::KeyPair EditOkMark(screen::Screen& s, const FieldContext& context) {
  // The OK mark takes no typing, so the cursor is hidden while it has the focus.
  screen::CursorOff(s);
  screen::DrawField(s, kValueColumn, kOkField, s.colours.DialogText, s.colours.HighlightText,
                    static_cast<int>(kEnterMark.size()), kEnterMark);
  platform::KeyPair key;
  for (;;) {
    // Pending keystrokes are flushed before each read.
    screen::FlushKeyboard(s);
    key = screen::ReadKeyPair(s);
    // F1 arrives as ch 0 with the F1 scan code; it shows help and keeps waiting instead of leaving
    // the mark.
    if (key.ch == 0 && key.scan == platform::scan::kF1) {
      if (context.okMarkHelp) {
        context.okMarkHelp();
      } else {
        screen::HelpKey(s, kEditorHelp);
      }
      continue;
    }
    // Any other key is ignored; Up and Down leave so the form can move the focus, and Enter and
    // Esc close the form.
    if (key.ch == kEnter || key.ch == kEsc || screen::line_edit::IsUpOrDown(key)) break;
  }
  // Redrawn in the current colours so the mark no longer looks focused.
  screen::WriteAt(s, kValueColumn, kOkField, kEnterMark);
  return key;
}

}  // namespace

std::string FieldPrompt(int field) {
  // Each prompt is 52 characters, so the value DrawForm writes after it at kPromptColumn 4 starts
  // at kValueColumn 56; the ranges built with NumberText are made once, at the first call, in this
  // function-local static.
  static const std::array<std::string, kLastValueField> prompts = {
      "Own callsign .................................... > ",
      "Own World Wide Locator, AA00AA(00)..RR99XX(99) .. > ",
      "Own optional exchange ........................... > ",
      "RST used as QSO exchange . 0=no/1=used/2=optional > ",
      "QSO numbers used as QSO exchange, 0/1/2 ......... > ",
      "World Wide Locators used as QSO exchange, 0/1/2 . > ",
      "Minimum WWL type Short/Normal/Extended .......... > ",
      "Convert short WWL to closest normal WWL, Y/N .... > ",
      "Optional exchange used as QSO exchange .......... > ",
      "Optional input must be inserted, Y/N ............ > ",
      "QSO-points multiplier, 1..100 ...... (1=no multi) > ",
      "Maximum point-awarding points incl. QSO-p. multi  > ",
      "QSO-points calculation method, 1.." + text::NumberText(11) + " ............ > ",
      "Bonus per each new WWL, 0.." + text::NumberText(1000) + " .... (0=no bonus) > ",
      "Multiplier per each new WWL, 0.." + text::NumberText(100) + "  (0=no multi) > ",
      "Bonus per each new DXCC, 0.." + text::NumberText(1000) + " ................ > ",
      "Multiplier per each new DXCC, 0.." + text::NumberText(100) + " ............ > ",
      "Bonus per each new Optional exchange, 0.." + text::NumberText(1000) + " ... > ",
      "Multiplier per each new Optional exchange, 0.." + text::NumberText(100) + " > ",
      "Total points calculation method, 1.." + text::NumberText(2) + " ........... > ",
  };
  // Fields outside 1..20, such as the OK mark 22, have no prompt.
  if (field < kFirstField || field > kLastValueField) return {};
  return prompts[static_cast<size_t>(field - 1)];
}

uint16_t FieldHelp(int field) {
  // Outside 1..20, the OK mark included, the help is that of the whole form.
  if (field < kFirstField || field > kLastValueField) return kEditorHelp;
  return kHelp[static_cast<size_t>(field - 1)];
}

std::string FieldValueText(const core::TestDefaults& d, int field) {
  // Table fields are shown as plain numbers; the switch covers the rest.
  if (const DigitEntry* entry = FindEntry(kDigitFields, field)) {
    return text::NumberText(d.*(entry->member));
  }
  if (const NumberEntry* entry = FindEntry(kNumberFields, field)) {
    return text::NumberText(d.*(entry->member));
  }
  switch (field) {
    case 1:
      return d.OwnCall.str();
    case 2:
      return d.OwnWWL.str();
    case 3:
      return d.OwnOptionalExchange.str();
    case 7:
      // Single-character fields: the locator type letter as stored, and the flags through
      // YesNoChar.
      return std::string(1, d.WWLType);
    case 8:
      return std::string(1, text::YesNoChar(d.ShortToNormal ? 1 : 0));
    case 9:
      return d.OptionalExchangeType.str();
    case 10:
      return std::string(1, text::YesNoChar(d.InsertOptionalExchange ? 1 : 0));
    case 12:
      return text::NumberText(d.MaxQSOPoints);
    // Row 21 and the OK mark show no value.
    default:
      return {};
  }
}

std::string ListFileMark(platform::Disk& disk, const std::string& homeDirectory,
                         const core::TestDefaults& d) {
  // The list file's path is derived from the exchange type; the tests place the DOK list at
  // DATABASE/MVDOK.VOE under home.
  const std::string path = core::ExchangeListPath(homeDirectory, d.OptionalExchangeType.view());
  // Both results are six characters long, so writing either one fully overwrites the other.
  return screen::FileExists(disk, path) ? "(file)" : "      ";
}

platform::KeyPair EditField(screen::Screen& s, const FieldContext& context, core::TestDefaults& d,
                            int field) {
  // Table fields first, so a field that is in a table never reaches the switch.
  if (const DigitEntry* entry = FindEntry(kDigitFields, field)) {
    return EditDigit(s, *entry, d.*(entry->member));
  }
  if (const NumberEntry* entry = FindEntry(kNumberFields, field)) {
    return EditNumber(s, *entry, d.*(entry->member));
  }
  // Shared by fields 3 and 9: six characters from kExchangeCharacters, uppercased.
  const screen::TextFieldOptions exchange = {
      .width = 6, .allowed = kExchangeCharacters, .upper = true, .help = FieldHelp(field)};
  switch (field) {
    case 1:
      return EditText(s, field, d.OwnCall,
                      {.width = static_cast<int>(core::CallsignText::kMax),
                       .allowed = kCallCharacters,
                       .slashAllowed = true,
                       .upper = true,
                       .help = FieldHelp(field)},
                      IsOwnCall);
    case 2: {
      const platform::KeyPair key = EditText(s, field, d.OwnWWL,
                                             {.width = static_cast<int>(core::WwlText::kMax),
                                              .allowed = kLocatorCharacters,
                                              .upper = true,
                                              .help = FieldHelp(field)},
                                             IsOwnWwl);
      // After the field is left, by whatever key, the locator is drawn again followed by two
      // blanks.
      screen::WriteAt(s, kValueColumn, field, d.OwnWWL.str() + "  ");
      return key;
    }
    case 3:
      return EditText(s, field, d.OwnOptionalExchange, exchange, Anything);
    case 7:
      // A choice among E, N and S, written straight into d.WWLType.
      return screen::ChoiceField(s, kValueColumn, field, "ENS", FieldHelp(field), d.WWLType);
    case 8:
      return EditYesNo(s, field, d.ShortToNormal);
    case 9: {
      const platform::KeyPair key = EditText(s, field, d.OptionalExchangeType, exchange, Anything);
      // The list-file mark is refreshed only when the exchange type is left, not while it is being
      // typed.
      screen::WriteAt(s, kListFileMarkColumn, field,
                      ListFileMark(context.disk, context.homeDirectory, d));
      return key;
    }
    case 10:
      return EditYesNo(s, field, d.InsertOptionalExchange);
    case 12:
      return EditMaxPoints(s, d);
    // Field 22, and any number not handled above, edits the OK mark.
    default:
      return EditOkMark(s, context);
  }
}

}  // namespace logger::defaults
