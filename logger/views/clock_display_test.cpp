#include "logger/views/clock_display.h"

#include "logger/views/main_screen_fixture.h"

namespace logger {
namespace {

struct ClockDisplayTest : testing::MainScreenFixture {
  ClockDisplay display;
};

TEST_F(ClockDisplayTest, ShowsUtcFromTheLocalClockAndTheOffset) {
  const struct {
    int offset, hour, minute;
    const char* want;
  } cases[] = {
      {120, 1, 30, "23.30"},                          // two hours east: back over midnight
      {-300, 22, 10, "03.10"},                        // five hours west: forward over midnight
      {0, 12, 5, "12.05"},     {330, 5, 0, "23.30"},  // half-hour offsets move the minutes too
      {60, 0, 59, "23.59"},
  };
  for (const auto& c : cases) {
    clock.now.hour = c.hour;
    clock.now.minute = c.minute;
    display.RememberedMinute = kClockForced;
    EXPECT_TRUE(ShowClock(s, c.offset, display));
    EXPECT_EQ(Cells(76, 80, 2), c.want) << c.offset << " " << c.hour << ":" << c.minute;
  }
}

TEST_F(ClockDisplayTest, WithoutAFixedOffsetTheZonesOffsetOfEachReadingCounts) {
  // 20:06 UTC in summer time is 22:06 local; at the change back to winter
  // time the local clock falls from 02:59 to 02:00.
  const struct {
    int hour, minute, zoneOffset;
    const char* want;
  } cases[] = {
      {22, 6, 120, "20.06"},
      {2, 59, 120, "00.59"},
      {2, 0, 60, "01.00"},
      {21, 6, 60, "20.06"},
  };
  for (const auto& c : cases) {
    clock.now.hour = c.hour;
    clock.now.minute = c.minute;
    clock.now.utcOffsetMinutes = c.zoneOffset;
    display.RememberedMinute = kClockForced;
    EXPECT_TRUE(ShowClock(s, std::nullopt, display));
    EXPECT_EQ(Cells(76, 80, 2), c.want) << c.hour << ":" << c.minute;
  }
  // A typed offset wins over the zone's.
  clock.now.hour = 22;
  clock.now.minute = 6;
  clock.now.utcOffsetMinutes = 120;
  display.RememberedMinute = kClockForced;
  EXPECT_TRUE(ShowClock(s, 60, display));
  EXPECT_EQ(Cells(76, 80, 2), "21.06");
}

TEST_F(ClockDisplayTest, WritesOnlyWhenTheMinuteChangesAndKeepsColoursAndCursor) {
  for (int x = 76; x <= 80; ++x) s.At(x, 2) = {'=', static_cast<uint8_t>(0x10 + x % 8)};
  s.GotoXY(10, 12);
  clock.now.hour = 10;
  clock.now.minute = 15;
  EXPECT_TRUE(ShowClock(s, 0, display));
  EXPECT_EQ(Cells(76, 80, 2), "10.15");
  for (int x = 76; x <= 80; ++x) EXPECT_EQ(s.At(x, 2).attr, 0x10 + x % 8) << x;
  EXPECT_EQ(s.cursorX, 10);
  EXPECT_EQ(s.cursorY, 12);
  EXPECT_EQ(terminal.shots.size(), 1u);  // the new time is shown at once

  // Same minute: nothing is written (a menu drew over the clock) and nothing shown.
  s.At(78, 2).ch = '#';
  clock.now.second = 40;
  EXPECT_FALSE(ShowClock(s, 0, display));
  EXPECT_EQ(s.At(78, 2).ch, '#');
  EXPECT_EQ(terminal.shots.size(), 1u);

  clock.now.minute = 16;
  EXPECT_TRUE(ShowClock(s, 0, display));
  EXPECT_EQ(Cells(76, 80, 2), "10.16");
  EXPECT_EQ(terminal.shots.size(), 2u);
}

TEST_F(ClockDisplayTest, UpdateClockWritesWithoutShowing) {
  clock.now.hour = 7;
  clock.now.minute = 0;
  EXPECT_TRUE(UpdateClock(s, 0, display));
  EXPECT_EQ(Cells(76, 80, 2), "07.00");
  EXPECT_TRUE(terminal.shots.empty());
}

}  // namespace
}  // namespace logger
