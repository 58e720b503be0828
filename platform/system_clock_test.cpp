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
    EXPECT_EQ(clock.UtcOffsetMinutes(), 0);
  }
  {
    ZoneForTest zone("<+0530>-5:30");  // India: local is UTC + 5:30
    EXPECT_EQ(clock.UtcOffsetMinutes(), 330);
    LocalTime t = clock.Now();
    time_t now = ::time(nullptr) + 330 * 60;
    tm utcPlus{};
    ::gmtime_r(&now, &utcPlus);
    EXPECT_TRUE(t.minute == utcPlus.tm_min || (t.minute + 1) % 60 == utcPlus.tm_min);
  }
  {
    ZoneForTest zone("<-03>3");
    EXPECT_EQ(clock.UtcOffsetMinutes(), -180);
  }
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
