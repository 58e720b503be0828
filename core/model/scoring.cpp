/*
 * Computes a QSO's points by one of eleven methods, decides whether a QSO is complete enough to
 * score, and combines the points, bonuses and multiplier terms into a band total. The input form
 * of CalcQsoPoints does the method arithmetic in 64 bits and then bounds the result; the record
 * form fills QsoPointsInput from a QsoRecord and the test defaults. Duplicate marking calls
 * IsComplete. CalcTotal reads SquareCount, DxccCount and ExchangeMultiplierCount, so the counting
 * passes must run before it.
 */
#include "core/model/scoring.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "core/geography/locator.h"
#include "core/model/exchange_kind.h"

namespace core {

namespace {

// Compared exactly with the entity names that DxccName gives.
constexpr std::array<std::string_view, 11> kMethod9Names = {"ES", "LA", "LY", "OH", "OH0", "OJ0",
                                                            "OZ", "OY", "TF", "SM", "YL"};
constexpr std::array<std::string_view, 7> kMethod10Names = {"G",  "GD", "GI", "GJ",
                                                            "GM", "GU", "GW"};

/// Nearest integer, halves away from zero.
int64_t Round(double x) { return static_cast<int64_t>(std::llround(x)); }

/// Whole kilometres plus one.
int64_t KmPoints(double km) { return Round(km + 0.5); }

template <size_t N>
bool OneOf(std::string_view name, const std::array<std::string_view, N>& names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

/// The points of a method before bounding, wide enough that no product wraps.
int64_t MethodPoints(const QsoPointsInput& in, const ScoringFactors& f) {
  const int64_t m = in.multiplier;
  const double d = in.km;
  switch (in.method) {
    case 1:
      return KmPoints(d) * m;
    case 2:
      return m;
    case 3:
      // Two points for each full 50 km plus the multiplier: 260 km with multiplier 1 gives 2 * 5 +
      // 1 = 11.
      return 2 * static_cast<int64_t>(std::trunc(d / 50)) + m;
    case 4:
      // A QSO within the same large square scores 2 * m.
      return (SquareDistance(in.ownWwl, in.wwl) + 2) * m;
    case 5:
      // Kilometres are converted to miles, then rounded as in KmPoints.
      return Round(d / 1.609 + 0.5) * m;
    case 6:
      return m + ((in.mode == 2 || in.mode == 4) ? 1 : 0);
    case 7:
      // Distances under 49 km count as 49, so such a QSO scores 50 * m; method 8 likewise scores
      // 10 * m.
      return KmPoints(std::max(d, 49.0)) * m;
    case 8:
      return KmPoints(std::max(d, 9.0)) * m;
    case 9:
      if (OneOf(in.dxccName, kMethod9Names)) return KmPoints(d) * (f.Method9Factor * m);
      return KmPoints(d) * m;
    case 10:
      return OneOf(in.dxccName, kMethod10Names) ? f.Method10Factor * m : m;
    case 11:
      return in.dxccName == "F" ? f.Method11Factor * m : m;
    default:
      return 0;
  }
}

}  // namespace

int32_t CalcQsoPoints(const QsoPointsInput& input, const ScoringFactors& factors) {
  const int64_t points = MethodPoints(input, factors);
  // The maximum is tested before the minimum, so an unknown method's 0 falls below the default
  // minimum of 1 and returns 0.
  if (points > input.maxPoints) return input.maxPoints;
  if (points < input.minPoints) return 0;
  return static_cast<int32_t>(points);
}

int32_t CalcQsoPoints(const QsoRecord& qso, const TestDefaults& defaults, const DxccDatabase& dxcc,
                      double km, const ScoringFactors& factors) {
  // Kept as a string so that the view held in input stays valid during the call.
  const std::string name = DxccName(dxcc, qso.Dxcc);
  QsoPointsInput input;
  input.method = defaults.QSOCalcMethod;
  input.dxccName = name;
  input.wwl = qso.Wwl;
  input.ownWwl = defaults.OwnWWL;
  input.multiplier = defaults.QSOPointsMultiplier;
  input.minPoints = defaults.MinQSOPoints;
  input.maxPoints = defaults.MaxQSOPoints;
  input.mode = qso.Mode();
  input.km = km;
  return CalcQsoPoints(input, factors);
}

int SquareDistance(std::string_view ownWwl, std::string_view otherWwl) {
  if (ownWwl.size() < 4 || otherWwl.size() < 4) return 0;
  if (ownWwl.substr(0, 4) == otherWwl.substr(0, 4)) return 0;
  // Columns come from the first letter and first digit, rows from the second letter and second
  // digit. JO22 against JO55 gives columns 92 and 95 and rows 142 and 145, so the distance is 3.
  const auto column = [](std::string_view w) { return (w[0] - 'A') * 10 + (w[2] - '0'); };
  const auto row = [](std::string_view w) { return (w[1] - 'A') * 10 + (w[3] - '0'); };
  int dx = std::abs(column(ownWwl) - column(otherWwl));
  // There are 180 columns, so AA00 against RA90 gives 179, which is counted as 1.
  if (dx > 90) dx = 180 - dx;
  const int dy = std::abs(row(ownWwl) - row(otherWwl));
  return std::max(dx, dy);
}

bool IsComplete(const BandLog& log, const TestDefaults& d, int slot) {
  const QsoRecord& qso = log.Qso(slot);
  if (qso.Callsign.size() < 3 || qso.Callsign == kErrorCall) return false;
  if (qso.Dxcc == 0) return false;
  // Only the value 1 makes a part compulsory; any other value skips its check.
  if (d.RSTUsed == 1 && (qso.RstSent == 0 || qso.RstReceived == 0)) return false;
  if (d.QSOUsed == 1 && qso.QsoNoReceived == 0) return false;
  if (d.WWLUsed == 1 && !IsValidWwl(d.WWLType, qso.Wwl)) return false;
  // FindExchange gives 0 for an exchange that is not accepted.
  if (!d.OptionalExchangeType.empty() &&
      FindExchange(log.ExchangeList, log.ExchangeKind, qso.OptionalExchange,
                   d.InsertOptionalExchange) == 0) {
    return false;
  }
  return true;
}

void CalcTotal(BandLog& log, const TestDefaults& d, int n) {
  n = std::clamp(n, 0, kLastQsoSlot);
  double points = 0;
  for (int slot = 1; slot <= n; ++slot) points += log.Qso(slot).QsoPoints;
  log.TotalQsoPoints = points;

  const double base = points + static_cast<double>(log.SquareCount) * d.WWLBonus +
                      static_cast<double>(log.DxccCount) * d.DXCCBonus +
                      static_cast<double>(log.ExchangeMultiplierCount) * d.OptionalExchangeBonus;
  // The multiplier terms in the order WWL, exchange, DXCC; absent ones are 0.
  const double terms[] = {
      (d.WWLMultiplier > 0 && log.SquareCount > 0 && d.WWLUsed > 0)
          ? static_cast<double>(log.SquareCount) * d.WWLMultiplier
          : 0,
      (d.OptionalExchangeMultiplier > 0 && log.ExchangeMultiplierCount > 0 &&
       !d.OptionalExchangeType.empty())
          ? static_cast<double>(log.ExchangeMultiplierCount) * d.OptionalExchangeMultiplier
          : 0,
      (d.DXCCMultiplier > 0 && log.DxccCount > 0)
          ? static_cast<double>(log.DxccCount) * d.DXCCMultiplier
          : 0,
  };
  double score = base;
  // Base 1000 with a square term of 10 and a DXCC term of 3 gives 1000 * 13 = 13000 under method
  // 2, and 1000 * 10 * 3 = 30000 otherwise. Zero terms are skipped so they cannot zero the score,
  // and with no positive term the score stays at the base.
  if (d.TotalCalcMethod == 2) {
    const double sum = terms[0] + terms[1] + terms[2];
    if (sum > 0) score = base * sum;
  } else {
    for (double term : terms) {
      if (term > 0) score *= term;
    }
  }
  log.TotalScore = score;
}

}  // namespace core
