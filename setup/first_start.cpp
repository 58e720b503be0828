/*
 * Decides whether a home directory has no set-up yet, and walks a new station through three
 * screens: a callsign and locator form, the bands page, and the test defaults editor. Esc at any
 * step returns before anything is written. The bands are edited on a copy of config, and only
 * after both the general test defaults and the set-up are saved does that copy replace config and
 * take effect on the run.
 */
#include "setup/first_start.h"

#include "core/files/test_defaults_file.h"
#include "core/geography/callsign_check.h"
#include "core/geography/locator.h"
#include "core/model/test_defaults.h"
#include "logger/defaults/test_defaults_editor.h"
#include "screen/files.h"
#include "screen/window.h"
#include "setup/home_path.h"
#include "setup/setup_form.h"
#include "setup/setup_pages.h"
#include "setup/setup_screens.h"

namespace setup {
namespace {

// The editor opens on this field, so a single Enter takes the defaults as they stand.
constexpr int kOkMark = 22;
// The characters both fields accept; the callsign adds '/'. Since upper is set, "ok1abc/p" is
// stored as OK1ABC/P.
constexpr std::string_view kLettersAndDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

}  // namespace

bool IsFirstStart(const logger::SetupRunView& run) {
  // An existing MIRVAK.INI alone makes this not a first start.
  if (screen::FileExists(run.disk, HomePath(run, "MIRVAK.INI"))) return false;
  const std::optional<std::string> text =
      run.disk.ReadWhole(core::TestDefaultsFileName(run.HomeDirectory, ' '));
  if (!text) return true;
  core::TestDefaults defaults;
  // OwnCall is cleared before reading, so a file without an OwnCall line, such as one holding only
  // "QSOCalcMethod=2", still counts as a first start.
  defaults.OwnCall = "";
  core::ReadTestDefaultsText(*text, defaults);
  return defaults.OwnCall.empty();
}

void WalkThroughFirstStart(const logger::SetupRunView& run, SetupConfig& config) {
  screen::Screen& s = run.screen;
  // 1: who and where the station is.
  std::vector<FormRow> station = {
      {.label = "Your callsign",
       .width = 14,
       .upper = true,
       .allowed = std::string(kLettersAndDigits) + "/",
       .accepts = [](const std::string& v) { return core::IsValidCallsign(v); },
       .help = kFirstStartCallHelp},
      {.label = "Your locator (WWL), such as JO60LJ",
       .width = 6,
       .upper = true,
       .allowed = std::string(kLettersAndDigits),
       .accepts = [](const std::string& v) { return core::IsNormalWwl(v); },
       .help = kFirstStartLocatorHelp},
  };
  const auto welcome = [](screen::Screen& screen, const std::vector<FormRow>&, int row) {
    screen::WriteAt(screen, 2, row, "Welcome to Mirvak. Three steps set up a new station:");
    screen::WriteAt(screen, 2, row + 1, "1 your callsign and locator, 2 the bands you work,");
    screen::WriteAt(screen, 2, row + 2, "3 the rules of the contest. Then the main menu follows.");
    screen::WriteAt(screen, 2, row + 4,
                    "ESC stops and writes nothing; main menu 5 changes all later.");
  };
  // A false return from RunForm means Esc, and nothing has been written yet.
  if (!RunForm(s, station,
               {.title = "Welcome 1/3: your station", .help = kFirstStartHelp, .below = welcome}))
    return;

  // 2: the bands.
  SetupConfig working = config;
  if (!EditSetupPage(s, kBandsPage, working, "Welcome 2/3: your bands")) return;

  // 3: the contest's rules, with the station's own call and locator.
  core::TestDefaults defaults;
  // The call and locator from step 1 seed the contest's defaults.
  defaults.OwnCall = station[0].value;
  defaults.OwnWWL = station[1].value;
  const logger::DefaultsFiles files{run.disk, run.HomeDirectory, working.values.SetupBands,
                                    working.values.TestDefaultsPerBand, run.DialogCancelled};
  if (!logger::EditTestDefaults(s, files, ' ', defaults, {.firstField = kOkMark}).closedWithEnter)
    return;
  core::NormaliseTestDefaults(defaults);

  run.DialogCancelled = false;
  if (!core::SaveTestDefaults(s, run.disk, run.HomeDirectory, ' ', defaults,
                              working.values.SetupBands, working.values.TestDefaultsPerBand,
                              run.DialogCancelled))
    return;
  const StationValues none;
  if (!SaveSetup(run, working, none, none)) return;
  // config changes only once both files are saved.
  config = working;
  ApplyToRun(run, config);
}

}  // namespace setup
