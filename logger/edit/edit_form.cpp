/*
 * Builds and draws the form that edits one QSO. EditLayoutFor picks the field rows from the
 * contest defaults: operator, date, time, callsign and mode always come first and the QSL row
 * always comes last. It also works out where the footer and the window's lower edge fall. RowOf
 * and FieldAt map between rows and window lines through the order of the rows vector. EditRowLabel
 * and EditRowText give each row's label and its text from a QsoEditValues. DrawEditForm opens the
 * window and writes, on every row, the logged value beside the value being edited.
 */
#include "logger/edit/edit_form.h"

#include <algorithm>

#include "screen/window.h"
#include "text/text_helpers.h"

namespace logger {

// A field's window row is its index in rows plus kEditFirstRow. A row that is not in the layout is
// not found, so it gives the line just after the last field, the blank line above the footer.
int EditFormLayout::RowOf(EditRow row) const {
  if (row == EditRow::kFooter) return footerRow;
  const auto at = std::find(rows.begin(), rows.end(), row);
  return kEditFirstRow + static_cast<int>(at - rows.begin());
}

// Any line outside the field lines, including the blank line and the footer itself, gives kFooter.
EditRow EditFormLayout::FieldAt(int windowRow) const {
  const int index = windowRow - kEditFirstRow;
  if (index < 0 || index >= static_cast<int>(rows.size())) return EditRow::kFooter;
  return rows[static_cast<size_t>(index)];
}

EditFormLayout EditLayoutFor(const core::TestDefaults& defaults) {
  EditFormLayout layout;
  layout.rows = {EditRow::kOperator, EditRow::kDate, EditRow::kTime, EditRow::kCallsign,
                 EditRow::kMode};
  // The bottom of 14 fits the six fixed rows. Inside a window opened at row 4, they fill screen
  // rows 6..11, leaving 12 blank, 13 for the footer and 14 for the edge. Each optional row pushes
  // the bottom down by one, so with every exchange it becomes 14+2+1+1+1 = 19.
  int bottom = 14;
  if (defaults.RSTUsed > 0) {
    layout.rows.push_back(EditRow::kRstSent);
    layout.rows.push_back(EditRow::kRstReceived);
    bottom += 2;
  }
  if (defaults.QSOUsed > 0) {
    layout.rows.push_back(EditRow::kSerial);
    ++bottom;
  }
  if (!defaults.OptionalExchangeType.empty()) {
    layout.rows.push_back(EditRow::kExchange);
    ++bottom;
  }
  if (defaults.WWLUsed > 0) {
    layout.rows.push_back(EditRow::kWwl);
    ++bottom;
  }
  layout.rows.push_back(EditRow::kQsl);
  // One line is left blank between the last field and the footer: with six rows the footer lands
  // on window row 9.
  layout.footerRow = kEditFirstRow + static_cast<int>(layout.rows.size()) + 1;
  layout.bottom = bottom;
  return layout;
}

std::string EditRowLabel(EditRow row, const core::TestDefaults& defaults) {
  switch (row) {
    case EditRow::kOperator:
      return "Operator ............................ > ";
    case EditRow::kDate:
      return "Date ................................ > ";
    case EditRow::kTime:
      return "Time ................................ > ";
    case EditRow::kCallsign:
      return "Callsign ............................ > ";
    case EditRow::kMode:
      return "Modes TX/RX ......................... > ";
    case EditRow::kRstSent:
      return "RST sent ............................ > ";
    case EditRow::kRstReceived:
      return "RST received ........................ > ";
    case EditRow::kSerial:
      return "QSO no. received .................... > ";
    case EditRow::kExchange: {
      // The exchange type and a space overwrite the leading dots, so the label keeps its dots and
      // " > " ending at the same width.
      std::string label = "..................................... > ";
      const std::string type = defaults.OptionalExchangeType.str() + " ";
      label.replace(0, type.size(), type);
      return label;
    }
    case EditRow::kWwl:
      return "WWL ................................. > ";
    case EditRow::kQsl:
      return "QSL card ............................ > ";
    case EditRow::kFooter:
      break;
  }
  return "";
}

std::string EditRowText(EditRow row, const QsoEditValues& v) {
  switch (row) {
    case EditRow::kOperator:
      return v.Operator;
    case EditRow::kDate:
      return v.Date;
    case EditRow::kTime:
      return v.Time;
    case EditRow::kCallsign:
      return v.Callsign;
    case EditRow::kMode:
      // The mode is shown as a single digit character.
      return std::string(1, text::DigitChar(v.Mode));
    case EditRow::kRstSent:
      return v.RstSent;
    case EditRow::kRstReceived:
      return v.RstReceived;
    case EditRow::kSerial:
      return v.Serial;
    case EditRow::kExchange:
      return v.Exchange;
    case EditRow::kWwl:
      return v.Wwl;
    case EditRow::kQsl:
      return std::string(1, v.Qsl);
    case EditRow::kFooter:
      break;
  }
  return "";
}

void DrawEditForm(BandSession& s, int b, const EditFormLayout& layout, const QsoEditValues& logged,
                  const QsoEditValues& edited) {
  screen::Screen& scr = s.run.screen;
  // The window spans columns 10..71, from row 4 down to the layout's bottom.
  screen::OpenWindow(scr, 10, 4, 71, layout.bottom, scr.colours.MenuText,
                     scr.colours.MenuBackground, "Edit QSO " + text::NumberText(b));
  for (const EditRow row : layout.rows) {
    const int y = layout.RowOf(row);
    screen::WriteAt(scr, kEditLabelColumn, y, EditRowLabel(row, s.defaults));
    // The label fills columns 4..43. The logged value, padded by a space on each side, is written
    // over its dots from column 24, and the edited value follows the " > " at column 44.
    screen::WriteAt(scr, kEditLoggedColumn, y, " " + EditRowText(row, logged) + " ");
    screen::WriteAt(scr, kEditValueColumn, y, EditRowText(row, edited));
  }
  // The arrows, the return key's bent arrow, as the keyboard shows them.
  screen::WriteAt(scr, kEditLabelColumn, layout.footerRow,
                  "\x1e        \x1f           ESC-" + scr.texts.EscButtonWord);
  screen::WriteAt(scr, kEditValueColumn, layout.footerRow, "\x11\xc4\xd9-OK");
}

}  // namespace logger
