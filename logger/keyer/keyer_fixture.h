#pragma once
// Shared by the keyer's tests: a band session on fake devices with a fake
// keying port whose writes carry the fake clock's time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logger/entry/band_session.h"
#include "logger/start/run_context.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_disk.h"
#include "platform/fake/fake_environment.h"
#include "platform/fake/fake_keyboard.h"
#include "platform/fake/fake_port_lines.h"
#include "platform/fake/fake_speaker.h"
#include "screen/screen.h"
#include "screen/screen_fixture.h"

namespace logger::testing {

using platform::PortRegister;
using Written = platform::fake::FakePortLines::Written;

/// Ctrl+F5 .. Ctrl+F10 as the key of message 5 .. 10.
inline char MessageKey(int number) {
  return static_cast<char>(platform::scan::kCtrlF1 + number - 1);
}

struct KeyerWorld {
  explicit KeyerWorld(int keyerPort = 1) {
    scr.discardTypeAhead = false;
    keyboard.SetClock(&clock);
    run.keyerPort = &port;
    run.setup.KeyerPort = keyerPort;
    run.setup.KeyerKind = 0;
    run.setup.SidetoneOn = true;
    run.setup.SidetoneHz = 700;
    session.KeyerSpeed = 120;
  }

  platform::fake::FakeKeyboard keyboard;
  platform::fake::FakeSpeaker speaker;
  platform::fake::FakeClock clock;
  screen::testing::ShotTerminal terminal;
  screen::Screen scr{keyboard, speaker, clock, &terminal};
  platform::fake::FakeEnvironment environment;
  platform::fake::FakeDisk disk;
  platform::fake::FakePortLines port{clock};
  RunContext run{scr, environment, disk};
  BandSession session{run};
};

}  // namespace logger::testing
