#include "logger/start/contest_start.h"

#include <string>

#include "core/geography/derived_exchange.h"
#include "logger/entry/entry_loop.h"
#include "logger/start/band_attachment.h"
#include "logger/start/band_menu.h"
#include "logger/start/load_band_session.h"
#include "logger/start/new_band_session.h"
#include "logger/start/select_contest_file.h"

namespace logger {
namespace {

constexpr size_t kOwnRawCallWidth = 6;

/// The operator, then the QSO entry loop, which reaches the set-up component
/// through the run context.
void EnterLog(BandSession& session, SetupComponent& setup) {
  RunContext& run = session.run;
  session.log.CurrentOperator = 0;
  run.OwnRawCall =
      core::RawCallText(run.dxcc, session.defaults.OwnCall).substr(0, kOwnRawCallWidth);
  setup.ChooseOperator(run.OwnRawCall, session.log.CurrentOperator);
  SetupComponent* const outer = run.setupComponent;
  run.setupComponent = &setup;
  RunEntryLoop(session);
  run.setupComponent = outer;
}

}  // namespace

std::unique_ptr<BandSession> StartFromScratch(RunContext& run, SetupComponent& setup) {
  run.DialogCancelled = false;
  run.MultibandMode = false;
  run.screen.transmitting = false;

  // With one set-up band the band menu answers at once.
  char band = ' ';
  BandMenu(run.screen, run.setup.SetupBands, band, run.DialogCancelled);
  if (run.DialogCancelled) return nullptr;

  std::unique_ptr<BandSession> session = NewBandSession(run, band);
  // Where the test defaults would be edited now (EditTestDefaultsAtStart, no
  // own call, or an own callsign or locator that the load named as not valid:
  // its refused list gives the key of the field to open on), the start goes on
  // with them as loaded: there is no editor of the test defaults yet.
  BandAttachment attached(setup, *session);

  setup.BeforeEntry();
  if (run.DialogCancelled) return session;

  std::string comment;
  setup.AskComment(comment);
  session->log.Comment = comment;
  if (run.DialogCancelled) return session;

  EnterLog(*session, setup);
  return session;
}

std::unique_ptr<BandSession> ContinueOnOldData(RunContext& run, SetupComponent& setup) {
  run.MultibandMode = false;
  run.screen.transmitting = false;

  // The selection opens on the start band when the station works that band,
  // else on the first of its bands.
  const std::string& bands = run.setup.SetupBands;
  char startBand = run.setup.StartBand;
  if (!bands.empty() && bands.find(startBand) == std::string::npos) startBand = bands[0];
  std::string path = "*.DAT";
  char band = ' ';
  SelectContestFile(run.screen, run.HomeDirectory, startBand, bands, band, path,
                    run.DialogCancelled);
  if (run.DialogCancelled) return nullptr;

  std::unique_ptr<BandSession> session = LoadBandSession(run, band, path);
  if (!session) return nullptr;
  BandAttachment attached(setup, *session);

  setup.BeforeEntry();
  if (run.DialogCancelled) return session;

  EnterLog(*session, setup);
  return session;
}

}  // namespace logger
