#include "logger/tools/tune_transmitter.h"

#include <gtest/gtest.h>

#include "logger/keyer/keyer_fixture.h"

namespace logger {
namespace {

using platform::PortRegister;
using testing::KeyerWorld;
using testing::Written;

// A steady carrier after the PTT lead, until a key (which it takes) or for
// 30 seconds at most; then key up, the tail, PTT off.
TEST(TuneTransmitter, CarrierUntilAKeyOrThirtySeconds) {
  const auto modem = PortRegister::kModemControl;
  const struct {
    const char* name;
    int64_t keyAfterMs;  // 0: no key
    int64_t keyUpAt;
  } cases[] = {
      {"key", 2000, 2000},
      {"limit", 0, 30010},
  };
  for (const auto& c : cases) {
    KeyerWorld w;
    w.run.setup.PttLeadTime = 10;
    w.run.setup.PttTailTime = 5;
    if (c.keyAfterMs > 0) {
      w.keyboard.Idle(c.keyAfterMs);
      w.keyboard.PressChar('x');
    }
    w.keyboard.Idle(100000);
    const std::string before = w.scr.Dump();
    TuneTransmitter(w.session);
    EXPECT_EQ(w.port.writes,
              (std::vector<Written>{
                  {0, modem, 2}, {10, modem, 3}, {c.keyUpAt, modem, 2}, {c.keyUpAt + 5, modem, 0}}))
        << c.name;
    EXPECT_EQ(w.keyboard.Pending(), 1u) << c.name;  // the key was taken, the idle time remains
    EXPECT_FALSE(w.scr.transmitting) << c.name;
    EXPECT_EQ(w.scr.Dump(), before) << c.name;
  }
}

// With the external keyer program, or without a keying port, nothing is keyed.
TEST(TuneTransmitter, NothingWithoutAKeyingPort) {
  for (int kind : {0, 3}) {
    KeyerWorld w(kind == 3 ? 1 : 0);
    w.run.setup.KeyerKind = kind;
    TuneTransmitter(w.session);
    EXPECT_TRUE(w.port.writes.empty()) << kind;
  }
}

}  // namespace
}  // namespace logger
