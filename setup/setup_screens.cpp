/*
 * Runs the set-up screens: a numbered menu whose choices edit the station file, the pages of keys
 * from setup_pages, or the band settings, all on copies until the operator leaves the menu. Pages
 * 2 to 7 turn each PageKeys entry into a form row. A row's value is the key's written text, and
 * its check reads typed text into a scratch configuration; on OK the rows are read back into the
 * working configuration. On leaving, changes are found by comparing each key's written text and
 * the operator is asked whether to save. A successful save is copied into the running program,
 * followed by a note naming device changes that wait for the next start.
 */
#include "setup/setup_screens.h"

#include <algorithm>

#include "core/files/disk_space.h"
#include "core/files/key_lines.h"
#include "core/files/test_defaults_file.h"
#include "core/model/band_table.h"
#include "logger/defaults/test_defaults_editor.h"
#include "screen/keys.h"
#include "screen/menu.h"
#include "screen/message_box.h"
#include "screen/window.h"
#include "setup/home_path.h"
#include "setup/setup_form.h"
#include "setup/setup_pages.h"
#include "setup/station_file.h"
#include "text/text_helpers.h"

namespace setup {
namespace {

// ASCII escape. It is added to the save question's answer keys so that Escape returns to the menu
// instead of discarding.
constexpr char kEsc = 27;

/// Whether a value typed into the key's field can be taken: read without
/// fault, and empty only where empty is a value of its own.
bool Accepts(const SetupKey& key, const SetupConfig& config, const std::string& value) {
  // Reads into a copy, so a refused value never touches the configuration being edited.
  SetupConfig scratch = config;
  if (!key.read(scratch, value)) return false;
  // An empty value is taken only when the key, after reading it, writes back empty again. A key
  // whose empty read writes back as, say, "0" refuses the empty field.
  return !value.empty() || key.write(scratch).empty();
}

std::vector<FormRow> RowsOf(int page, const SetupConfig& config) {
  std::vector<FormRow> rows;
  for (const PageKey& pageKey : PageKeys(page)) {
    // Never null here: PageKeys yields only keys that FindSetupKey finds or that SetupKeys
    // supplies.
    const SetupKey* key = FindSetupKey(pageKey.key);
    // Captures config by reference, so the rows must not outlive it. Each check runs against that
    // configuration, not against the other rows being edited.
    auto accepts = [key, &config](const std::string& value) {
      return Accepts(*key, config, value);
    };
    rows.push_back({.label = pageKey.explanation,
                    .flag = key->kind == KeyKind::kFlag,
                    .width = key->width,
                    .value = key->write(config),
                    .accepts = accepts,
                    .help = pageKey.help});
  }
  return rows;
}

// Reads row i into the key of PageKeys(page)[i], relying on RowsOf having built the rows from the
// same list in the same order. The success of each read is not checked here.
SetupConfig WithRows(int page, SetupConfig config, const std::vector<FormRow>& rows) {
  const std::vector<PageKey> keys = PageKeys(page);
  for (size_t i = 0; i < keys.size() && i < rows.size(); ++i)
    FindSetupKey(keys[i].key)->read(config, rows[i].value);
  return config;
}

/// The band table under the bands page, so that the letters need no looking up.
void BandLegend(screen::Screen& s, int row) {
  for (char band = 'A'; band <= 'P'; ++band) {
    // Four bands per legend row, 19 columns apart: 'G' is i = 6, drawn at column 2 + 2 x 19 = 40
    // on row + 1.
    const int i = band - 'A';
    screen::WriteAt(s, 2 + (i % 4) * 19, row + i / 4,
                    std::string(1, band) + " " + core::BandName(band));
  }
}

/// The entry screen's colours as the page holds them now.
void ColourPreview(screen::Screen& s, const SetupConfig& c, int row) {
  screen::WriteAt(s, 2, row, "Preview:");
  // The first colour is the foreground and the second the background; the QSO sample uses the
  // screen colours.
  screen::WriteAtColoured(s, 12, row, c.colours.ScreenText, c.colours.ScreenBackground,
                          " 001 OK1KZ     59 001 599 002 JO70FD   312 km ");
  screen::WriteAtColoured(s, 12, row + 1, c.colours.MenuText, c.colours.MenuBackground,
                          " 1  Menu item ");
  screen::WriteAtColoured(s, 26, row + 1, c.colours.MenuDisabledText, c.colours.MenuBackground,
                          " 2  Not available ");
  screen::WriteAtColoured(s, 12, row + 2, c.colours.HighlightText, c.colours.DialogText,
                          " Duplicate QSO! ");
  // The prompt comes from the texts being edited, so a changed YesNoPrompt row shows here too.
  screen::WriteAtColoured(s, 28, row + 2, c.colours.MenuText, c.colours.DialogText,
                          " " + c.texts.YesNoPrompt + " ");
}

StationValues ReadStation(const logger::SetupRunView& run) {
  StationValues station;
  // A file that cannot be read leaves text empty, and the values are then parsed from that empty
  // text.
  if (auto text = run.disk.ReadWhole(HomePath(run, "STATION.INI"))) station.text = *text;
  station.values = ReadStationText(station.text);
  return station;
}

/// Page 1: the own call and locator in the general test defaults, then STATION.INI.
void StationPage(const logger::SetupRunView& run, StationValues& station) {
  core::TestDefaults defaults;
  // The general test defaults (band ' ') are loaded and edited with confirmation before the
  // station form opens.
  core::LoadTestDefaults(run.screen, run.disk, run.HomeDirectory, ' ', defaults);
  logger::EditTestDefaults(run.screen, logger::DefaultsFilesOf(run), ' ', defaults,
                           {.confirm = true, .firstField = 1});

  std::vector<FormRow> rows;
  // station.values is indexed like StationKeys(), so it must hold a pair for every station key.
  for (size_t i = 0; i < StationKeys().size(); ++i) {
    const StationKey& key = StationKeys()[i];
    rows.push_back({.label = key.explanation,
                    .width = key.width,
                    .value = station.values[i].second,
                    .help = key.help});
  }
  // Only OK copies the rows back; a cancelled form leaves station as it was. Nothing is written
  // here: SaveSetup writes STATION.INI later, only if the values differ from those read at the
  // start.
  if (RunForm(run.screen, rows,
              {.title = "Station data (STATION.INI)", .help = kSetupMenuHelp + kStationPage})) {
    for (size_t i = 0; i < rows.size(); ++i) station.values[i].second = rows[i].value;
  }
}

/// The keys whose values differ between two configurations.
std::vector<std::string> ChangedKeys(const SetupConfig& a, const SetupConfig& b) {
  std::vector<std::string> keys;
  // Keys are compared by their written text, so two values that write the same text count as
  // unchanged. Names come out in key-table order.
  for (const SetupKey& key : SetupKeys())
    if (key.write(a) != key.write(b)) keys.push_back(key.name);
  return keys;
}

/// The box of the keys the start could not read; closed with any answer key.
void ShowRefused(screen::Screen& s, const std::vector<RefusedSetupLine>& refused) {
  constexpr size_t kShown = 14;
  screen::ScreenCopy copy = screen::SaveScreen(s);
  // At most 14 keys are listed, plus one summary line. For example, 20 refused keys show 14 names,
  // then "and 6 more", and the window's bottom is 9 + 14 + 1 = 24.
  const int lines = static_cast<int>(std::min(refused.size(), kShown));
  const int more = refused.size() > kShown ? 1 : 0;
  screen::OpenWindow(s, 18, 5, 65, 9 + lines + more, s.colours.HighlightText, s.colours.DialogText,
                     s.texts.AlertTitle);
  screen::WriteAt(s, 2, 1, "Not read from MIRVAK.INI, default used:");
  for (int i = 0; i < lines; ++i) {
    const RefusedSetupLine& r = refused[static_cast<size_t>(i)];
    // Names are cut to 24 characters so that the name and its line number fit the window.
    screen::WriteAt(s, 4, 2 + i, r.key.substr(0, 24) + " (line " + std::to_string(r.line) + ")");
  }
  if (more != 0)
    screen::WriteAt(s, 4, 2 + lines, "and " + std::to_string(refused.size() - kShown) + " more");
  screen::WriteAt(s, 2, 3 + lines + more, "Press SPACE");
  screen::GetKeyFrom(s, " ", true, kSetupMenuHelp);
  screen::RestoreScreen(s, copy);
}

/// After a save: what takes effect now, and what waits for the next start
/// (devices, where the run cannot open them again).
void TellWhatTakesEffect(const logger::SetupRunView& run, const std::vector<std::string>& changed) {
  screen::Screen& s = run.screen;
  // As many whole key names as fit the box's line, then "...".
  constexpr size_t kLine = 30;
  std::string restart;
  bool more = false;
  for (const std::string& key : changed) {
    if (!OpensDevice(key) || run.reopenDevices) continue;
    const std::string next = restart.empty() ? key : restart + ", " + key;
    // Names are gathered only for device keys, and only when the run cannot reopen devices. Four
    // characters stay free for " ...", and once a name does not fit, every later one is dropped
    // too. For example, LPT1, LPT2, LPT3 and KeyerKind build "LPT1, LPT2, LPT3" (16 characters),
    // and adding KeyerKind makes 27, more than 26, so the line becomes "LPT1, LPT2, LPT3 ...".
    if (more || next.size() > kLine - 4) {
      more = true;
      continue;
    }
    restart = next;
  }
  if (more) restart += " ...";
  // No device change is waiting, so everything changed is in effect, including device keys when
  // the run can reopen them.
  if (restart.empty()) {
    screen::MessageBox(s, true, screen::kNoticeScheme, " ", "Set-up saved", "The changes are",
                       "in effect now", kSetupMenuHelp);
  } else {
    screen::MessageBox(s, true, screen::kNoticeScheme, " ", "Set-up saved",
                       "At the next start of Mirvak:", restart, kSetupMenuHelp);
  }
}

}  // namespace

void ApplyToRun(const logger::SetupRunView& run, const SetupConfig& config) {
  bool devices = false;
  for (const SetupKey& key : SetupKeys()) {
    if (!OpensDevice(key.name)) continue;
    // write takes a whole configuration, so the running values are put into a copy of config to
    // compare one device key before and after.
    SetupConfig before = config;
    before.values = run.setup;
    devices = devices || key.write(before) != key.write(config);
  }
  // run.setup holds the new values before reopenDevices is called. The callback runs at most once,
  // however many device keys changed, and never when it is empty.
  run.setup = config.values;
  if (devices && run.reopenDevices) run.reopenDevices();
  // Colours, texts and the two entry options go straight to the screen, so they need no restart.
  run.screen.colours = config.colours;
  run.screen.texts = config.texts;
  run.screen.overwriteMode = config.overwriteMode;
  run.screen.slashKey = config.slashKey;
}

bool EditSetupPage(screen::Screen& s, int page, SetupConfig& config, std::string_view title) {
  std::vector<FormRow> rows = RowsOf(page, config);
  // An empty title falls back to the page's menu title. The help is the page's section: 400 + 7 =
  // 407 for the display page.
  FormOptions options{.title = title.empty() ? PageTitle(page) : std::string(title),
                      .help = static_cast<uint16_t>(kSetupMenuHelp + page)};
  if (page == kBandsPage) {
    options.below = [](screen::Screen& screen, const std::vector<FormRow>&, int row) {
      BandLegend(screen, row);
    };
  } else if (page == kDisplayPage) {
    // The preview rebuilds a configuration from the rows as they stand each time it draws, leaving
    // config itself unchanged until OK.
    options.below = [page, &config](screen::Screen& screen, const std::vector<FormRow>& now,
                                    int row) {
      ColourPreview(screen, WithRows(page, config, now), row);
    };
  }
  // Cancel leaves config untouched.
  if (!RunForm(s, rows, options)) return false;
  config = WithRows(page, config, rows);
  return true;
}

bool SaveSetup(const logger::SetupRunView& run, const SetupConfig& config,
               const StationValues& before, const StationValues& station,
               const BandSettingsChanges& bands) {
  run.DialogCancelled = false;
  // Nothing is written when the space check fails or is cancelled.
  if (!core::CheckDiskSpace(run.screen, run.disk, core::DiskCheck::kIniFile, 0, "",
                            run.DialogCancelled))
    return false;
  auto write = [&run](const std::string& name, const core::KeyLineValues& values,
                      std::string_view newFileText) {
    const platform::WriteResult written =
        core::SaveKeyLines(run.disk, HomePath(run, name), values, newFileText);
    if (!written.ok) {
      // Shows a warning with the file name and the first 30 characters of the error.
      screen::MessageBox(run.screen, true, screen::kWarningScheme, "\x1b",
                         run.screen.texts.AlertTitle, name + " not written",
                         written.error.substr(0, 30), 9);
    }
    return written.ok;
  };
  // The main set-up file is always written, the station file only when it changed, and the band
  // settings last. A failure stops the rest, but files written before it stay written.
  if (!write("MIRVAK.INI", SetupKeyValues(config), kSetupFileHeader)) return false;
  if (station.values != before.values && !write("STATION.INI", station.values, "")) return false;
  return SaveBandSettingsChanges(run, bands);
}

bool RunSetupScreens(const logger::SetupRunView& run, SetupConfig& config,
                     const std::vector<RefusedSetupLine>& refused,
                     const logger::SetupBandView* loggedBand) {
  screen::Screen& s = run.screen;
  if (!refused.empty()) ShowRefused(s, refused);
  // Pages edit this working copy; config changes only after a successful save.
  SetupConfig working = config;
  const StationValues stationBefore = ReadStation(run);
  StationValues station = stationBefore;
  BandSettingsChanges bands;
  for (;;) {
    screen::MenuItems items;
    items[0] = "12345678";
    for (int page = 1; page <= kPageCount; ++page)
      items[static_cast<size_t>(page)] = PageTitle(page);
    const char answer = screen::NumberedMenu(s, items,
                                             {.title = "Change set-up",
                                              .header = "Please select number",
                                              .footer = "ESC to " + s.texts.EscMenuWord,
                                              .help = kSetupMenuHelp,
                                              .clearWorkArea = true});
    if (answer == '1') {
      StationPage(run, station);
      continue;
    }
    if (answer >= '2' && answer <= '7') {
      // answer - '0' turns the menu key into the page number, so '2' opens page 2.
      EditSetupPage(s, answer - '0', working);
      continue;
    }
    if (answer == '8') {
      // Uses the working bands, so bands chosen on page 2 in this session apply before anything is
      // saved.
      BandSettingsPage(run, working.values.SetupBands, bands);
      continue;
    }
    // Any other answer leaves the menu; with nothing changed, the function returns false without
    // asking.
    const std::vector<std::string> changed = ChangedKeys(config, working);
    if (changed.empty() && station.values == stationBefore.values && bands.empty()) return false;
    std::string keys = s.texts.YesNoKeys;
    keys += kEsc;
    const char save =
        screen::MessageBox(s, true, screen::kQuestionScheme, keys, "Set-up changed",
                           "The set-up was changed,", "save the changes?", kSetupMenuHelp);
    if (save == kEsc) continue;  // back to the pages
    // Any answer other than the first yes/no key, uppercased, discards all changes and returns
    // false.
    if (save != text::UpperChar(s.texts.YesNoKeys[0])) return false;
    // A failed save returns to the menu with every edit kept.
    if (!SaveSetup(run, working, stationBefore, station, bands)) continue;
    config = working;
    ApplyToRun(run, config);
    // Hands the band settings of the band being logged, if they changed, to the logging session.
    if (loggedBand != nullptr) {
      const auto logged = bands.find(loggedBand->Band);
      if (logged != bands.end()) loggedBand->bandSettings = logged->second;
    }
    TellWhatTakesEffect(run, changed);
    return true;
  }
}

}  // namespace setup
