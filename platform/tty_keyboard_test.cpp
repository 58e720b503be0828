#include "platform/tty_keyboard.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <thread>

#include "platform/fake/fake_modifier_source.h"
#include "platform/system_clock.h"
#include "platform/test_pty.h"

namespace platform {
namespace {

using platform::testing::TestPty;

struct TtyKeyboardTest : ::testing::Test {
  void SetUp() override {
    ASSERT_TRUE(pty.ok());
    session = std::make_unique<TtySession>(pty.slave(), pty.slave());
  }
  // Opens the keyboard; `answer` is what the terminal replies to the queries.
  void Open(const std::string& term, const std::string& answer, int timeoutMs = 200) {
    ASSERT_TRUE(session->EnterRaw());
    pty.Type(answer);
    std::string error;
    keyboard = TtyKeyboard::Open(*session, clock, {term, timeoutMs}, error);
    ASSERT_NE(keyboard, nullptr) << error;
  }
  void TearDown() override {
    keyboard.reset();
    session.reset();
  }
  TestPty pty;
  SystemClock clock;
  std::unique_ptr<TtySession> session;
  std::unique_ptr<TtyKeyboard> keyboard;
};

TEST_F(TtyKeyboardTest, DecodesWhatIsTypedOnAnXterm) {
  Open("xterm-256color", "\x1b[?62;22c");
  EXPECT_FALSE(keyboard->KittyProtocol());
  std::string sent = pty.TakeOutput();
  EXPECT_NE(sent.find("\x1b[?1036s\x1b[?1036h"), std::string::npos);  // Alt as ESC prefix
  EXPECT_NE(sent.find("\x1b[?u\x1b[c"), std::string::npos);
  EXPECT_EQ(sent.find("\x1b[>"), std::string::npos);  // no kitty push

  EXPECT_FALSE(keyboard->KeyAvailable());
  pty.Type("\x1bOP\x1b[1;2P\x1b[15;5~\x1bx\x1b[A\r\x03");
  const struct {
    KeyPair key;
    uint8_t modifiers;
  } expected[] = {
      {{59, 0}, 0}, {{84, 0}, kShiftHeld}, {{98, 0}, kCtrlHeld},  {{45, 0}, kAltHeld},
      {{72, 0}, 0}, {{' ', 13}, 0},        {{' ', 3}, kCtrlHeld},
  };
  for (const auto& e : expected) {
    EXPECT_EQ(keyboard->ReadKey(), e.key);
    EXPECT_EQ(keyboard->LastKeyModifiers(), e.modifiers);
  }
  EXPECT_FALSE(keyboard->KeyAvailable());
  EXPECT_EQ(keyboard->HeldModifiers(), std::nullopt);  // a pty cannot tell
  keyboard.reset();
  EXPECT_NE(pty.TakeOutput().find("\x1b[?1036r"), std::string::npos);
}

TEST_F(TtyKeyboardTest, LoneEscIsAKeyAfterItsTime) {
  Open("tmux-256color", "\x1b[?1;2c");
  pty.Type("\x1b");
  pty.TakeOutput();  // the byte has surely arrived by now
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(keyboard->ReadKey(), (KeyPair{' ', 27}));
  auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_LT(waited, std::chrono::seconds(2));  // not left waiting for a next byte
}

TEST_F(TtyKeyboardTest, KittyTerminalGetsTheProtocolAndTellsHeldModifiers) {
  Open("xterm-kitty", "\x1b[?0u\x1b[?62c");
  EXPECT_TRUE(keyboard->KittyProtocol());
  EXPECT_NE(pty.TakeOutput().find("\x1b[>31u"), std::string::npos);
  EXPECT_EQ(keyboard->HeldModifiers(), 0);
  pty.Type("\x1b[57441;2u");  // Shift pressed
  pty.TakeOutput();
  EXPECT_EQ(keyboard->HeldModifiers(), kShiftHeld);
  pty.Type("\x1b[1;2P\x1b[1;2:3P\x1b[57441;1:3u");  // Shift+F1, released, Shift released
  EXPECT_EQ(keyboard->ReadKey(), (KeyPair{84, 0}));
  EXPECT_EQ(keyboard->LastKeyModifiers(), kShiftHeld);
  pty.TakeOutput();
  EXPECT_EQ(keyboard->HeldModifiers(), 0);
  EXPECT_FALSE(keyboard->KeyAvailable());
  keyboard.reset();
  std::string after = pty.TakeOutput();
  EXPECT_NE(after.find("\x1b[<u"), std::string::npos);
  EXPECT_LT(after.find("\x1b[<u"), after.find("\x1b[?1036r"));  // undone in reverse
}

TEST_F(TtyKeyboardTest, KeysTypedWhileAskingAreKeptAndSilenceEndsTheQuestion) {
  Open("linux", "ab", 100);  // no answer at all
  EXPECT_FALSE(keyboard->KittyProtocol());
  EXPECT_EQ(keyboard->ReadKey(), (KeyPair{' ', 'a'}));
  EXPECT_EQ(keyboard->ReadKey(), (KeyPair{' ', 'b'}));
  // The console's forms: Shift+F1 comes as F11.
  pty.Type("\x1b[23~\x1b[[A");
  EXPECT_EQ(keyboard->ReadKey(), (KeyPair{84, 0}));
  EXPECT_EQ(keyboard->ReadKey(), (KeyPair{59, 0}));
}

TEST_F(TtyKeyboardTest, HeldModifiersFromTheFirstSourceThatKnows) {
  Open("xterm", "\x1b[?62c");
  auto unknowing = std::make_unique<fake::FakeModifierSource>();
  auto knowing = std::make_unique<fake::FakeModifierSource>();
  auto* first = unknowing.get();
  auto* second = knowing.get();
  keyboard->AddModifierSource(std::move(unknowing));
  keyboard->AddModifierSource(std::move(knowing));
  EXPECT_EQ(keyboard->HeldModifiers(), std::nullopt);
  second->held = kCtrlHeld;
  EXPECT_EQ(keyboard->HeldModifiers(), kCtrlHeld);
  first->held = 0;
  EXPECT_EQ(keyboard->HeldModifiers(), 0);
  EXPECT_GT(second->asked, 0);
}

// A change of the window size wakes the wait at once, and nothing else does:
// the key that ends the wait is typed by the handler itself.
TEST_F(TtyKeyboardTest, WindowSizeSignalWakesTheWaitAndRunsTheHandler) {
  Open("xterm", "\x1b[?62c");
  int waits = 0;
  keyboard->SetWaitHandler([&] {
    ++waits;
    pty.Type("z");
  });
  std::thread resizer([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ::kill(::getpid(), SIGWINCH);
  });
  EXPECT_EQ(keyboard->ReadKey(), (KeyPair{' ', 'z'}));
  resizer.join();
  EXPECT_EQ(waits, 1);
}

TEST_F(TtyKeyboardTest, WaitEndsAtTheDeadlineAndAsksNoSourceUnlessWatching) {
  Open("xterm", "\x1b[?62c");
  auto source = std::make_unique<fake::FakeModifierSource>();
  auto* held = source.get();
  keyboard->AddModifierSource(std::move(source));

  int64_t start = clock.Milliseconds();
  EXPECT_FALSE(keyboard->WaitForKey({.deadlineMs = start + 300}));
  EXPECT_GE(clock.Milliseconds(), start + 300);
  EXPECT_EQ(held->asked, 0);  // one sleep, no looks in between

  // Watching: a source that sends no events is asked at its polling rate, no faster.
  held->held = 0;
  start = clock.Milliseconds();
  EXPECT_FALSE(keyboard->WaitForKey({.deadlineMs = start + 300, .modifiersSeen = 0}));
  const int64_t took = clock.Milliseconds() - start;
  EXPECT_GE(took, 300);
  EXPECT_GE(held->asked, 2);
  EXPECT_LE(held->asked, took / TtyKeyboard::kModifierPollMs + 2);

  // A press ends the wait long before the deadline.
  std::thread press([held] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    held->held = kShiftHeld;
  });
  start = clock.Milliseconds();
  EXPECT_FALSE(keyboard->WaitForKey({.deadlineMs = start + 5000, .modifiersSeen = 0}));
  press.join();
  EXPECT_LT(clock.Milliseconds() - start, 4000);
  EXPECT_EQ(keyboard->HeldModifiers(), kShiftHeld);

