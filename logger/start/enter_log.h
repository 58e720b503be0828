#pragma once
#include "logger/entry/band_session.h"
#include "logger/start/setup_component.h"

namespace logger {

/// A contest's first operator: CurrentOperator 0, and OwnRawCall worked out
/// from the session's own call.
void StartOperator(BandSession& session);

/// The operator chosen with the set-up component, then the QSO entry loop,
/// which reaches the set-up component through the run context.
void ChooseOperatorAndLog(BandSession& session, SetupComponent& setup);

/// A contest that logs one band: StartOperator, then ChooseOperatorAndLog.
void EnterLog(BandSession& session, SetupComponent& setup);

}  // namespace logger
