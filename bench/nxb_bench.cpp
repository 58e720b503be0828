// Speed of the call/locator database look-ups on a database of 300 000 stations
// (11.4 MB), made in a temporary directory when the benchmark starts. Set
// MIRVAK_NXB_BENCH_DIR to keep it (as STATIONS.NXB) for timing the NXB program.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/model/calendar.h"
#include "core/nxb/nxb_database.h"
#include "core/nxb/nxb_fragment_search.h"

namespace {

namespace fs = std::filesystem;

constexpr int kStations = 300000;
constexpr size_t kMatchList = 36;

std::string RandomWwl(std::mt19937& random) {
  auto pick = [&](char first, int count) { return static_cast<char>(first + random() % count); };
  std::string w{pick('A', 18), pick('A', 18), pick('0', 10), pick('0', 10)};
  if (random() % 4 != 0) w += {pick('A', 24), pick('A', 24)};
  return w;
}

// The database file and the calls in it, made once.
struct Stations {
  Stations() {
    const char* keep = std::getenv("MIRVAK_NXB_BENCH_DIR");
    dir = keep != nullptr ? fs::path(keep)
                          : fs::temp_directory_path() /
                                ("mirvak_nxb_bench_" + std::to_string(std::random_device{}()));
    removeDir = keep == nullptr;
    fs::create_directories(dir);
    path = (dir / "STATIONS.NXB").string();

    std::mt19937 random(42);
    const char* prefixes[] = {"DL", "DK", "DJ", "G",  "M",   "F",  "OK", "OL", "SP", "SQ",
                              "PA", "PE", "ON", "OE", "HB9", "I",  "IK", "S5", "9A", "YU",
                              "LZ", "HA", "OM", "UA", "RA",  "EA", "SM", "LA", "OZ", "OH",
                              "ES", "YL", "LY", "EI", "GM",  "GW", "CT", "YO", "SV", "UR"};
    std::set<std::string> unique;
    while (static_cast<int>(unique.size()) < kStations) {
      std::string call = prefixes[random() % std::size(prefixes)];
      call += static_cast<char>('0' + random() % 10);
      for (int n = 1 + random() % 3; n > 0; --n) call += static_cast<char>('A' + random() % 26);
      if (random() % 20 == 0) call += "/P";
      unique.insert(call);
    }
    calls.assign(unique.begin(), unique.end());
    std::string bytes;
    bytes.reserve(calls.size() * core::kNxbRecordSize);
    for (const std::string& call : calls) {
      core::NxbRecord r;
      r.Call = call;
      r.Wwl1 = RandomWwl(random);
      if (random() % 5 == 0) r.Wwl2 = RandomWwl(random);
      core::NormaliseNxbRecord(r);
      r.Date = core::DateNumberToPacked(20000101 + (random() % 20) * 10000);
      core::AppendNxbRecord(r, bytes);
    }
    std::ofstream(path, std::ios::binary) << bytes;
    db.Open(path);
  }
  ~Stations() {
    db.Close();
    if (removeDir) fs::remove_all(dir);
  }
  fs::path dir;
  bool removeDir = true;
  std::string path;
  std::vector<std::string> calls;
  core::NxbDatabase db;
};

Stations& Data() {
  static Stations stations;
  return stations;
}

// The exact look-up of a typed callsign: found calls and missed ones in turn.
void BM_NxbFindCall(benchmark::State& state) {
  Stations& s = Data();
  std::mt19937 random(1);
  std::vector<std::string> probes;
  for (int i = 0; i < 4096; ++i) {
    std::string call = s.calls[random() % s.calls.size()];
    if (i % 2) call += "X";
    probes.push_back(call);
  }
  size_t i = 0;
  int64_t found = 0;
  for (auto _ : state) {
    core::NxbRecord r;
    found += core::NxbFindCall(s.db, probes[i++ % probes.size()], r);
    benchmark::DoNotOptimize(r);
  }
  state.counters["found"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_NxbFindCall);

// The match-list search for one keystroke: fragments with fewer than 36 matches make
// the search read the whole database, the worst case; a common one stops early.
void BM_NxbFindFragment(benchmark::State& state, const char* fragment) {
  Stations& s = Data();
  size_t matches = 0;
  for (auto _ : state) {
    auto found = core::NxbFindFragment(s.db, fragment, kMatchList, [] { return false; });
    matches = found.Records.size();
    benchmark::DoNotOptimize(found);
  }
  state.counters["matches"] = static_cast<double>(matches);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(s.db.Bytes().size()));
}
BENCHMARK_CAPTURE(BM_NxbFindFragment, rare_QQX, "QQX")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NxbFindFragment, rare_V0V, "V0V")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NxbFindFragment, absent_9Q0, "9Q0")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NxbFindFragment, common_A0X, "A0X")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NxbFindFragment, common_DL1, "DL1")->Unit(benchmark::kMillisecond);

// Yardsticks on the same bytes: a scan that decodes and tests every record, one pass of
// the C library's memmem, and a plain read of every byte.
void BM_RecordByRecordScan(benchmark::State& state) {
  Stations& s = Data();
  const std::string fragment = "V0V";
  for (auto _ : state) {
    size_t matches = 0;
    core::NxbScan(s.db, [&](int32_t, const core::NxbRecord& r) {
      if (r.Call.find(fragment) != std::string::npos ||
          r.Wwl1.find(fragment) != std::string::npos || r.Wwl2.find(fragment) != std::string::npos)
        ++matches;
      return matches < kMatchList;
    });
    benchmark::DoNotOptimize(matches);
  }
}
BENCHMARK(BM_RecordByRecordScan)->Unit(benchmark::kMillisecond);

void BM_LibcMemmemPass(benchmark::State& state) {
  Stations& s = Data();
  const std::string_view bytes = s.db.Bytes();
  for (auto _ : state) {
    const void* hit = memmem(bytes.data(), bytes.size(), "V0V", 3);
    benchmark::DoNotOptimize(hit);
  }
}
BENCHMARK(BM_LibcMemmemPass)->Unit(benchmark::kMillisecond);

void BM_ReadEveryByte(benchmark::State& state) {
  Stations& s = Data();
  const std::string_view bytes = s.db.Bytes();
  for (auto _ : state) {
    uint64_t sum = 0;
    for (size_t i = 0; i + 8 <= bytes.size(); i += 8) {
      uint64_t w;
      std::memcpy(&w, bytes.data() + i, 8);
      sum += w;
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_ReadEveryByte)->Unit(benchmark::kMillisecond);

}  // namespace
