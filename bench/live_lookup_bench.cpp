// What the match display costs per keystroke: the last word of the entry line searched
// in a full band log of 1999 QSOs and the matches (or the log view) drawn.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "logger/entry/band_session.h"
#include "logger/interpret/live_lookup.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_disk.h"
#include "platform/fake/fake_environment.h"
#include "platform/fake/fake_keyboard.h"
#include "platform/fake/fake_speaker.h"

namespace {

constexpr int kQsos = 1999;

struct FullLog {
  FullLog() {
    scr.Window(1, 2, 80, 24);
    std::mt19937 random(3);
    const char* prefixes[] = {"DL", "OZ", "PA", "SM", "OK", "SP", "G", "F", "HA", "YL"};
    for (int i = 1; i <= kQsos; ++i) {
      core::QsoRecord& q = s.log.Qso(i);
      std::string call = prefixes[random() % 10] + std::to_string(random() % 10);
      for (int k = 0; k < 3; ++k) call += static_cast<char>('A' + random() % 26);
      q.SetCallsign(call);
      q.Wwl = std::string{char('I' + random() % 4),  char('M' + random() % 4),
                          char('0' + random() % 10), char('0' + random() % 10),
                          char('A' + random() % 24), char('A' + random() % 24)};
      q.OptionalExchange = "D" + std::to_string(random() % 99);
      q.Date = 20240512;
      q.Time = static_cast<int16_t>(1400 + i % 60);
      q.QsoPoints = 100;
    }
    s.log.QsoCount = kQsos + 1;
    s.run.setup.MatchWhileTyping = true;
  }

  platform::fake::FakeKeyboard keyboard;
  platform::fake::FakeSpeaker speaker;
  platform::fake::FakeClock clock;
  screen::Screen scr{keyboard, speaker, clock};
  platform::fake::FakeEnvironment environment;
  platform::fake::FakeDisk disk;
  logger::RunContext run{scr, environment, disk};
  logger::BandSession s{run};
};

/// A callsign typed one key at a time, with the report before it on the line.
void BM_LiveLookupWhileTyping(benchmark::State& state) {
  FullLog log;
  const std::string typed = "59 OZ1ABC";
  size_t length = 3;
  for (auto _ : state) {
    length = length >= typed.size() ? 4 : length + 1;
    logger::LiveLookup(log.s, kQsos, typed.substr(0, length));
    benchmark::DoNotOptimize(log.scr.page);
  }
}
BENCHMARK(BM_LiveLookupWhileTyping);

/// A fragment that matches nothing: the log view is drawn again each time.
void BM_LiveLookupNoMatch(benchmark::State& state) {
  FullLog log;
  for (auto _ : state) {
    logger::LiveLookup(log.s, kQsos, "QQQ9");
    benchmark::DoNotOptimize(log.scr.page);
  }
}
BENCHMARK(BM_LiveLookupNoMatch);

}  // namespace
