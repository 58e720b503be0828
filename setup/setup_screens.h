#pragma once
// The set-up screen of main menu 5 and Shift+F9: a menu of pages, each a form,
// and the question whether to save when it is left with changes.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "logger/start/setup_views.h"
#include "setup/band_settings_page.h"
#include "setup/setup_config.h"

namespace setup {

/// Hands the configuration to the logger and the screen, where it takes
/// effect; the printers and the keyer port are opened again when their
/// set-up changed and the run can.
void ApplyToRun(const logger::SetupRunView& run, const SetupConfig& config);

/// Runs the form of page 2..7 on config; false (config as it was) after Esc.
/// The form is titled with the page's name unless a title is given.
bool EditSetupPage(screen::Screen& s, int page, SetupConfig& config, std::string_view title = {});

/// The STATION.INI values and the text they came from.
struct StationValues {
  std::string text;  ///< the file as read; empty when there is none
  std::vector<std::pair<std::string, std::string>> values;
};

/// Writes MIRVAK.INI (over its old text, keeping what the user wrote) after
/// the disk-space check, STATION.INI when its values changed, and the
/// settings file of each band in bands. False, with a message shown or
/// DialogCancelled set, when a file was not written.
bool SaveSetup(const logger::SetupRunView& run, const SetupConfig& config,
               const StationValues& before, const StationValues& station,
               const BandSettingsChanges& bands = {});

/// The set-up screen: shows the keys the start could not read, then the menu
/// of pages until Esc. Leaving with changes asks whether to save; a saved
/// configuration becomes config and takes effect, and the screen names the
/// changed keys that wait for the next start. The band being logged (none:
/// nullptr) takes its display settings at once when they were saved. True
/// when it was saved.
bool RunSetupScreens(const logger::SetupRunView& run, SetupConfig& config,
                     const std::vector<RefusedSetupLine>& refused,
                     const logger::SetupBandView* loggedBand = nullptr);

}  // namespace setup
