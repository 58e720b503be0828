/*
 * Tests ParseHostPort's accepted and refused forms and TcpRotator in four cases. One uses a real
 * rotctld started by RotctldProcess and is skipped when that is not ready. The others are a closed
 * port, a listener that never answers, and a name that would need a lookup. Each checks the reply
 * text, and the last three also check the time taken.
 */
#include "platform/tcp_rotator.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/rotctld_process.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

// Each case pairs address text with the HostPort expected, or nullopt for refusal.
TEST(ParseHostPortTest, TakesHostAndPortAndRefusesTheRest) {
  struct Case {
    const char* text;
    std::optional<HostPort> want;
  } cases[] = {
      {"127.0.0.1:4533", HostPort{"127.0.0.1", 4533}},
      {"localhost:1", HostPort{"localhost", 1}},
      {"[::1]:65535", HostPort{"::1", 65535}},
      {"127.0.0.1", std::nullopt},
      {"127.0.0.1:", std::nullopt},
      {":4533", std::nullopt},
      {"127.0.0.1:0", std::nullopt},
      {"127.0.0.1:65536", std::nullopt},
      {"127.0.0.1:45x", std::nullopt},
      {"::1:4533", std::nullopt},
  };
  // Streaming the text names the failing case in the test output.
  for (const Case& c : cases) EXPECT_EQ(ParseHostPort(c.text), c.want) << c.text;
}

/// The azimuth the daemon reports ("p" answers azimuth and elevation lines).
double ReportedAzimuth(TcpRotator& link, const std::string& address) {
  // atof reads only the first answer line, the azimuth. -1000 cannot be an azimuth, so it marks a
  // failed exchange.
  const RotatorReply r = link.Exchange(address, "p", 2, 1000);
  return r.ok ? std::atof(r.text.c_str()) : -1000;
}

TEST(TcpRotatorTest, TurnsTheRealDaemonsDummyRotator) {
  testing::RotctldProcess daemon;
  // Ready is false also when the daemon did not accept within 300 tries 10 ms apart.
  if (!daemon.Ready()) GTEST_SKIP() << "rotctld (libhamlib-utils) is not installed";
  TcpRotator link;
  // "P 12 0" asks for azimuth 12 and elevation 0; the daemon answers with one line.
  const RotatorReply set = link.Exchange(daemon.Address(), "P 12 0", 1, 1000);
  ASSERT_TRUE(set.ok) << set.text;
  EXPECT_EQ(set.text, "RPRT 0\n");
  // The dummy rotator moves at a few degrees a second.
  double azimuth = 0;
  // Polls for up to 20 s, because the dummy rotator turns gradually toward the target.
  for (const auto end = Clock::now() + std::chrono::seconds(20); Clock::now() < end;) {
    azimuth = ReportedAzimuth(link, daemon.Address());
    if (azimuth == 12) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  EXPECT_EQ(azimuth, 12);
}

TEST(TcpRotatorTest, GivesUpWithinTheLimitOnAClosedPortAndASilentPeer) {
  TcpRotator link;
  // Nothing listens on this port any more, so the connect is refused well within the limit.
  const int closed = testing::FreeLoopbackPort();
  auto start = Clock::now();
  RotatorReply r = link.Exchange("127.0.0.1:" + std::to_string(closed), "P 12 0", 1, 1000);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.text, "not answering");
  // Finishing under the 1000 ms limit shows the refusal was noticed rather than timed out.
  EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(1000));

  // A peer that takes the connection (the kernel does, from its backlog) and
  // never answers: the exchange ends when the limit is reached.
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Binding to port 0 lets the kernel pick a free port, which getsockname then reads back.
  ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  // Listening without ever accepting: the connect and send succeed, and the recv waits.
  ASSERT_EQ(listen(fd, 4), 0);
  socklen_t length = sizeof a;
  getsockname(fd, reinterpret_cast<sockaddr*>(&a), &length);
  start = Clock::now();
  r = link.Exchange("127.0.0.1:" + std::to_string(ntohs(a.sin_port)), "P 12 0", 1, 300);
  const auto took = Clock::now() - start;
  close(fd);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.text, "not answering");
  // The lower bound shows the whole 300 ms limit was used; the upper bound shows nothing waited
  // much longer.
  EXPECT_GE(took, std::chrono::milliseconds(290));
  EXPECT_LT(took, std::chrono::milliseconds(600));
}

TEST(TcpRotatorTest, RefusesNamesThatWouldNeedALookup) {
  TcpRotator link;
  const auto start = Clock::now();
  // NumericSocketAddress refuses the name before any socket exists, so no lookup can delay the
  // answer.
  const RotatorReply r = link.Exchange("rotator.example.org:4533", "P 12 0", 1, 1000);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.text, "bad address");
  // The 100 ms bound catches a name lookup, which could take far longer.
  EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(100));
}

}  // namespace
}  // namespace platform
