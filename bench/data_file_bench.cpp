// How long continuing a contest takes (loading a full band's data file and
// re-checking it), and what one stored QSO costs on disk (an append with its
// flush).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/bench_database.h"
#include "core/files/data_file_reader.h"
#include "core/files/data_file_writer.h"
#include "core/geography/dxcc_lookup.h"
#include "core/model/recheck.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_keyboard.h"
#include "platform/fake/fake_speaker.h"
#include "platform/posix_disk.h"

namespace {

namespace fs = std::filesystem;

// The log holds 1999 QSOs in slots 1 to 1999, and slot 2000 is left for the next entry (see the
// QsoCount set below).
constexpr int kQsos = 1999;  // a full band log

/// A screen on fake devices, the disk, and a data file of 1999 QSOs of many
/// countries and squares with duplicates, rovers and the exchange PREFIX.
struct Setup {
  Setup() {
    fs::create_directories(home);
    const char* prefixes[] = {"OZ", "DL", "G",  "F",  "SM", "OH", "PA", "OK", "SP",
                              "HA", "S5", "9A", "YO", "UA", "I",  "EA", "LA", "YL"};
    defaults.OptionalExchangeType = "PREFIX";
    defaults.QSOUsed = 1;
    log.Band = 'C';
    for (int i = 1; i <= kQsos; ++i) {
      // Only the callsign and exchange depend on n, so QSO 20 (n = 13) repeats the call and
      // exchange of QSO 13. Its locator, time and points still come from i, so they differ.
      const int n = i % 20 == 0 ? i - 7 : i;  // every 20th call comes again
      // For n = 13 the call is prefix 13 ("UA"), digit 3, then 'A'+13, 'A'+0 and 'A'+0, giving
      // "UA3NAA".
      std::string call = std::string(prefixes[n % 18]) + static_cast<char>('0' + n % 10) +
                         static_cast<char>('A' + n % 26) + static_cast<char>('A' + n / 26 % 26) +
                         static_cast<char>('A' + n / 676 % 26);
      // Rovers are the n that are multiples of 50. QSO 50 is one, but QSO 100 is not, because as a
      // 20th QSO its n is 93.
      if (n % 50 == 0) call += "/R";
      core::QsoRecord& q = log.Qso(i);
      q.Date = 20050704;
      q.Time = static_cast<int16_t>(1400 + i % 60);
      q.SetCallsign(call);
      q.SetMode(2);
      q.RstSent = 599;
      q.RstReceived = 579;
      q.QsoNoReceived = static_cast<int16_t>(i);
      // Six-character locators from i. For i = 1 the fields give 'J', 'M', '1', '0', 'B', 'A', so
      // "JM10BA".
      q.Wwl = std::string{static_cast<char>('I' + i % 4),  static_cast<char>('M' + i / 4 % 5),
                          static_cast<char>('0' + i % 10), static_cast<char>('0' + i / 10 % 10),
                          static_cast<char>('A' + i % 24), static_cast<char>('A' + i / 24 % 24)};
      q.OptionalExchange = std::string(prefixes[n % 18]) + static_cast<char>('0' + n % 10);
      q.Km = static_cast<int16_t>(100 + i % 900);
      q.Bearing = static_cast<int16_t>(i % 360);
      q.QsoPoints = 100 + i % 900;
    }
    // QsoCount counts the empty slot after the last QSO, one more than the logged QSOs.
    log.QsoCount = kQsos + 1;
    // The file is written once, before any timing. Every load below reads it back.
    core::WriteBandLog(disk, log, defaults, kQsos, dataFile);
  }
  // Removes the temporary directory together with the data file in it.
  ~Setup() { fs::remove_all(home); }

  platform::fake::FakeKeyboard keyboard;
  platform::fake::FakeSpeaker speaker;
  platform::fake::FakeClock clock;
  screen::Screen s{keyboard, speaker, clock};
  platform::PosixDisk disk;
  core::DxccDatabase db = bench::BenchDatabase();
  std::string home = (fs::temp_directory_path() / "mirvak_data_file_bench").string();
  std::string dataFile = home + "/MV050704.DAT";
  core::BandLog log;
  core::TestDefaults defaults;
  // Handed to ContestFiles together with the screen, disk, home, log, defaults and database.
  bool cancelled = false;
};

void BM_LoadAndRecheckFullLog(benchmark::State& state) {
  Setup setup;
  core::ContestFiles files{setup.s,        setup.disk, setup.home,     setup.log,
                           setup.defaults, setup.db,   setup.cancelled};
  for (auto _ : state) {
    // The log is emptied first, so each iteration loads into a fresh log rather than on top of the
    // previous load.
    core::ClearBandLog(setup.log);
    core::LoadBandLog(files, setup.dataFile, false, false);
    // Re-checks as many QSOs as the load left in QsoCount.
    core::RecheckBandLog(setup.log, setup.defaults, setup.db, setup.log.QsoCount);
    benchmark::DoNotOptimize(setup.log.SquareCount);
  }
  // The counters are read after the loop, so they describe the log as the last iteration left it.
  state.counters["qsos"] = setup.log.QsoCount;
  state.counters["squares"] = setup.log.SquareCount;
  state.counters["bytes"] = static_cast<double>(fs::file_size(setup.dataFile));
}
BENCHMARK(BM_LoadAndRecheckFullLog)->Unit(benchmark::kMillisecond);

void BM_ParseFullLogFromMemory(benchmark::State& state) {
  Setup setup;
  // The text is built once, outside the loop, so only ParseBandLog is timed and no disk is
  // touched.
  const std::string text = core::DataFileText(setup.log, setup.defaults, kQsos);
  for (auto _ : state) {
    core::ClearBandLog(setup.log);
    core::ParseBandLog(text, setup.log, setup.defaults, setup.db);
    benchmark::DoNotOptimize(setup.log.QsoCount);
  }
}
BENCHMARK(BM_ParseFullLogFromMemory)->Unit(benchmark::kMicrosecond);

void BM_AppendOneQso(benchmark::State& state) {
  Setup setup;
  core::ContestFiles files{setup.s,        setup.disk, setup.home,     setup.log,
                           setup.defaults, setup.db,   setup.cancelled};
  setup.log.QsoCount = 1000;  // QSO 999 was just stored
  for (auto _ : state) {
    // A failed append stops the benchmark with an error instead of timing a write that did not
    // happen.
    if (!core::AppendQso(files, setup.dataFile)) state.SkipWithError("append failed");
  }
}
BENCHMARK(BM_AppendOneQso)->Unit(benchmark::kMicrosecond);

void BM_SaveFullLog(benchmark::State& state) {
  Setup setup;
  core::ContestFiles files{setup.s,        setup.disk, setup.home,     setup.log,
                           setup.defaults, setup.db,   setup.cancelled};
  for (auto _ : state) {
    // Each iteration writes all kQsos QSOs to the data file again.
    if (!core::SaveBandLog(files, kQsos, setup.dataFile)) state.SkipWithError("save failed");
  }
}
BENCHMARK(BM_SaveFullLog)->Unit(benchmark::kMillisecond);

}  // namespace
