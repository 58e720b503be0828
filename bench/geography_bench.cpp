// How long the geography takes for a full log: a re-score computes the distance and
// bearing of every QSO, and a load looks up the DXCC entity of every callsign.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/geography/dxcc_database.h"
#include "core/geography/dxcc_lookup.h"
#include "core/geography/locator.h"
#include "platform/posix_disk.h"

namespace {

constexpr int kQsos = 1999;  // a full band log
constexpr const char* kDatabase = MIRVAK_BINARY_DIR "/bin/DATABASE/MIRVAK.DXC";

// Locators spread over Europe, a quarter of them short (scored at their closest subsquare).
std::vector<std::string> Locators() {
  std::vector<std::string> wwls;
  for (int i = 0; i < kQsos; ++i) {
    std::string w = {static_cast<char>('I' + i % 4), static_cast<char>('M' + (i / 4) % 5),
                     static_cast<char>('0' + i % 10), static_cast<char>('0' + (i / 10) % 10)};
    if (i % 4 != 0) {
      w += static_cast<char>('A' + i % 24);
      w += static_cast<char>('A' + (i / 24) % 24);
    }
    wwls.push_back(w);
  }
  return wwls;
}

// Callsigns of many countries, with the portable, mobile and foreign-prefix forms.
std::vector<std::string> Calls() {
  const char* prefixes[] = {"OZ", "DL", "G",  "GM", "F",  "SM", "ES", "OH", "OH0", "PA",
                            "ON", "OK", "OM", "SP", "HA", "S5", "9A", "YU", "LZ",  "YO",
                            "UA", "I",  "EA", "CT", "EI", "LA", "LY", "YL", "OE",  "HB9"};
  const char* forms[] = {"", "/P", "/M", "/MM", "/5", "/QRP"};
  std::vector<std::string> calls;
  for (int i = 0; i < kQsos; ++i) {
    std::string call = std::string(prefixes[i % 30]) + static_cast<char>('0' + i % 10) +
                       static_cast<char>('A' + i % 26) + static_cast<char>('A' + (i / 26) % 26);
    if (i % 7 == 3) call = "DL/" + call;
    calls.push_back(call + forms[i % 6]);
  }
  return calls;
}

void BM_DistanceAndBearingFullLog(benchmark::State& state) {
  const std::vector<std::string> wwls = Locators();
  const core::GeoPosition own = core::WwlToPosition("JN58TD");
  for (auto _ : state) {
    for (const auto& w : wwls) {
      benchmark::DoNotOptimize(core::DistanceAndBearing(own, "JN58TD", w, 32767));
    }
  }
  state.SetItemsProcessed(state.iterations() * kQsos);
}
BENCHMARK(BM_DistanceAndBearingFullLog);

void BM_LookupCallsignFullLog(benchmark::State& state) {
  auto db = std::make_unique<core::DxccDatabase>();
  platform::PosixDisk disk;
  core::LoadDxccDatabase(disk, kDatabase, *db);
  if (db->PrefixCount == 0) {
    state.SkipWithError("no DATABASE/MIRVAK.DXC in the build");
    return;
  }
  const std::vector<std::string> calls = Calls();
  for (auto _ : state) {
    for (const auto& c : calls) benchmark::DoNotOptimize(core::LookupCallsign(*db, c));
  }
  state.SetItemsProcessed(state.iterations() * kQsos);
}
BENCHMARK(BM_LookupCallsignFullLog);

void BM_LoadDxccDatabase(benchmark::State& state) {
  platform::PosixDisk disk;
  auto db = std::make_unique<core::DxccDatabase>();
  for (auto _ : state) {
    core::LoadDxccDatabase(disk, kDatabase, *db);
    benchmark::DoNotOptimize(db->PrefixCount);
  }
}
BENCHMARK(BM_LoadDxccDatabase);

}  // namespace
