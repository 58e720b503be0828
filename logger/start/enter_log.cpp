/*
 * Begins logging on one band. StartOperator resets the operator and works out OwnRawCall.
 * ChooseOperatorAndLog then hands OwnRawCall to the set-up component before it runs the entry
 * loop.
 */
#include "logger/start/enter_log.h"

#include <cstddef>

#include "core/geography/derived_exchange.h"
#include "logger/entry/entry_loop.h"

namespace logger {
namespace {

// OwnRawCall keeps at most this many characters of the raw own call.
constexpr size_t kOwnRawCallWidth = 6;

}  // namespace

void StartOperator(BandSession& session) {
  RunContext& run = session.run;
  session.log.CurrentOperator = 0;
  run.OwnRawCall =
      core::RawCallText(run.dxcc, session.defaults.OwnCall).substr(0, kOwnRawCallWidth);
}

void ChooseOperatorAndLog(BandSession& session, SetupComponent& setup) {
  RunContext& run = session.run;
  setup.ChooseOperator(run.OwnRawCall, session.log.CurrentOperator);
  // The previous component is put back after the loop, so nested calls leave run.setupComponent as
  // they found it.
  SetupComponent* const outer = run.setupComponent;
  run.setupComponent = &setup;
  RunEntryLoop(session);
  run.setupComponent = outer;
}

void EnterLog(BandSession& session, SetupComponent& setup) {
  StartOperator(session);
  ChooseOperatorAndLog(session, setup);
}

}  // namespace logger
