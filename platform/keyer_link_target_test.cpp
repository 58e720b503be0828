/*
 * Checks the parsing of keyer link targets, the wrapping of keyer payloads and their translation
 * into cwdaemon requests, each as a table of inputs against expected results. The tables spell out
 * the rules the parsers keep: which texts count as UDP, cwdaemon, file or invalid targets, and
 * which payloads yield no requests.
 */
#include "platform/keyer_link_target.h"

#include <gtest/gtest.h>

#include "platform/cwdaemon_requests.h"
#include "platform/keyer_link.h"

namespace platform {
namespace {

using Kind = LinkTarget::Kind;

TEST(KeyerLinkTargetTest, ReadsEachKindOfTarget) {
  // Each row gives the text and every field expected back; fields a kind does not use must stay
  // empty or zero, so an invalid target must also carry no address, port or path.
  const struct {
    const char* text;
    Kind kind;
    const char* address;
    int port;
    const char* path;
  } cases[] = {
      {"", Kind::kNone, "", 0, ""},
      {"   ", Kind::kNone, "", 0, ""},
      {"udp:127.0.0.1:6789", Kind::kUdp, "127.0.0.1", 6789, ""},
      {" UDP:192.168.1.20:12060 ", Kind::kUdp, "192.168.1.20", 12060, ""},
      {"udp:[::1]:6789", Kind::kUdp, "::1", 6789, ""},
      {"udp:::1:6789", Kind::kUdp, "::1", 6789, ""},
      {"udp:localhost:6789", Kind::kUdp, "127.0.0.1", 6789, ""},
      {"cwdaemon:127.0.0.1:6789", Kind::kCwdaemon, "127.0.0.1", 6789, ""},
      {"CwDaemon:10.0.0.2:65535", Kind::kCwdaemon, "10.0.0.2", 65535, ""},
      // Names would need a lookup that can hang: refused.
      {"udp:keyer.example.org:6789", Kind::kInvalid, "", 0, ""},
      {"udp:127.0.0.1", Kind::kInvalid, "", 0, ""},
      {"udp:127.0.0.1:", Kind::kInvalid, "", 0, ""},
      {"udp:127.0.0.1:0", Kind::kInvalid, "", 0, ""},
      {"udp:127.0.0.1:65536", Kind::kInvalid, "", 0, ""},
      {"udp:127.0.0.1:67x", Kind::kInvalid, "", 0, ""},
      {"cwdaemon:", Kind::kInvalid, "", 0, ""},
      {"/tmp/keyer.fifo", Kind::kFile, "", 0, "/tmp/keyer.fifo"},
      {" /home/op/my keyer ", Kind::kFile, "", 0, "/home/op/my keyer"},
      {"KEYER.TXT", Kind::kFile, "", 0, "KEYER.TXT"},
  };
  for (const auto& c : cases) {
    const LinkTarget t = ParseLinkTarget(c.text);
    // Streaming the text into each check names the failing row.
    EXPECT_EQ(t.kind, c.kind) << c.text;
    EXPECT_EQ(t.address, c.address) << c.text;
    EXPECT_EQ(t.port, c.port) << c.text;
    EXPECT_EQ(t.path, c.path) << c.text;
  }
}

// The wrapped form puts the payload unchanged after a fixed prefix inside braces, so a payload
// holding ';' or spaces passes through as it is.
TEST(KeyerLinkTargetTest, WrapsPayloads) {
  EXPECT_EQ(WrappedKeyerPayload("4"), "{$MirvakWVK;1;4}");
  EXPECT_EQ(WrappedKeyerPayload("1;CQ TEST OK1KHL;120;0"), "{$MirvakWVK;1;1;CQ TEST OK1KHL;120;0}");
}

// An empty expected list means the payload yields nothing: a missing or non-numeric speed, an
// unknown command, an empty payload. An empty text still yields its speed request.
TEST(CwdaemonRequestsTest, EachPayloadAsRequests) {
  const std::string esc = "\x1b";
  const struct {
    const char* payload;
    std::vector<std::string> requests;
  } cases[] = {
      {"4", {esc + "a1"}},
      {"8", {esc + "4", esc + "a0"}},
      {"3;120", {esc + "224"}},
      {"3;20", {esc + "24"}},
      {"3;200", {esc + "240"}},
      {"3;153", {esc + "231"}},  // 30.6 words per minute
      {"3;112", {esc + "222"}},  // 22.4
      {"1;CQ TEST OK1KHL;120;0", {esc + "224", "CQ TEST OK1KHL"}},
      {"1;OK1KHL 5NN t42;150;5", {esc + "230", "OK1KHL 5NN t42"}},
      // The text may hold ";"; its own "+", "-", "~", "^" and control bytes never reach cwdaemon.
      {"1;A;B;100;0", {esc + "220", "A;B"}},
      {"1;QRQ+ QRS- ~^;100;0", {esc + "220", "QRQ QRS "}},
      {"1;\x1b"
       "5CQ\r\n;100;0",
       {esc + "220", "5CQ"}},
      {"1;;100;0", {esc + "220"}},
      {"3;", {}},
      {"3;fast", {}},
      {"1;CQ;fast;0", {}},
      {"1;CQ", {}},
      {"9", {}},
      {"", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CwdaemonRequests(c.payload), c.requests) << c.payload;
  }
}

// The expected values are the speed divided by five, rounded to the nearest whole number and held
// within 4 to 60: 102 gives 20.4 and so 20, 103 gives 20.6 and so 21, 5 gives 1 raised to 4, and
// 400 gives 80 cut to 60.
TEST(CwdaemonRequestsTest, WordsPerMinuteStayInCwdaemonsRange) {
  EXPECT_EQ(CwdaemonWordsPerMinute(100), 20);
  EXPECT_EQ(CwdaemonWordsPerMinute(102), 20);
  EXPECT_EQ(CwdaemonWordsPerMinute(103), 21);
  EXPECT_EQ(CwdaemonWordsPerMinute(5), 4);
  EXPECT_EQ(CwdaemonWordsPerMinute(400), 60);
}

}  // namespace
}  // namespace platform
