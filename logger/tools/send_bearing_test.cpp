/*
 * Tests the rotator path three ways: BearingCommand alone, Alt+A in the entry loop against a real
 * rotctld process, and SendBearing against a silent TCP listener and a fake rotator. The
 * real-daemon test is skipped when rotctld cannot be started. The fake rotator records commands,
 * addresses and the timeout so they can be checked.
 */
#include "logger/tools/send_bearing.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "logger/entry/entry_loop.h"
#include "logger/tools/tools_fixture.h"
#include "platform/fake/fake_rotator.h"
#include "platform/rotctld_process.h"
#include "platform/tcp_rotator.h"

namespace logger {
namespace {

using Clock = std::chrono::steady_clock;

struct SendBearingTest : testing::ToolsTest {
  /// Alt+A as xterm and tmux send it.
  void AltA() {
    w.keyboard.SetHeld(std::nullopt);
    w.keyboard.Press({30, 0}, platform::kAltHeld);
  }
};

TEST(BearingCommandTest, IsTheWholeAzimuthInTheCircleAtElevationZero) {
  const std::pair<double, const char*> cases[] = {
      {0, "P 0 0"},   {12.4, "P 12 0"}, {12.5, "P 13 0"}, {359.6, "P 0 0"},
      {360, "P 0 0"}, {-90, "P 270 0"}, {725, "P 5 0"}};
  for (const auto& [bearing, want] : cases) EXPECT_EQ(BearingCommand(bearing), want) << bearing;
}

TEST_F(SendBearingTest, AltATurnsTheRealDaemonToTheBearingOfTheQsoBeingTyped) {
  platform::testing::RotctldProcess daemon;
  if (!daemon.Ready()) GTEST_SKIP() << "rotctld (libhamlib-utils) is not installed";
  platform::TcpRotator link;
  s.run.rotator = &link;
  s.run.setup.RotatorAddress = daemon.Address();
  w.Line("DL0GTH JO72NA");  // a locator without the serial: the QSO stays open
  AltA();
  w.Leave();
  RunEntryLoop(s);
  const core::QsoRecord& q = s.log.Qso(s.log.QsoCount);
  ASSERT_EQ(q.Callsign, "DL0GTH");
  ASSERT_GT(q.Bearing, 5);
  EXPECT_FALSE(AnyShotShows("Rotator"));

  double azimuth = -1;
  for (const auto end = Clock::now() + std::chrono::seconds(30); Clock::now() < end;) {
    const platform::RotatorReply r = link.Exchange(daemon.Address(), "p", 2, 1000);
    azimuth = r.ok ? std::atof(r.text.c_str()) : -1;
    if (azimuth == q.Bearing) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  EXPECT_EQ(azimuth, q.Bearing);
}

TEST_F(SendBearingTest, WithNoDaemonTheMessageComesWithinASecond) {
  platform::TcpRotator link;
  s.run.rotator = &link;
  // A peer that takes the connection and never answers is the slowest case.
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  // The zero-initialised port lets the system pick a free one; getsockname reads it back for the
  // address string.
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  // listen lets the connection succeed while nothing is ever read or answered, so Exchange has to
  // give up on its own timeout.
  ASSERT_EQ(listen(fd, 4), 0);
  socklen_t length = sizeof a;
  getsockname(fd, reinterpret_cast<sockaddr*>(&a), &length);
  s.run.setup.RotatorAddress = "127.0.0.1:" + std::to_string(ntohs(a.sin_port));
  // A key to close the warning box that SendBearing will show.
  w.keyboard.Type(" ");
  const auto start = Clock::now();
  SendBearing(s, 1, 0, 45);
  const auto took = Clock::now() - start;
  close(fd);
  // The 900 ms of kRotatorTimeoutMs covers connecting and waiting, so the box appears within a
  // second.
  EXPECT_LT(took, std::chrono::milliseconds(1000));
  EXPECT_TRUE(AnyShotShows("Rotator not answering"));
  EXPECT_TRUE(AnyShotShows(s.run.setup.RotatorAddress));
}

TEST_F(SendBearingTest, PresetsGoToTheDaemonAndWithoutAnAddressNothingIsSent) {
  platform::fake::FakeRotator rotator;
  s.run.rotator = &rotator;
  s.run.setup.BearingPresets = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110};
  s.run.setup.RotatorAddress = "127.0.0.1:4533";
  w.keyboard.SetHeld(std::nullopt);
  // Alt+3 picks the third preset, 30, which reaches the fake rotator as "P 30 0".
  w.keyboard.Press({static_cast<char>(platform::scan::kAlt1 + 2), 0}, platform::kAltHeld);  // Alt+3
  w.Leave();
  RunEntryLoop(s);
  EXPECT_EQ(rotator.commands, (std::vector<std::string>{"P 30 0"}));
  EXPECT_EQ(rotator.addresses, (std::vector<std::string>{"127.0.0.1:4533"}));
  EXPECT_EQ(rotator.lastTimeoutMs, 900);

  // A daemon that refuses says why; no address asks for one.
  rotator.reply = {true, "RPRT -1\n"};
  w.keyboard.Type(" ");
  SendBearing(s, 1, 0, 30);
  EXPECT_TRUE(AnyShotShows("Rotator refused the turn"));
  EXPECT_TRUE(AnyShotShows("RPRT -1"));
  s.run.setup.RotatorAddress.clear();
  w.keyboard.Type(" ");
  SendBearing(s, 1, 0, 30);
  EXPECT_TRUE(AnyShotShows("No rotator set up"));
  // Two commands: the preset and the refused turn; the call without an address sent none.
  EXPECT_EQ(rotator.commands.size(), 2u);
}

}  // namespace
}  // namespace logger
