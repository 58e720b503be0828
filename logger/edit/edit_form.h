#pragma once
#include <string>
#include <vector>

#include "logger/edit/qso_edit_values.h"
#include "logger/entry/band_session.h"

namespace logger {

/// The rows of the edit form, in their order on screen.
enum class EditRow {
  kOperator,
  kDate,
  kTime,
  kCallsign,
  kMode,
  kRstSent,
  kRstReceived,
  kSerial,
  kExchange,
  kWwl,
  kQsl,
  kFooter,
};

/// Which rows the contest's exchanges give the form, and where they are.
struct EditFormLayout {
  std::vector<EditRow> rows;  ///< the field rows, the first on window row 2
  int footerRow = 0;          ///< two rows below the last field row
  int bottom = 0;             ///< the screen row of the window's lower edge

  /// The window row of a field row (or of the footer).
  int RowOf(EditRow row) const;
  /// The field on a window row; kFooter for the footer row.
  EditRow FieldAt(int windowRow) const;
};

EditFormLayout EditLayoutFor(const core::TestDefaults& defaults);

inline constexpr int kEditFirstRow = 2;
inline constexpr int kEditLabelColumn = 4;
inline constexpr int kEditLoggedColumn = 24;
inline constexpr int kEditValueColumn = 44;

/// The 40-character label of a row, ending in " > ".
std::string EditRowLabel(EditRow row, const core::TestDefaults& defaults);

/// Opens the form's window titled "Edit QSO " and b, and writes every row:
/// label, the value as logged and the value being edited, and the footer.
/// The window is left as the current one.
void DrawEditForm(BandSession& s, int b, const EditFormLayout& layout, const QsoEditValues& logged,
                  const QsoEditValues& edited);

/// The text a row shows of a set of values.
std::string EditRowText(EditRow row, const QsoEditValues& values);

}  // namespace logger
