#include "logger/keyer/keyer_link.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logger/entry/entry_loop.h"
#include "logger/entry/entry_loop_fixture.h"
#include "platform/fake/fake_keyer_link.h"

namespace logger {
namespace {

using platform::KeyerLinkResult;
using Sent = platform::fake::FakeKeyerLink::Sent;

// A keyboard that notes the screen's rows that hold a text each time a key
// is read, so that a message box can be seen while it waits for its key.
class WatchingKeyboard : public platform::fake::FakeKeyboard {
 public:
  platform::KeyPair ReadKey() override {
    for (int y = 1; y <= 25 && scr != nullptr; ++y) {
      if (scr->RowText(y).find("Keyer link") != std::string::npos) rows.push_back(scr->RowText(y));
    }
    return FakeKeyboard::ReadKey();
  }
  screen::Screen* scr = nullptr;
  std::vector<std::string> rows;
};

struct KeyerLinkTest : ::testing::Test {
  KeyerLinkTest() {
    scr.discardTypeAhead = false;
    keyboard.scr = &scr;
    run.keyerLink = &link;
    run.setup.KeyerKind = 3;
    run.setup.KeyerLinkTarget = "udp:127.0.0.1:12060";
  }
  WatchingKeyboard keyboard;
  platform::fake::FakeSpeaker speaker;
  platform::fake::FakeClock clock;
  screen::Screen scr{keyboard, speaker, clock};
  platform::fake::FakeEnvironment environment;
  platform::fake::FakeDisk disk;
  RunContext run{scr, environment, disk};
  BandSession session{run};
  platform::fake::FakeKeyerLink link;
};

TEST_F(KeyerLinkTest, OnlyTheExternalKeyerGetsPayloads) {
  for (int kind : {0, 1, 2, 3}) {
    link.sent.clear();
    run.setup.KeyerKind = kind;
    SendKeyerLinkPayload(session, "3;120");
    const std::vector<Sent> expected =
        kind == 3 ? std::vector<Sent>{{"udp:127.0.0.1:12060", "3;120"}} : std::vector<Sent>{};
    EXPECT_EQ(link.sent, expected) << kind;
  }
  run.keyerLink = nullptr;  // no link made: nothing happens
  SendKeyerLinkPayload(session, "4");
}

// A failure shows one box; further failures do not, until a payload gets
// through and the link fails anew.
TEST_F(KeyerLinkTest, AFailureIsShownOnceUntilTheLinkWorksAgain) {
  link.result = KeyerLinkResult::kNoReader;
  keyboard.Esc();
  SendKeyerLinkPayload(session, "4");
  ASSERT_EQ(keyboard.rows.size(), 1u);
  EXPECT_NE(keyboard.rows[0].find("Keyer link: nobody reads it"), std::string::npos)
      << keyboard.rows[0];
  // No key is left in the script: another box would end the test.
  SendKeyerLinkPayload(session, "1;CQ TEST;100;0");
  SendKeyerLinkPayload(session, "8");
  EXPECT_EQ(link.sent.size(), 3u);

  link.result = KeyerLinkResult::kSent;
  SendKeyerLinkPayload(session, "4");
  link.result = KeyerLinkResult::kRefused;
  keyboard.Esc();
  SendKeyerLinkPayload(session, "8");
  ASSERT_EQ(keyboard.rows.size(), 2u);
  EXPECT_NE(keyboard.rows[1].find("Keyer link: target refuses"), std::string::npos)
      << keyboard.rows[1];
  EXPECT_EQ(keyboard.Pending(), 0u);
}

// The entry loop's keys: Esc stops the external keyer, + and - send the new speed.
TEST(KeyerLinkEntryTest, EscAndSpeedKeysReachTheLink) {
  testing::EntryWorld w{"keyer_link_keys"};
  platform::fake::FakeKeyerLink link;
  w.run.keyerLink = &link;
  w.run.setup.KeyerKind = 3;
  w.run.setup.KeyerLinkTarget = "/tmp/keyer.fifo";
  w.keyboard.Esc();
  w.keyboard.Type("+");
  w.keyboard.Type("-");
  w.keyboard.Type("-");
  w.Leave();
  RunEntryLoop(w.session);
  const std::vector<Sent> expected = {{"/tmp/keyer.fifo", "8"},
                                      {"/tmp/keyer.fifo", "3;105"},
                                      {"/tmp/keyer.fifo", "3;100"},
                                      {"/tmp/keyer.fifo", "3;95"}};
  EXPECT_EQ(link.sent, expected);
}

}  // namespace
}  // namespace logger
