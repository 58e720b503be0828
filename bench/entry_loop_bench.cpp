// Storing a QSO into a log of 1998 QSOs: everything the entry loop does for
// it except the disk write (points, mode, multiplier updates, the worked-before
// order, the score header and log window, the fresh entry).
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>

#include "core/files/data_file_reader.h"
#include "core/files/data_file_writer.h"
#include "core/geography/dxcc_lookup.h"
#include "core/model/recheck.h"
#include "logger/entry/entry_loop_fixture.h"
#include "logger/entry/entry_rows.h"
#include "logger/entry/process_entry.h"
#include "logger/entry/score_refresh.h"
#include "logger/entry/store_qso.h"
#include "logger/interpret/worked_before.h"
#include "platform/fake/null_disk.h"

namespace {

struct FullLog {
  FullLog() {
    scr.discardTypeAhead = false;
    clock.now = {2024, 5, 4, 14, 12, 0, 0};
    s.run.HomeDirectory = home.Path();
    s.run.setupComponent = &setup;
    s.run.dxcc = logger::testing::SmallDxccDatabase();
    s.log.Band = 'C';
    s.defaults.OwnCall = "OK1KHL";
    s.defaults.OwnWWL = "JO70FD";
    s.defaults.QSOUsed = 1;
    const char* prefixes[] = {"DL", "SP", "OK", "OM", "HA", "OE", "S5", "9A"};
    for (int i = 1; i <= 1998; ++i) {
      core::QsoRecord& q = s.log.Qso(i);
      std::string call = std::string(prefixes[i % 8]) + std::to_string(i % 10) +
                         static_cast<char>('A' + i / 260 % 26) +
                         static_cast<char>('A' + i / 10 % 26) + static_cast<char>('A' + i % 26);
      q.Date = 20240504;
      q.Time = 1200;
      q.SetCallsign(call);
      const core::CallsignLookup found = core::LookupCallsign(s.run.dxcc, call);
      q.Dxcc = found.Dxcc;
      q.RawCallSpan = found.RawCallSpan;
      q.RstSent = 590;
      q.RstReceived = 590;
      q.QsoNoReceived = static_cast<int16_t>(i);
      q.Wwl = std::string("JO") + static_cast<char>('0' + i % 10) +
              static_cast<char>('0' + i / 10 % 10) + "AA";
      q.Km = static_cast<int16_t>(i % 900);
      q.QsoPoints = i % 900 + 1;
    }
    core::RecheckBandLog(s.log, s.defaults, s.run.dxcc, 1998);
    s.log.QsoCount = 1998;
    logger::BuildCallOrder(s, 1998);
    // The data file exists, so each QSO is appended to it (and the append
    // itself goes nowhere).
    s.entry.DataFileName = home.Path() + "/MV240504.DAT";
    std::ofstream(s.entry.DataFileName, std::ios::binary)
        << core::DataFileText(s.log, s.defaults, 1998);
    s.log.QsoCount = 1999;
    logger::ClearEntry(s);
    logger::RefreshScore(s, true);
    saved = s.log;
    savedOrder = s.CallOrder;
  }

  /// Back to 1998 logged QSOs and an empty QSO 1999.
  void Reset() {
    s.log = saved;
    s.CallOrder = savedOrder;
    logger::ClearEntry(s);
  }

  logger::testing::TempHome home{"bench"};
  logger::testing::IdleKeyboard keyboard;
  platform::fake::FakeSpeaker speaker;
  platform::fake::FakeClock clock;
  screen::Screen scr{keyboard, speaker, clock};
  platform::fake::FakeEnvironment environment;
  platform::fake::NullDisk disk;
  logger::testing::RecordingSetup setup;
  logger::RunContext run{scr, environment, disk};
  logger::BandSession s{run};
  core::BandLog saved;
  std::vector<uint16_t> savedOrder;
};

// Enter on a complete line: the words interpreted and the QSO stored.
void BM_EnterStoresQso1999(benchmark::State& state) {
  auto log = std::make_unique<FullLog>();
  for (auto _ : state) {
    state.PauseTiming();
    log->Reset();
    state.ResumeTiming();
    logger::ProcessEntry(log->s, "SP9XYZ 59 59123 KN09AB");
    if (log->s.log.QsoCount != 2000) state.SkipWithError("not stored");
  }
}
BENCHMARK(BM_EnterStoresQso1999)->Unit(benchmark::kMicrosecond);

// The store alone, on a QSO that was typed before the clock started.
void BM_StoreQso1999(benchmark::State& state) {
  auto log = std::make_unique<FullLog>();
  for (auto _ : state) {
    state.PauseTiming();
    log->Reset();
    std::string line = "SP9XYZ 59 59123 KN09AB";
    log->s.run.setup.StoreOnEmptyEnter = true;  // the typed line only fills the QSO
    logger::ProcessEntry(log->s, line);
    log->s.run.setup.StoreOnEmptyEnter = false;
    state.ResumeTiming();
    logger::StoreQso(log->s);
    if (log->s.log.QsoCount != 2000) state.SkipWithError("not stored");
  }
}
BENCHMARK(BM_StoreQso1999)->Unit(benchmark::kMicrosecond);

}  // namespace
