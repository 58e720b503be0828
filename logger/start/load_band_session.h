#pragma once
#include <memory>
#include <string>

#include "logger/entry/band_session.h"
#include "logger/start/run_context.h"

namespace logger {

/// The session of band built from its data file, as a continued contest and
/// a return to a band of a multiband contest need it: the band log with its
/// QSOs, comment, operators and test defaults loaded, re-checked under the
/// "Sorting and checking data" box (duplicates, DXCC count, exchange count,
/// square count), the worked-before order and the ODX; the session saves to
/// the same file. nullptr, with
/// DialogCancelled set, when the file could not be loaded (the load has told
/// the operator why).
std::unique_ptr<BandSession> LoadBandSession(RunContext& run, char band,
                                             const std::string& dataFile);

/// The same for the band's contest of a multiband contest: the data file
/// named by the band's stamp in BandStamps. Give a band with a stamp: a band
/// without one starts a new log (NewBandSession).
std::unique_ptr<BandSession> LoadBandSession(RunContext& run, char band);

}  // namespace logger
