#pragma once
#include "core/geography/dxcc_database.h"
#include "core/model/band_log.h"
#include "core/model/scoring.h"
#include "core/model/test_defaults.h"

namespace upgrade {

/// The alarm distance given to the distance computation: recomputing a log
/// never sounds the alarm, so it is the largest there is.
inline constexpr int kSilentKmBell = 32767;

/// What the recomputation of a log needs besides the log itself.
struct RescoreContext {
  const core::DxccDatabase& dxcc;
  const core::ScoringFactors& factors;
};

/// The status a converted QSO gets: "E" for the callsign "ERROR"; "V" for a
/// QSO with a DXCC entity, a home call, a callsign of more than 2 characters
/// and points; "D" when only the points are missing; "I" otherwise.
char UpgradeStatus(const core::QsoRecord& qso);

/// Recomputes QSOs 1..QsoCount: distance and bearing from the own position,
/// the points of every complete QSO, then the status (a status other than "V"
/// zeroes the points). For a log read from a version-2 file (oldFormat) the
/// points are computed before the mode is known (mode 0), and then the
/// locator conversion mark and the operator are cleared and the mode is taken
/// from the two reports; a current log keeps its mode, operator and marks.
void RescoreQsos(core::BandLog& log, const core::TestDefaults& defaults,
                 const RescoreContext& context, bool oldFormat);

/// Whether any of QSOs 1..QsoCount has no DXCC entity.
bool AnyDxccMissing(const core::BandLog& log);

/// The re-check of a converted log: duplicates, DXCC entities, exchanges and
/// squares, all four in this order, over QSOs 1..QsoCount.
void RecheckConvertedLog(core::BandLog& log, const core::TestDefaults& defaults,
                         const core::DxccDatabase& dxcc);

}  // namespace upgrade
