#pragma once
#include <cstdint>
#include <string_view>

#include "core/geography/dxcc_database.h"
#include "core/model/band_log.h"
#include "core/model/test_defaults.h"

namespace core {

/// The national factors of QSO-points methods 9, 10 and 11; they come from
/// the set-up, not from the test defaults.
struct ScoringFactors {
  int Method9Factor = 1;
  int Method10Factor = 1;
  int Method11Factor = 1;
};

/// What one QSO's points depend on.
struct QsoPointsInput {
  int method = 1;             ///< QSOCalcMethod, 1..11
  std::string_view dxccName;  ///< name of the QSO's DXCC entity
  std::string_view wwl;       ///< received locator
  std::string_view ownWwl;    ///< OwnWWL, for the square distance of method 4
  int multiplier = 1;         ///< QSOPointsMultiplier
  int32_t minPoints = 1;      ///< below this a QSO scores 0
  int32_t maxPoints = 999999;
  int mode = 0;   ///< mode code
  double km = 0;  ///< distance as a real number
};

/// The points of one QSO by its method, bounded: above maxPoints it gets
/// maxPoints, below minPoints 0. An unknown method scores 0.
int32_t CalcQsoPoints(const QsoPointsInput& input, const ScoringFactors& factors);

/// The same for a QSO of the log with the test defaults' method and bounds.
int32_t CalcQsoPoints(const QsoRecord& qso, const TestDefaults& defaults, const DxccDatabase& dxcc,
                      double km, const ScoringFactors& factors);

/// The distance in large squares between the first four characters of two
/// locators (columns wrap round the globe); 0 when either is shorter.
int SquareDistance(std::string_view ownWwl, std::string_view otherWwl);

/// Whether a QSO can score: a callsign of 3 or more characters other than
/// "ERROR", a DXCC entity, and every exchange part that the test defaults
/// make compulsory (value 1): both reports, the serial number, a locator of
/// at least WWLType; and an exchange that the exchange list accepts.
bool IsComplete(const BandLog& log, const TestDefaults& defaults, int slot);

/// Sets TotalQsoPoints (sum over QSOs 1..n) and TotalScore: the base with its
/// bonuses, times each multiplier term (method 1) or times their sum (method 2).
void CalcTotal(BandLog& log, const TestDefaults& defaults, int n);

}  // namespace core
