/*
 * Resets a band log, derives the serial sent for a slot, and finds the longest valid QSO.
 */
#include "core/model/band_log.h"

#include <algorithm>

namespace core {

void ClearBandLog(BandLog& log) {
  log.QsoCount = 0;
  log.TotalQsoPoints = 0;
  log.TotalScore = 0;
  log.SquareCount = 0;
  log.DxccCount = 0;
  log.ExchangeCount = 0;
  // The multiplier count goes with the counts: a new or loaded log must not
  // score the previous contest's exchanges.
  log.ExchangeMultiplierCount = 0;
  log.Comment.clear();
  log.LastLineCut = false;
  std::fill(log.Qsos.begin(), log.Qsos.end(), QsoRecord{});
  for (auto& op : log.Operators) op.clear();
  log.ExchangeList.Counters.fill(0);
}

int SentSerial(const BandLog& log, int slot) {
  slot = std::clamp(slot, 0, kLastQsoSlot);
  int k = slot;
  while (k > 0 && log.Qso(k).SentSerial <= 0) --k;
  const int counted = (k > 0 ? log.Qso(k).SentSerial : 0) + (slot - k);
  return std::min(counted, kMaxSerialSent);
}

LongestQsoResult LongestQso(const BandLog& log, const TestDefaults& defaults) {
  LongestQsoResult best;
  if (defaults.WWLUsed == 0) return best;
  const int last = std::min<int>(log.QsoCount, kLastQsoSlot);
  for (int slot = 1; slot <= last; ++slot) {
    const QsoRecord& qso = log.Qso(slot);
    // The check best.slot == 0 accepts the first valid QSO whatever its Km. The strict > then
    // keeps the earliest slot when two QSOs tie.
    if (qso.Status() == 'V' && (best.slot == 0 || qso.Km > best.km)) {
      best.km = qso.Km;
      best.slot = slot;
    }
  }
  return best;
}

}  // namespace core
