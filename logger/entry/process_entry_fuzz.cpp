// Random entry lines on a log of a few QSOs: ProcessEntry must not crash, and
// whatever it stores leaves the band log consistent: CallOrder holds every
// logged QSO once in raw-callsign order, and the multiplier lists kept up by
// each store are those a full count gives.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/geography/dxcc_lookup.h"
#include "core/model/recheck.h"
#include "core/model/scoring.h"
#include "logger/entry/entry_loop_fixture.h"
#include "logger/entry/entry_rows.h"
#include "logger/entry/process_entry.h"
#include "logger/entry/score_refresh.h"
#include "logger/interpret/worked_before.h"
#include "platform/fake/null_disk.h"

namespace {

/// Whatever a question waits for comes round again and again: the answers
/// of "Already worked!", of "a WWL or a RST?", of "All input correct" and Esc
/// for a message box.
class AnsweringKeyboard : public platform::Keyboard {
 public:
  explicit AnsweringKeyboard(std::string answers) : answers_(std::move(answers)) {}
  bool WaitForKey(const platform::WaitOptions&) override { return true; }
  bool KeyAvailable() override { return true; }
  platform::KeyPair ReadKey() override {
    if (++reads_ > 10000) std::abort();  // a question that no answer ends
    return {' ', answers_[reads_ % answers_.size()]};
  }
  uint8_t LastKeyModifiers() override { return 0; }
  std::optional<uint8_t> HeldModifiers() override { return std::nullopt; }

 private:
  std::string answers_;
  size_t reads_ = 0;
};

void Check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "inconsistent band log: %s\n", what);
    std::abort();
  }
}

void CheckConsistent(const logger::BandSession& s) {
  const int n = s.log.QsoCount - 1;
  Check(n >= 0 && s.CallOrder.size() == static_cast<size_t>(n), "CallOrder size");
  std::vector<int> seen(static_cast<size_t>(n) + 1, 0);
  for (size_t i = 0; i < s.CallOrder.size(); ++i) {
    const int q = s.CallOrder[i];
    Check(q >= 1 && q <= n, "CallOrder entry out of range");
    Check(++seen[static_cast<size_t>(q)] == 1, "QSO twice in CallOrder");
    if (i > 0) {
      Check(core::RawCallOf(s.log.Qso(s.CallOrder[i - 1])) <= core::RawCallOf(s.log.Qso(q)),
            "CallOrder out of raw-callsign order");
    }
  }
  core::BandLog counted = s.log;
  core::CountDxccs(counted, s.run.dxcc, n);
  Check(counted.DxccCount == s.log.DxccCount, "DxccCount");
  Check(std::equal(counted.NewDxccQsos.begin() + 1,
                   counted.NewDxccQsos.begin() + 1 + counted.DxccCount,
                   s.log.NewDxccQsos.begin() + 1),
        "NewDxccQsos");
  core::CountSquares(counted, n);
  Check(counted.SquareCount == s.log.SquareCount, "SquareCount");
  Check(std::equal(counted.NewSquareQsos.begin() + 1,
                   counted.NewSquareQsos.begin() + 1 + counted.SquareCount,
                   s.log.NewSquareQsos.begin() + 1),
        "NewSquareQsos");
  double points = 0;
  for (int i = 1; i <= n; ++i) points += s.log.Qso(i).QsoPoints;
  Check(points == s.log.TotalQsoPoints, "TotalQsoPoints");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static logger::testing::TempHome home("fuzz");
  const std::string input(reinterpret_cast<const char*>(data), size);

  AnsweringKeyboard keyboard(
      "SRYL\x1b"
      "CNM");
  platform::fake::FakeSpeaker speaker;
  platform::fake::FakeClock clock;
  clock.now = {2024, 5, 4, 14, 12, 0, 0};
  screen::Screen scr{keyboard, speaker, clock};
  scr.discardTypeAhead = false;
  platform::fake::FakeEnvironment environment;
  platform::fake::NullDisk disk;
  logger::testing::RecordingSetup setup;
  logger::RunContext run{scr, environment, disk};
  logger::BandSession s{run};
  s.run.HomeDirectory = home.Path();
  s.run.setupComponent = &setup;
  s.run.dxcc = logger::testing::SmallDxccDatabase();
  s.log.Band = 'C';
  s.defaults.OwnCall = "OK1KHL";
  s.defaults.OwnWWL = "JO70FD";
  s.defaults.QSOUsed = 1;
  s.run.setup.StoreOnEmptyEnter = !input.empty() && (input[0] & 1);
  s.run.setup.ConfirmBeforeStore = !input.empty() && (input[0] & 2);

  // A log of a few QSOs, as a load and its re-check leave it.
  const char* calls[] = {"DL0GTH", "SP6KBL", "OE3KLU/P", "DL0GTH", "HA1KSA"};
  const char* squares[] = {"JO50VI", "JO81DF", "JN88EF", "JO50VI", "JN87GF"};
  int slot = 0;
  for (const char* call : calls) {
    core::QsoRecord& q = s.log.Qso(++slot);
    q.Date = 20240504;
    q.Time = static_cast<int16_t>(1400 + slot);
    q.SetCallsign(call);
    const core::CallsignLookup found = core::LookupCallsign(s.run.dxcc, call);
    q.Dxcc = found.Dxcc;
    q.RawCallSpan = found.RawCallSpan;
    q.RstSent = 590;
    q.RstReceived = 590;
    q.QsoNoReceived = static_cast<int16_t>(slot);
    q.Wwl = squares[slot - 1];
    q.Km = static_cast<int16_t>(100 * slot);
    q.QsoPoints = 100 * slot;
  }
  s.log.QsoCount = static_cast<uint16_t>(slot);
  core::RecheckBandLog(s.log, s.defaults, s.run.dxcc, slot);
  s.entry.DataFileName = home.Path() + "/MV_C_144/MV240504/MV240504.DAT";
  logger::BuildCallOrder(s, slot);
  s.log.QsoCount = static_cast<uint16_t>(slot + 1);
  logger::ClearEntry(s);
  logger::RefreshScore(s, true);

  // One line per input line, at most as long as the entry line.
  size_t start = input.empty() ? 0 : 1;
  while (start < input.size() && s.log.QsoCount < core::kLastQsoSlot) {
    size_t end = input.find('\n', start);
    if (end == std::string::npos) end = input.size();
    logger::ProcessEntry(s, input.substr(start, std::min<size_t>(end - start, 40)));
    CheckConsistent(s);
    start = end + 1;
  }
  return 0;
}
