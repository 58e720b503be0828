#include "logger/start/contest_start.h"

#include <string>

#include "core/files/data_file.h"
#include "core/files/test_defaults_file.h"
#include "core/geography/derived_exchange.h"
#include "core/model/band_log.h"
#include "core/model/recheck.h"
#include "logger/entry/entry_loop.h"
#include "logger/interpret/worked_before.h"
#include "logger/start/band_menu.h"
#include "logger/start/select_contest_file.h"
#include "screen/message_box.h"

namespace logger {
namespace {

constexpr size_t kOwnRawCallWidth = 6;

/// An empty band log for the next contest, with no call order left over.
void ClearContest(LoggerState& state) {
  core::ClearBandLog(state.log);
  state.CallOrder.clear();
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

}  // namespace

void StartFromScratch(LoggerState& state, SetupComponent& setup) {
  state.DialogCancelled = false;
  state.MultibandMode = false;
  state.screen.transmitting = false;
  ClearContest(state);

  // With one set-up band the band menu answers at once.
  BandMenu(state.screen, state.setup.SetupBands, state.log.Band, state.DialogCancelled);
  if (state.DialogCancelled) return;

  core::LoadTestDefaults(state.screen, state.HomeDirectory,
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
  SelectContestFile(state.screen, state.HomeDirectory, startBand, bands, state.log.Band, path,
                    state.DialogCancelled);
  if (state.DialogCancelled) return;

  ClearContest(state);
  core::ContestFiles files{state.screen,   state.disk, state.HomeDirectory,  state.log,
                           state.defaults, state.dxcc, state.DialogCancelled};
  core::LoadBandLog(files, path, true, false);
  if (state.DialogCancelled) return;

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

}  // namespace logger
