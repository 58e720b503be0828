#include "platform/system_clock.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <optional>
#include <string>

namespace platform {
namespace {

// Sets TZ for one test and puts the old value back.
class ZoneForTest {
 public:
  explicit ZoneForTest(const char* zone) {
    if (const char* old = ::getenv("TZ")) old_ = old;
    ::setenv("TZ", zone, 1);
    ::tzset();
  }
  ~ZoneForTest() {
    if (old_) {
      ::setenv("TZ", old_->c_str(), 1);
    } else {
      ::unsetenv("TZ");
    }
    ::tzset();
  }

 private:
  std::optional<std::string> old_;
};

TEST(SystemClock, LocalTimeAgreesWithTheCLibrary) {
  SystemClock clock;
  time_t before = ::time(nullptr);
  LocalTime t = clock.Now();
  time_t after = ::time(nullptr);
  tm a{}, b{};
  ::localtime_r(&before, &a);
  ::localtime_r(&after, &b);
  EXPECT_TRUE(t.year == a.tm_year + 1900 || t.year == b.tm_year + 1900);
  EXPECT_TRUE(t.minute == a.tm_min || t.minute == b.tm_min);
  EXPECT_GE(t.month, 1);
  EXPECT_LE(t.month, 12);
  EXPECT_GE(t.hundredths, 0);
  EXPECT_LE(t.hundredths, 99);
}

TEST(SystemClock, UtcOffsetOfTheZone) {
  SystemClock clock;
  {
    ZoneForTest zone("UTC");
    EXPECT_EQ(clock.Now().utcOffsetMinutes, 0);
  }
  {
    ZoneForTest zone("<+0530>-5:30");  // India: local is UTC + 5:30
    LocalTime t = clock.Now();
    EXPECT_EQ(t.utcOffsetMinutes, 330);
    time_t now = ::time(nullptr) + 330 * 60;
    tm utcPlus{};
    ::gmtime_r(&now, &utcPlus);
    EXPECT_TRUE(t.minute == utcPlus.tm_min || (t.minute + 1) % 60 == utcPlus.tm_min);
  }
  {
    ZoneForTest zone("<-03>3");
    EXPECT_EQ(clock.Now().utcOffsetMinutes, -180);
  }
}

TEST(SystemClock, OffsetFollowsDaylightSavingTime) {
  // Central Europe: UTC + 1, and + 2 from the last Sunday of March 01:00 UTC
  // to the last Sunday of October 01:00 UTC.
  ZoneForTest zone("CET-1CEST,M3.5.0,M10.5.0/3");
  const struct {
    int64_t unixSeconds;
    int hour, minute, offset;
  } cases[] = {
      {1781800000, 18, 26, 120},  // 2026-06-18 16:26:40 UTC, summer time
      {1797071200, 11, 26, 60},   // 2026-12-12 10:26:40 UTC, winter time
      {1792889999, 2, 59, 120},   // 2026-10-25 00:59:59 UTC, the last second of summer time
      {1792890000, 2, 0, 60},     // 01:00:00 UTC, the clocks go back
      {1774745999, 1, 59, 60},    // 2026-03-29 00:59:59 UTC
      {1774746000, 3, 0, 120},    // 01:00:00 UTC, the clocks go forward
  };
  for (const auto& c : cases) {
    const LocalTime t = LocalTimeAt(c.unixSeconds, 0);
    EXPECT_EQ(t.hour, c.hour) << c.unixSeconds;
    EXPECT_EQ(t.minute, c.minute) << c.unixSeconds;
    EXPECT_EQ(t.utcOffsetMinutes, c.offset) << c.unixSeconds;
  }
  EXPECT_EQ(LocalTimeAt(1781800000, 999'999'999).hundredths, 99);
}

TEST(SystemClock, SleepAndSteadyMilliseconds) {
  SystemClock clock;
  int64_t start = clock.Milliseconds();
  clock.SleepMs(30);
  int64_t waited = clock.Milliseconds() - start;
  EXPECT_GE(waited, 30);
  clock.SleepMs(0);
  clock.SleepMs(-5);  // nothing to wait
}

}  // namespace
}  // namespace platform
