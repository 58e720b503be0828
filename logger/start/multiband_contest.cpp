#include "logger/start/multiband_contest.h"

#include <cstddef>
#include <string>

#include "core/geography/locator.h"
#include "core/model/band_table.h"
#include "logger/start/band_attachment.h"
#include "logger/start/band_menu.h"
#include "logger/start/enter_log.h"
#include "logger/start/load_band_session.h"
#include "logger/start/multiband_selection.h"
#include "logger/start/new_band_session.h"

namespace logger {
namespace {

constexpr uint8_t kChangeBand = 1;
constexpr uint8_t kLeaveContest = 3;

MultibandBandMemory& MemoryOf(MultibandMemory& memory, char band) {
  return memory[static_cast<size_t>(band - 'A')];
}

/// The session of a band whose test defaults and comment were entered
/// earlier in this contest and which has no QSO saved yet.
std::unique_ptr<BandSession> KeptBandSession(RunContext& run, char band,
                                             const MultibandBandMemory& kept) {
  auto session = std::make_unique<BandSession>(run);
  core::ClearBandLog(session->log);
  session->log.Band = band;
  session->defaults = kept.Defaults;
  session->log.Comment = kept.Comment;
  session->log.OwnPosition = core::WwlToPosition(session->defaults.OwnWWL);
  return session;
}

/// The operator at the station goes on with the next band: the callsign is
/// looked up in the band log's operator list, or takes its first free place
/// there (the own call being operator 0 of a new log), and becomes the
/// current operator. The index alone would name someone else, or nobody, in
/// another band's list. A full list leaves the operator to be chosen.
void CarryOperator(BandSession& session, const std::string& call) {
  auto& operators = session.log.Operators;
  if (operators[0].empty()) operators[0] = session.run.OwnRawCall;
  session.log.CurrentOperator = 0;
  if (call.empty()) return;
  size_t index = 0;
  while (index < operators.size() && operators[index].view() != call) ++index;
  if (index == operators.size()) {
    index = 0;
    while (index < operators.size() && !operators[index].empty()) ++index;
    if (index == operators.size()) return;
    operators[index] = call;
  }
  session.log.CurrentOperator = static_cast<uint8_t>(index);
}

/// The callsign of the session's current operator; empty when it names none.
std::string OperatorCall(const BandSession& session) {
  const auto& operators = session.log.Operators;
  const size_t index = session.log.CurrentOperator;
  return index < operators.size() ? operators[index].str() : std::string();
}

/// The chain of entry loops, from the first band on.
std::unique_ptr<BandSession> RunBands(RunContext& run, SetupComponent& setup, char band) {
  MultibandMemory memory;
  std::unique_ptr<BandSession> session;
  std::string operatorCall;
  bool firstBand = true;
  for (;;) {
    session.reset();
    run.DialogCancelled = false;
    MultibandBandMemory& kept = MemoryOf(memory, band);
    const bool stamped = !run.BandStamps[static_cast<size_t>(band - 'A')].empty();
    if (stamped) {
      // A band that has saved QSOs comes back from its data file; one that
      // cannot be read ends the contest (the load has said why).
      session = LoadBandSession(run, band);
      if (!session) return nullptr;
    } else if (kept.Kept) {
      session = KeptBandSession(run, band, kept);
    } else {
      session = NewBandSession(run, band);
    }
    BandAttachment attached(setup, *session);

    // The band's settings are read for every band, as each has its own.
    setup.BeforeEntry();
    if (run.DialogCancelled) return session;

    if (!stamped && !kept.Kept) {
      std::string comment;
      setup.AskComment(comment);
      session->log.Comment = comment;
      kept.Kept = true;
      kept.Defaults = session->defaults;
      kept.Comment = session->log.Comment;
    }

    if (firstBand) {
      StartOperator(*session);
      firstBand = false;
    } else {
      CarryOperator(*session, operatorCall);
    }
    ChooseOperatorAndLog(*session, setup);
    operatorCall = OperatorCall(*session);
    // Rules changed on the band before its first QSO (Alt+F2) are the ones a
    // return brings back; once a QSO is saved, its data file holds them.
    if (kept.Kept && run.BandStamps[static_cast<size_t>(band - 'A')].empty()) {
      kept.Defaults = session->defaults;
      kept.Comment = session->log.Comment;
    }

    // A loop that ended at the log's limits (EntryExit 0) ends the contest
    // too: starting the same band again would only end it again.
    const uint8_t exit = session->EntryExit;
    if (exit == kLeaveContest || exit == 0) return session;
    const char next = session->entry.NextBand;
    if (exit == kChangeBand && core::IsBandLetter(next) &&
        run.setup.SetupBands.find(next) != std::string::npos) {
      band = next;
    }
  }
}

}  // namespace

std::unique_ptr<BandSession> MultibandContest(RunContext& run, SetupComponent& setup) {
  run.MultibandMode = true;
  run.screen.transmitting = false;

  setup.MultibandPrepare();
  MultibandSelection(run.screen, run.disk, run.HomeDirectory, run.setup.SetupBands, run.BandStamps);
  setup.MultibandKeep();

  char band = ' ';
  BandMenu(run.screen, run.setup.SetupBands, band, run.DialogCancelled);
  std::unique_ptr<BandSession> session;
  if (!run.DialogCancelled) session = RunBands(run, setup, band);
  run.MultibandMode = false;
  return session;
}

}  // namespace logger
