#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "core/geography/geo_position.h"
#include "core/model/exchange_kind.h"
#include "core/model/qso_record.h"
#include "core/model/test_defaults.h"

namespace core {

/// The log of the band being worked. Slots 0..2000 always exist; slot 0 is a
/// blank record and the QSOs occupy 1..QsoCount. Multiplier lists are indexed
/// from 1 and kept in ascending order of their keys.
struct BandLog {
  char Band = ' ';  ///< 'A'..'P', or ' ' where no band is chosen
  std::vector<QsoRecord> Qsos = std::vector<QsoRecord>(kLastQsoSlot + 1);
  uint16_t QsoCount = 0;  ///< highest slot in use
  CommentText Comment;
  uint8_t FileVersion = 0;
  /// The loaded file ended in a QSO line cut short by a write that never
  /// finished (a kill or a power cut in the middle of an append). That line
  /// was left out, and the next save must write the whole file.
  bool LastLineCut = false;
  GeoPosition OwnPosition;
  uint8_t CurrentOperator = 0;  ///< 0..9
  std::array<OperatorText, kOperatorCount> Operators{};

  uint8_t SquareCount = 0;
  std::array<uint16_t, kMaxSquares + 1> NewSquareQsos{};
  uint8_t DxccCount = 0;
  std::array<uint16_t, kMaxDxccs + 1> NewDxccQsos{};
  uint16_t ExchangeCount = 0;
  std::array<uint16_t, kLastQsoSlot + 1> NewExchangeQsos{};
  int32_t ExchangeMultiplierCount = 0;

  core::ExchangeKind ExchangeKind = kExchangeFreeText;
  core::ExchangeList ExchangeList;

  double TotalQsoPoints = 0;
  double TotalScore = 0;

  QsoRecord& Qso(int slot) { return Qsos[static_cast<size_t>(slot)]; }
  const QsoRecord& Qso(int slot) const { return Qsos[static_cast<size_t>(slot)]; }
};

/// Empties the log: counts and totals 0, comment and operators empty, every
/// slot 0..2000 blank, the exchange list's counters 0.
void ClearBandLog(BandLog& log);

/// The serial number sent in the QSO of a slot: the number it was logged
/// with, which never changes. A QSO that carries none (not stored yet, or read
/// from a line without one) counts on from the QSO before it, so the QSO being
/// typed gets the number after the last logged QSO's.
int SentSerial(const BandLog& log, int slot);

/// The valid QSO (status V, slots 1..QsoCount) with the greatest Km, the
/// first one on ties.
struct LongestQsoResult {
  int km = 0;
  int slot = 0;
};

/// (0, 0) when there is no valid QSO or locators are not used.
LongestQsoResult LongestQso(const BandLog& log, const TestDefaults& defaults);

}  // namespace core
