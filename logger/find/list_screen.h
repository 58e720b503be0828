#pragma once
#include <string_view>

#include "logger/entry/band_session.h"
#include "screen/window.h"

namespace logger {

/// Rows of QSO lines (or call database matches) below the heading of a full-screen view.
inline constexpr int kListRows = 22;

/// The bottom row of a full-screen view: blank in the legend colours, the key
/// labels in the label colour and "-" with the word for ESC after them.
void WriteViewFooter(screen::Screen& s, std::string_view labels);

/// The dotted heading of the contest's QSO lines, at the cursor.
void WriteQsoListHeading(BandSession& s);

/// Clears the main window (rows 2..24), leaves it as the window in the screen
/// colours and writes the dotted list heading of the contest on its first row.
void ClearForQsoList(BandSession& s);

/// The common frame of the full-screen QSO lists: saves the screen (the
/// caller restores it with CloseFullScreenView), writes the footer of the
/// list keys and clears the main window with the list heading on its first
/// row; the list uses the 22 rows below.
screen::ScreenCopy OpenListScreen(BandSession& s);

/// Gives the screen saved by OpenListScreen back and has the clock written
/// anew at the next chance.
void CloseFullScreenView(BandSession& s, screen::ScreenCopy& copy);

/// F4: the whole log in QSO order, page by page, with the new-multiplier
/// marks; Home, End, PgUp, PgDn, Up and Down move, ESC returns. Nothing
/// happens while no QSO is logged.
void ShowLogInOrder(BandSession& s);

/// Shift+F4: the same in callsign order (CallOrder), each QSO once, error
/// QSOs left out.
void ShowLogByCall(BandSession& s);

}  // namespace logger
