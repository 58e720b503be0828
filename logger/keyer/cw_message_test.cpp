#include "logger/keyer/cw_message.h"

#include <gtest/gtest.h>

#include <map>

#include "logger/keyer/keyer_fixture.h"
#include "logger/keyer/parallel_keyer.h"

namespace logger {
namespace {

using platform::PortRegister;
using testing::KeyerWorld;
using testing::MessageKey;
using testing::Written;

enum Step { kPttOn, kDown, kUp, kPttOff };

struct Timed {
  int64_t ms;
  Step step;
};

/// The writes of each step on each kind of port: serial RTS/DTR, parallel
/// with fixed control values, parallel read-modify-write from a control
/// register that held 0xF0 before.
std::vector<Written> WritesOf(int kind, const std::vector<Timed>& steps) {
  const auto modem = PortRegister::kModemControl;
  const auto control = PortRegister::kControl;
  std::vector<Written> out;
  for (const Timed& t : steps) {
    switch (kind) {
      case 1: {
        static const uint8_t values[] = {2, 3, 2, 0};
        out.push_back({t.ms, modem, values[t.step]});
        break;
      }
      case 2: {
        static const uint8_t values[] = {0x0F, 0x07, 0x0F, 0x0A};
        out.push_back({t.ms, control, values[t.step]});
        if (t.step == kPttOff) out.push_back({t.ms, PortRegister::kData, 0});
        break;
      }
      case 4: {
        // 0xF0 | 0x0D, then & 0x07 and | 0x08 in turn, and (& 0x0A) | 0x08.
        static const uint8_t values[] = {0xFD, 0x05, 0x0D, 0x08};
        out.push_back({t.ms, control, values[t.step]});
        break;
      }
    }
  }
  return out;
}

// PARIS at 120 LPM: 50 ms units, 3 units between letters, 30 ms PTT lead
// and 20 ms tail; each line changes once per element.
TEST(SendCwMessageTest, ParisAt120LpmOnEachKindOfPort) {
  const std::vector<Timed> paris = {
      {0, kPttOn},
      // P .--.
      {30, kDown},
      {80, kUp},
      {130, kDown},
      {280, kUp},
      {330, kDown},
      {480, kUp},
      {530, kDown},
      {580, kUp},
      // A .-
      {730, kDown},
      {780, kUp},
      {830, kDown},
      {980, kUp},
      // R .-.
      {1130, kDown},
      {1180, kUp},
      {1230, kDown},
      {1380, kUp},
      {1430, kDown},
      {1480, kUp},
      // I ..
      {1630, kDown},
      {1680, kUp},
      {1730, kDown},
      {1780, kUp},
      // S ...
      {1930, kDown},
      {1980, kUp},
      {2030, kDown},
      {2080, kUp},
      {2130, kDown},
      {2180, kUp},
      {2200, kPttOff},
  };
  for (int kind : {1, 2, 4}) {
    KeyerWorld w(kind);
    w.port.registers[PortRegister::kControl] = 0xF0;
    w.run.setup.PttLeadTime = 30;
    w.run.setup.PttTailTime = 20;
    w.run.setup.CwMessages[0] = "PARIS";
    w.keyboard.Idle(100000);
    SendCwMessage(w.session, MessageKey(5), 1);
    EXPECT_EQ(w.port.writes, WritesOf(kind, paris)) << "KeyerPort " << kind;
    EXPECT_FALSE(w.scr.transmitting) << kind;
    // The side tone sounds with each element.
    std::vector<int> tones;
    for (int i = 0; i < 14; ++i) tones.insert(tones.end(), {700, 0});
    EXPECT_EQ(w.speaker.events, tones) << kind;
  }
}

// The window while the third character is sent, and the screen given back.
TEST(SendCwMessageTest, WindowShowsTheTextAndTheCaret) {
  KeyerWorld w;
  w.run.setup.CwMessages[1] = "$C 5NN $MN";
  w.session.log.Qso(42).Callsign = "DL1ABC";
  w.session.defaults.QSOUsed = 1;
  w.keyboard.Idle(100000);
  const std::string before = w.scr.Dump();
  SendCwMessage(w.session, MessageKey(6), 42);
  ASSERT_GE(w.terminal.shots.size(), 3u);
  // The third character is on its way: the caret stands under it.
  EXPECT_EQ(screen::testing::PageRows(w.terminal.shots[2], 8, 15),
            screen::testing::Cp437(
                " ╔══ CW message ════════════════════════════════════════════════════════════╗\n"
                " ║                                                                          ║\n"
                " ║   Playing message 6 at 120 LPM :                                         ║\n"
                " ║                                                                          ║\n"
                " ║   DL1ABC 5NN t42                                                         ║\n"
                " ║     ^                                                                    ║\n"
                " ║   + QRQ                       - QRS                         ESC-Cancel   ║\n"
                " ╚══════════════════════════════════════════════════════════════════════════╝\n"));
  EXPECT_EQ(w.scr.Dump(), before);
}

// A key typed during a unit acts after it: "+" and "-" within 20..200.
TEST(SendCwMessageTest, SpeedKeysWhileSendingStayWithinTheLimits) {
  const struct {
    int speed;
    char key;
    int speedAfter;
    std::vector<int64_t> keyTimes;  // E down, up, E down, up
  } cases[] = {
      {200, '+', 200, {0, 30, 120, 150}},
      {20, '-', 20, {0, 300, 1200, 1500}},
      {100, '+', 105, {0, 60, 231, 288}},
      {100, '-', 95, {0, 60, 249, 312}},
  };
  for (const auto& c : cases) {
    KeyerWorld w;
    w.session.KeyerSpeed = static_cast<uint8_t>(c.speed);
    w.run.setup.CwMessages[0] = "EE";
    w.keyboard.PressChar(c.key);
    w.keyboard.Idle(100000);
    SendCwMessage(w.session, MessageKey(5), 1);
    std::vector<int64_t> times;
    for (const Written& x : w.port.writes) {
      if (x.value == 3 || (x.value == 2 && !times.empty())) times.push_back(x.ms);
    }
    EXPECT_EQ(times, c.keyTimes) << c.speed << c.key;
    EXPECT_EQ(w.session.KeyerSpeed, c.speedAfter) << c.speed << c.key;
    ASSERT_FALSE(w.terminal.shots.empty());
    const std::string shown = "Playing message 5 at " + std::to_string(c.speedAfter) + " LPM :";
    EXPECT_EQ(screen::testing::PageRows(w.terminal.shots.back(), 10, 10).substr(5, shown.size()),
              shown)
        << c.speed << c.key;
  }
}

// Esc typed at 120 ms ends the sending when the unit from 100 to 150 ms is
// over: key up, then the tail, then PTT off.
TEST(SendCwMessageTest, EscStopsAfterTheCurrentUnitAndSwitchesPttOff) {
  KeyerWorld w;
  w.run.setup.PttTailTime = 20;
  w.run.setup.CwMessages[0] = "PARIS $5";
  w.keyboard.Idle(120);
  w.keyboard.Esc();
  w.keyboard.Idle(100000);
  SendCwMessage(w.session, MessageKey(5), 1);
  const auto modem = PortRegister::kModemControl;
  EXPECT_EQ(w.port.writes, (std::vector<Written>{{0, modem, 2},
                                                 {0, modem, 3},
                                                 {50, modem, 2},
                                                 {100, modem, 3},
                                                 {150, modem, 2},
                                                 {170, modem, 0}}));
  EXPECT_FALSE(w.scr.transmitting);
  EXPECT_EQ(w.speaker.events.back(), 0);
}

// "$1": a second's pause (less 10 ms) between transmissions, 26 at most;
// Esc during a pause ends them.
TEST(SendCwMessageTest, RepeatsUpTo26TransmissionsUnlessEscEndsThePause) {
  KeyerWorld w;
  w.run.setup.CwMessages[2] = "E $1";
  w.keyboard.Idle(1000000);
  SendCwMessage(w.session, MessageKey(7), 1);
  ASSERT_EQ(w.port.writes.size(), 26u * 4);
  for (size_t n = 0; n < 26; ++n) {
    const int64_t start = static_cast<int64_t>(n) * 1040;
    EXPECT_EQ(w.port.writes[n * 4].ms, start) << n;
    EXPECT_EQ(w.port.writes[n * 4 + 3].ms, start + 50) << n;
  }

  KeyerWorld esc;
  esc.run.setup.CwMessages[2] = "E $1";
  esc.keyboard.Idle(500);
  esc.keyboard.Esc();
  esc.keyboard.Idle(100000);
  SendCwMessage(esc.session, MessageKey(7), 1);
  EXPECT_EQ(esc.port.writes.size(), 4u);
  EXPECT_EQ(esc.clock.ms, 500);
  // The pause showed its second at column 71 of the window's second row.
  ASSERT_FALSE(esc.terminal.shots.empty());
  EXPECT_EQ(esc.terminal.shots.back()[(10 - 1) * 80 + (73 - 1)].ch, '1');
}

// A port that stops taking writes (a pulled adapter) ends the sending at
// once: one try at key up and PTT off, a beep, nothing more.
TEST(SendCwMessageTest, FailedWriteEndsTheSendingWithPttOff) {
  KeyerWorld w;
  w.run.setup.CwMessages[0] = "PARIS $1";
  w.port.failFrom = 3;  // PTT on, key down, key up; the next key down fails
  w.keyboard.Idle(100000);
  SendCwMessage(w.session, MessageKey(5), 1);
  EXPECT_EQ(w.port.writes.size(), 3u);
  EXPECT_EQ(w.port.attempts, 6);  // the failed key down, key up, PTT off
  EXPECT_FALSE(w.scr.transmitting);
  EXPECT_FALSE(w.run.keyerPtt);
  EXPECT_EQ(w.speaker.events, (std::vector<int>{700, 0, 700, 0, 1000, 0}));
}

// No keying port, no message, or a message missing its QSO data: nothing
// is sent and the screen stays as it was.
TEST(SendCwMessageTest, NothingHappensWithoutPortOrMessage) {
  const struct {
    const char* name;
    int keyerPort;
    const char* message;
    bool skip;
  } cases[] = {
      {"KeyerPort 0", 0, "CQ", false},
      {"KeyerPort 3", 3, "CQ", false},
      {"empty message", 1, "", false},
      {"missing locator", 1, "QRZ $W", true},
  };
  for (const auto& c : cases) {
    KeyerWorld w(c.keyerPort);
    w.run.setup.CwMessages[3] = c.message;
    w.run.setup.SkipIfMissing = c.skip;
    const std::string before = w.scr.Dump();
    SendCwMessage(w.session, MessageKey(8), 1);
    EXPECT_TRUE(w.port.writes.empty()) << c.name;
    EXPECT_TRUE(w.terminal.shots.empty()) << c.name;
    EXPECT_EQ(w.scr.Dump(), before) << c.name;
  }
}

// Esc with a keyer on the parallel port: data bit 0 for 100 ms, bits 5..7 kept.
TEST(StopParallelKeyerTest, PulsesDataBitZeroFor100Ms) {
  KeyerWorld w(2);
  w.port.registers[PortRegister::kData] = 0xBE;
  StopParallelKeyer(w.session);
  EXPECT_EQ(w.port.writes, (std::vector<Written>{{0, PortRegister::kData, 0xA1},
                                                 {100, PortRegister::kData, 0xA0}}));
}

}  // namespace
}  // namespace logger