  pty.Type("q");
  EXPECT_TRUE(keyboard->WaitForKey({.deadlineMs = clock.Milliseconds() + 5000}));
  EXPECT_EQ(keyboard->ReadKey(), (KeyPair{' ', 'q'}));
}

TEST_F(TtyKeyboardTest, KittyModifierEventEndsAWaitThatWatchesModifiers) {
  Open("xterm-kitty", "\x1b[?0u\x1b[?62c");
  ASSERT_TRUE(keyboard->KittyProtocol());
  std::thread press([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    pty.Type("\x1b[57442;5u");  // Ctrl pressed
  });
  const int64_t start = clock.Milliseconds();
  EXPECT_FALSE(keyboard->WaitForKey({.deadlineMs = start + 5000, .modifiersSeen = 0}));
  press.join();
  EXPECT_LT(clock.Milliseconds() - start, 4000);
  EXPECT_EQ(keyboard->HeldModifiers(), kCtrlHeld);
}

// While the window is too small to show the page, keys are dropped rather
// than kept to act unseen once it is large again.
TEST_F(TtyKeyboardTest, KeysAreDroppedWhileTheDropConditionHolds) {
  Open("xterm", "\x1b[?62c");
  bool tooSmall = true;
  keyboard->SetDropKeysWhile([&] { return tooSmall; });
  pty.Type("ab\x1bOP");
  pty.TakeOutput();
  EXPECT_FALSE(keyboard->WaitForKey({.deadlineMs = clock.Milliseconds() + 100}));
  EXPECT_FALSE(keyboard->KeyAvailable());
  tooSmall = false;
  pty.Type("c");
  EXPECT_EQ(keyboard->ReadKey(), (KeyPair{' ', 'c'}));
  EXPECT_FALSE(keyboard->KeyAvailable());
}

TEST_F(TtyKeyboardTest, HangupGivesEscWhenTheHandlerReturns) {
  Open("xterm", "\x1b[?62c");
  int hangups = 0;
  keyboard->SetHangupHandler([&] { ++hangups; });
  // Closing every other holder of the slave and the master hangs the line up.
  pty.CloseMaster();
  EXPECT_EQ(keyboard->ReadKey(), (KeyPair{' ', 27}));
  EXPECT_EQ(keyboard->ReadKey(), (KeyPair{' ', 27}));
  EXPECT_EQ(hangups, 1);
}

// Without a handler, a hang-up ends the program as SIGHUP would.
TEST(TtyKeyboardHangup, EndsTheProgramBySighup) {
  int master = -1, slave = -1;
  ASSERT_EQ(::openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::signal(SIGHUP, SIG_DFL);
    ::close(master);
    TtySession session(slave, slave);
    SystemClock clock;
    std::string error;
    auto keyboard = TtyKeyboard::Open(session, clock, {"xterm", 50}, error);
    if (!keyboard) ::_exit(3);
    (void)!::write(ready[1], "r", 1);
    keyboard->ReadKey();
    ::_exit(4);
  }
  char c = 0;
  ASSERT_EQ(::read(ready[0], &c, 1), 1);
  ::close(master);  // the terminal window goes away
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGHUP)
      << "exit " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1) << " signal "
      << (WIFSIGNALED(status) ? WTERMSIG(status) : -1);
  ::close(slave);
  ::close(ready[0]);
  ::close(ready[1]);
}

}  // namespace
}  // namespace platform
