/*
 * Tests the key helpers against the screen fixture's scripted keyboard, speaker and clock: the
 * beep's tone, sleep and stop, the modifier flags taken from the held set, and how waiting and
 * flushing use up the scripted keys.
 */
#include "screen/keys.h"

#include "screen/screen_fixture.h"

namespace screen {
namespace {

using KeysTest = testing::ScreenFixture;

TEST_F(KeysTest, BeepIsOneThousandHertzForOneHundredMilliseconds) {
  Beep(s);
  // The tone of 1000 is followed by the 0 that Off records.
  EXPECT_EQ(speaker.events, (std::vector<int>{1000, 0}));
  EXPECT_EQ(clock.slept, 100);
}

TEST_F(KeysTest, ModifiersComeFromTheHeldSetAndAreFalseWhenUnknown) {
  struct Case {
    std::optional<uint8_t> held;
    bool alt, ctrl, shift;
  } cases[] = {
      {std::nullopt, false, false, false},
      {0, false, false, false},
      {platform::kAltHeld, true, false, false},
      {platform::kCtrlHeld, false, true, false},
      {platform::kShiftHeld, false, false, true},
      {platform::kShiftHeld | platform::kCtrlHeld, false, true, true},
  };
  for (const Case& c : cases) {
    keyboard.SetHeld(c.held);
    // value_or(255) labels the unknown case in failure messages.
    EXPECT_EQ(AltDown(s), c.alt) << int(c.held.value_or(255));
    EXPECT_EQ(CtrlDown(s), c.ctrl) << int(c.held.value_or(255));
    EXPECT_EQ(ShiftDown(s), c.shift) << int(c.held.value_or(255));
  }
}

TEST_F(KeysTest, WaitForCharReadsUntilThatCharacter) {
  keyboard.Type("ab");
  keyboard.PressScan(platform::scan::kF1);
  keyboard.Esc();
  keyboard.Type("z");
  // 27 is Esc. The a, b and F1 keys are read and passed over, Esc ends the wait, and z stays
  // queued.
  WaitForChar(s, 27);
  EXPECT_EQ(keyboard.Pending(), 1u);
}

TEST_F(KeysTest, FlushDiscardsTypeAheadUnlessTurnedOff) {
  keyboard.Type("abc");
  FlushKeyboard(s);  // the fixture keeps scripted keys
  EXPECT_EQ(keyboard.Pending(), 3u);
  s.discardTypeAhead = true;
  FlushKeyboard(s);
  EXPECT_EQ(keyboard.Pending(), 0u);
}

}  // namespace
}  // namespace screen
