/*
 * Brings the stored values of a band log's QSOs in line with the current rules. For each QSO,
 * RescoreQsos recomputes the distance and bearing, and the points where the QSO is complete. For
 * an old-format log it then resets the conversion mark, the operator and the mode. Finally it sets
 * the status from UpgradeStatus. The other two functions scan the QSOs for a missing DXCC entity
 * or run the four re-check counts over them.
 */
#include "tools/upgrade/rescore.h"

#include "core/geography/locator.h"
#include "core/model/recheck.h"

namespace upgrade {

char UpgradeStatus(const core::QsoRecord& qso) {
  if (qso.Callsign == core::kErrorCall) return 'E';
  // For example, "G4" has size 2 and gets 'I' even with a DXCC entity and points, while "G4A" with
  // points gets 'V'.
  if (qso.Dxcc == 0 || qso.RawCallSpan == 0 || qso.Callsign.size() <= 2) return 'I';
  return qso.QsoPoints != 0 ? 'V' : 'D';
}

void RescoreQsos(core::BandLog& log, const core::TestDefaults& defaults,
                 const RescoreContext& context, bool oldFormat) {
  for (int slot = 1; slot <= log.QsoCount; ++slot) {
    core::QsoRecord& qso = log.Qso(slot);
    const core::DistanceBearing way =
        core::DistanceAndBearing(log.OwnPosition, defaults.OwnWWL, qso.Wwl, kSilentKmBell);
    qso.Km = way.KmInteger;
    qso.Bearing = way.BearingInteger;
    // An incomplete QSO keeps the points it was stored with, so its status can still be 'V'.
    if (core::IsComplete(log, defaults, slot)) {
      qso.QsoPoints = core::CalcQsoPoints(qso, defaults, context.dxcc, way.Km, context.factors);
    }
    // The mode is changed only after CalcQsoPoints has run, so an old QSO is scored with the mode
    // it was loaded with.
    if (oldFormat) {
      qso.SetWwlConverted(false);
      qso.SetOperatorIndex(0);
      qso.SetMode(core::AutoMode(qso, core::kAutoModeBit));
    }
    qso.SetStatus(UpgradeStatus(qso));
  }
}

bool AnyDxccMissing(const core::BandLog& log) {
  for (int slot = 1; slot <= log.QsoCount; ++slot) {
    if (log.Qso(slot).Dxcc == 0) return true;
  }
  return false;
}

void RecheckConvertedLog(core::BandLog& log, const core::TestDefaults& defaults,
                         const core::DxccDatabase& dxcc) {
  const int n = log.QsoCount;
  core::MarkDuplicates(log, defaults, n);
  core::CountDxccs(log, dxcc, n);
  core::CountExchanges(log, defaults, n);
  core::CountSquares(log, n);
}

}  // namespace upgrade
