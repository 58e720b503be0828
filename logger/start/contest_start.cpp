#include "logger/start/contest_start.h"

#include <string>

#include "core/files/data_file_keep.h"
#include "core/files/data_file_reader.h"
#include "core/files/test_defaults_file.h"
#include "core/geography/derived_exchange.h"
#include "core/model/band_log.h"
#include "core/model/band_table.h"
#include "core/model/calendar.h"
#include "core/model/recheck.h"
#include "logger/entry/entry_loop.h"
#include "logger/entry/log_saving.h"
#include "logger/interpret/worked_before.h"
#include "logger/start/band_menu.h"
#include "logger/start/select_contest_file.h"
#include "screen/menu.h"
#include "screen/message_box.h"

namespace logger {
namespace {

constexpr size_t kOwnRawCallWidth = 6;
constexpr uint16_t kStoredLogHelp = 26;

/// An empty band log for the next contest, with no call order left over.
void ClearContest(LoggerState& state) {
  core::ClearBandLog(state.log);
  state.CallOrder.clear();
  state.entry.DataFileName.clear();
  state.entry.DataFileOwned = false;
}

/// The operator, then the QSO entry loop, which reaches the set-up component
/// through the state.
void EnterLog(LoggerState& state, SetupComponent& setup) {
  state.log.CurrentOperator = 0;
  state.OwnRawCall =
      core::RawCallText(state.dxcc, state.defaults.OwnCall).substr(0, kOwnRawCallWidth);
  setup.ChooseOperator(state.OwnRawCall, state.log.CurrentOperator);
  SetupComponent* const outer = state.setupComponent;
  state.setupComponent = &setup;
  RunEntryLoop(state);
  state.setupComponent = outer;
}

/// Loads the data file at path into the cleared log, checks it again and
/// continues it in the QSO entry loop, saving to the same file.
void ContinueLog(LoggerState& state, SetupComponent& setup, const std::string& path) {
  ClearContest(state);
  core::ContestFiles files{state.screen,   state.disk, state.HomeDirectory,  state.log,
                           state.defaults, state.dxcc, state.DialogCancelled};
  core::LoadBandLog(files, path, true, false);
  if (state.DialogCancelled) return;
  state.entry.DataFileName = path;
  state.entry.DataFileOwned = true;

  screen::StatusBox(state.screen, "Sorting and checking data");
  state.screen.Refresh();
  core::RecheckBandLog(state.log, state.defaults, state.dxcc, state.log.QsoCount);
  // The re-check sorts only for its counts; the worked-before searches need
  // their own order of the loaded QSOs.
  BuildCallOrder(state, state.log.QsoCount);

  setup.BeforeEntry();
  if (state.DialogCancelled) return;

  EnterLog(state, setup);
}

/// What a new log of the band would replace: the data file of today's date.
/// When it holds QSOs the operator continues it, keeps it aside and starts
/// anew, or cancels. Gives true when the new log may start.
bool NewLogMayStart(LoggerState& state, SetupComponent& setup) {
  const int32_t today = core::CurrentUtcDate(state.screen.clock, state.setup.UtcOffsetMinutes);
  const std::string path = core::ContestFileName(state.HomeDirectory, state.log.Band, today, "DAT");
  if (!core::DataFileHoldsQsos(state.disk, path)) return true;
  screen::Screen& s = state.screen;
  screen::MenuItems items;
  items[0] = "123";
  items[1] = "Continue that log";
  items[2] = "Keep it and start a new log";
  items[3] = "Cancel";
  const char answer = screen::NumberedMenu(s, items,
                                           {.title = "Stored log",
                                            .header = "This band has a log of today",
                                            .footer = "ESC to " + s.texts.EscMenuWord,
                                            .help = kStoredLogHelp});
  if (answer == '1') {
    ContinueLog(state, setup, path);
    return false;
  }
  if (answer == '2') {
    const std::string kept = core::KeepDataFileAside(state.disk, path);
    if (!kept.empty()) {
      ShowKeptAside(state, kept);
      return true;
    }
    screen::MessageBox(s, true, screen::kWarningScheme, "\x1b", s.texts.AlertTitle,
                       "The stored log cannot be", "renamed: no new log started", kStoredLogHelp);
  }
  state.DialogCancelled = true;
  return false;
}

}  // namespace

void StartFromScratch(LoggerState& state, SetupComponent& setup) {
  state.DialogCancelled = false;
  state.MultibandMode = false;
  state.screen.transmitting = false;
  ClearContest(state);

  // With one set-up band the band menu answers at once.
  BandMenu(state.screen, state.setup.SetupBands, state.log.Band, state.DialogCancelled);
  if (state.DialogCancelled) return;
  if (!NewLogMayStart(state, setup)) return;

  core::LoadTestDefaults(state.screen, state.disk, state.HomeDirectory,
                         state.setup.TestDefaultsPerBand ? state.log.Band : ' ', state.defaults);
  // Where the test defaults would be edited now (EditTestDefaultsAtStart, no
  // own call, or an own callsign or locator that the load named as not valid:
  // its refused list gives the key of the field to open on), the start goes on
  // with them as loaded: there is no editor of the test defaults yet.

  setup.BeforeEntry();
  if (state.DialogCancelled) return;

  std::string comment;
  setup.AskComment(comment);
  state.log.Comment = comment;
  if (state.DialogCancelled) return;

  EnterLog(state, setup);
}

void ContinueOnOldData(LoggerState& state, SetupComponent& setup) {
  state.MultibandMode = false;
  state.screen.transmitting = false;

  // The selection opens on the start band when the station works that band,
  // else on the first of its bands.
  const std::string& bands = state.setup.SetupBands;
  char startBand = state.setup.StartBand;
  if (!bands.empty() && bands.find(startBand) == std::string::npos) startBand = bands[0];
  std::string path = "*.DAT";
  SelectContestFile(state.screen, state.disk, state.HomeDirectory, startBand, bands, state.log.Band,
                    path, state.DialogCancelled);
  if (state.DialogCancelled) return;

  ContinueLog(state, setup, path);
}

}  // namespace logger
