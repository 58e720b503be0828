// How long the re-check of a full band log takes (after every load and most
// edits), and the distance plus points of every QSO (a re-score).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/bench_database.h"
#include "core/geography/dxcc_database.h"
#include "core/geography/dxcc_lookup.h"
#include "core/geography/locator.h"
#include "core/model/band_log.h"
#include "core/model/recheck.h"
#include "core/model/scoring.h"

namespace {

// A full band log of 1999 QSOs in slots 1 to 1999.
constexpr int kQsos = 1999;  // a full band log

/// A log of 1999 QSOs of many countries and squares, with duplicates, rovers
/// and the exchange PREFIX, as a loaded log holds it.
struct FullLog {
  FullLog() {
    const char* prefixes[] = {"OZ", "DL", "G",  "F",  "SM", "OH", "PA", "OK", "SP",
                              "HA", "S5", "9A", "YO", "UA", "I",  "EA", "LA", "YL"};
    defaults.OptionalExchangeType = "PREFIX";
    // The exchange kind is set on the log as well as the type name on the defaults, as a loaded
    // log would carry both.
    log.ExchangeKind = core::kExchangePrefix;
    for (int i = 1; i <= kQsos; ++i) {
      // Every 20th call comes again (a duplicate); every 50th is a rover.
      const int n = i % 20 == 0 ? i - 7 : i;
      // For n = 13 the call is "UA3NAA": prefix 13, digit 3, then 'A'+13, 'A'+0 and 'A'+0.
      std::string call = std::string(prefixes[n % 18]) + static_cast<char>('0' + n % 10) +
                         static_cast<char>('A' + n % 26) + static_cast<char>('A' + n / 26 % 26) +
                         static_cast<char>('A' + n / 676 % 26);
      if (n % 50 == 0) call += "/R";
      core::QsoRecord& q = log.Qso(i);
      q.Date = 20050704;
      q.Time = static_cast<int16_t>(1400 + i % 60);
      q.SetCallsign(call);
      // The entity and raw-call span are filled in here, as a load does, so the counting passes
      // find them already set.
      const core::CallsignLookup found = core::LookupCallsign(db, call);
      q.Dxcc = found.Dxcc;
      q.RawCallSpan = found.RawCallSpan;
      q.RstSent = 599;
      q.RstReceived = 599;
      q.Wwl = std::string{static_cast<char>('I' + i % 4),  static_cast<char>('M' + i / 4 % 5),
                          static_cast<char>('0' + i % 10), static_cast<char>('0' + i / 10 % 10),
                          static_cast<char>('A' + i % 24), static_cast<char>('A' + i / 24 % 24)};
      q.OptionalExchange = std::string(prefixes[n % 18]) + static_cast<char>('0' + n % 10);
      // Points run from 100 to 799 and repeat every 700 QSOs.
      q.QsoPoints = 100 + i % 700;
    }
    // QsoCount is one past the last QSO, while the re-check below covers only the kQsos logged
    // ones.
    log.QsoCount = kQsos + 1;
    // The statuses a loaded log carries: re-checking it again changes nothing.
    core::RecheckBandLog(log, defaults, db, kQsos);
  }
  core::DxccDatabase db = bench::BenchDatabase();
  core::BandLog log;
  core::TestDefaults defaults;
};

// The log is built on the first call and kept for the rest of the run. Every benchmark below
// shares it, and any change one makes stays for the next.
FullLog& Fixture() {
  static FullLog* full = new FullLog;
  return *full;
}

// Times the whole re-check, which should change nothing because the constructor has already run it
// once.
void BM_RecheckAllPasses(benchmark::State& state) {
  FullLog& f = Fixture();
  for (auto _ : state) {
    core::RecheckBandLog(f.log, f.defaults, f.db, kQsos);
    benchmark::DoNotOptimize(f.log.SquareCount);
  }
  // The counters show what the re-check found, as the last iteration left the log.
  state.counters["squares"] = f.log.SquareCount;
  state.counters["dxccs"] = f.log.DxccCount;
  state.counters["exchanges"] = f.log.ExchangeCount;
}
BENCHMARK(BM_RecheckAllPasses)->Unit(benchmark::kMicrosecond);

void BM_MarkDuplicates(benchmark::State& state) {
  FullLog& f = Fixture();
  // The duplicate pass alone, on the same shared log.
  for (auto _ : state) core::MarkDuplicates(f.log, f.defaults, kQsos);
}
BENCHMARK(BM_MarkDuplicates)->Unit(benchmark::kMicrosecond);

void BM_CountDxccs(benchmark::State& state) {
  FullLog& f = Fixture();
  for (auto _ : state) core::CountDxccs(f.log, f.db, kQsos);
}
BENCHMARK(BM_CountDxccs)->Unit(benchmark::kMicrosecond);

void BM_CountExchanges(benchmark::State& state) {
  FullLog& f = Fixture();
  for (auto _ : state) core::CountExchanges(f.log, f.defaults, kQsos);
}
BENCHMARK(BM_CountExchanges)->Unit(benchmark::kMicrosecond);

void BM_CountSquares(benchmark::State& state) {
  FullLog& f = Fixture();
  for (auto _ : state) core::CountSquares(f.log, kQsos);
}
BENCHMARK(BM_CountSquares)->Unit(benchmark::kMicrosecond);

void BM_DistanceAndPointsFullLog(benchmark::State& state) {
  FullLog& f = Fixture();
  // The own position is converted once, outside the loop, so only the per-QSO work is timed.
  const core::GeoPosition own = core::WwlToPosition("JN58TD");
  const core::ScoringFactors factors;
  // This sets the own locator on the shared defaults, and it stays set for any benchmark that runs
  // afterwards.
  f.defaults.OwnWWL = "JN58TD";
  for (auto _ : state) {
    int64_t total = 0;
    for (int i = 1; i <= kQsos; ++i) {
      const core::QsoRecord& q = f.log.Qso(i);
      const core::DistanceBearing db = core::DistanceAndBearing(own, "JN58TD", q.Wwl, 32767);
      // The points are summed so that every call's result feeds the value handed to DoNotOptimize.
      total += core::CalcQsoPoints(q, f.defaults, f.db, db.Km, factors);
    }
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_DistanceAndPointsFullLog)->Unit(benchmark::kMicrosecond);

}  // namespace
