#include "logger/keyer/tab_ptt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logger/entry/entry_loop.h"
#include "logger/entry/entry_loop_fixture.h"
#include "platform/fake/fake_port_lines.h"
#include "screen/screen_fixture.h"

namespace logger {
namespace {

// In the entry loop Tab switches PTT on and off with the TX mark; Esc
// switches it off; the loop switches it off when it starts and ends.
TEST(TabPtt, TabTogglesPttAndTheTransmitMarkInTheEntryLoop) {
  testing::EntryWorld w("tab_ptt");
  platform::fake::FakePortLines port(w.clock);
  screen::testing::ShotTerminal terminal;
  w.scr.terminal = &terminal;
  w.run.keyerPort = &port;
  w.run.setup.KeyerPort = 1;
  w.run.setup.TabPtt = true;
  w.keyboard.PressChar(9);
  w.keyboard.Esc();
  w.keyboard.PressChar(9);
  w.keyboard.PressChar(9);
  w.Leave();
  RunEntryLoop(w.session);

  std::vector<int> modem;
  for (const auto& x : port.writes) modem.push_back(x.value);
  EXPECT_EQ(modem, (std::vector<int>{0, 2, 0, 2, 0, 0}));
  std::vector<std::string> marks;
  for (const auto& shot : terminal.shots) {
    std::string mark = {static_cast<char>(shot[78].ch), static_cast<char>(shot[79].ch)};
    if (marks.empty() || marks.back() != mark) marks.push_back(mark);
  }
  EXPECT_EQ(marks, (std::vector<std::string>{"  ", "TX", "  ", "TX", "  "}));
  EXPECT_FALSE(w.scr.transmitting);
}

// Without TabPtt, Tab switches nothing and the port is left alone.
TEST(TabPtt, TabDoesNothingUnlessSetUp) {
  testing::EntryWorld w("tab_off");
  platform::fake::FakePortLines port(w.clock);
  w.run.keyerPort = &port;
  w.run.setup.KeyerPort = 1;
  w.keyboard.PressChar(9);
  w.Leave();
  RunEntryLoop(w.session);
  EXPECT_TRUE(port.writes.empty());
  EXPECT_FALSE(w.scr.transmitting);
}

// A port that refuses: no TX mark, and a beep says so.
TEST(TabPtt, APortThatRefusesBeepsAndShowsNoMark) {
  testing::EntryWorld w("tab_refused");
  platform::fake::FakePortLines port(w.clock);
  port.failFrom = 0;
  w.run.keyerPort = &port;
  w.run.setup.KeyerPort = 1;
  w.run.setup.TabPtt = true;
  w.keyboard.PressChar(9);
  w.Leave();
  RunEntryLoop(w.session);
  EXPECT_EQ(w.speaker.events, (std::vector<int>{1000, 0}));
  EXPECT_FALSE(w.scr.transmitting);
  EXPECT_EQ(w.scr.RowText(1).substr(78), "  ");
}

// Ctrl+F5 in the entry loop keys message 5; the Ctrl layer hands it over.
TEST(TabPtt, CtrlF5InTheEntryLoopKeysMessageFiveBetweenTabSwitches) {
  testing::EntryWorld w("ctrl_f5");
  platform::fake::FakePortLines port(w.clock);
  w.run.keyerPort = &port;
  w.run.setup.KeyerPort = 1;
  w.run.setup.TabPtt = true;
  w.run.setup.CwMessages[0] = "E";
  w.keyboard.Press({static_cast<char>(platform::scan::kCtrlF1 + 4), 0}, platform::kCtrlHeld);
  w.keyboard.Idle(1000);
  w.Leave();
  RunEntryLoop(w.session);
  std::vector<int> modem;
  for (const auto& x : port.writes) modem.push_back(x.value);
  // Tab switch installed (off), taken away (off), E, put back (off), loop end (off).
  EXPECT_EQ(modem, (std::vector<int>{0, 0, 2, 3, 2, 0, 0, 0}));
}

}  // namespace
}  // namespace logger
