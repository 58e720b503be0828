#pragma once
#include <string>
#include <string_view>

#include "logger/entry/band_session.h"
#include "logger/entry/entry_colours.h"
#include "logger/start/ask_qso_number.h"
#include "logger/views/big_number.h"
#include "logger/views/clock_display.h"
#include "logger/views/key_legend.h"
#include "logger/views/list_heading.h"
#include "logger/views/worked_list.h"

namespace logger {

/// What the entry screen keeps while the program runs: the legend's names
/// and flags, and the minute the clock shows.
struct MainScreenState {
  KeyLegend Legend;
  ClockDisplay Clock;
};

/// Builds the whole entry screen for the band being logged: the key legend on
/// row 25, then in the main window (rows 2..24, left current) the title box,
/// the score labels, the ODX, band and QSO boxes, the log window, the column
/// heading of the current QSO and the clock. Sets display.Legend to the entry
/// loop's legend.
void DrawMainScreen(BandSession& state, MainScreenState& display);

/// The title of the entry screen: own call, own exchange (when the contest
/// has one), own locator (when locators are used) and the current operator
/// in brackets; at most 30 characters.
std::string MainTitleText(const core::TestDefaults& defaults, const core::BandLog& log);

/// Draws the title of the entry screen again over its frame line (after the
/// operator changed), leaving the rest of the screen as it is.
void DrawMainTitle(BandSession& state);

/// The 5-character name of a mode setting for new QSOs (255 is "Auto ");
/// any other code gives unchanged.
std::string ModeSettingName(int code, std::string_view unchanged);

}  // namespace logger
