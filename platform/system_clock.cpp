#include "platform/system_clock.h"

#include <time.h>

#include <chrono>
#include <thread>

namespace platform {

LocalTime LocalTimeAt(int64_t unixSeconds, int64_t nanoseconds) {
  const time_t seconds = static_cast<time_t>(unixSeconds);
  tm local{};
  ::localtime_r(&seconds, &local);
  LocalTime t;
  t.year = local.tm_year + 1900;
  t.month = local.tm_mon + 1;
  t.day = local.tm_mday;
  t.hour = local.tm_hour;
  t.minute = local.tm_min;
  t.second = local.tm_sec > 59 ? 59 : local.tm_sec;  // a leap second shows as :59
  t.hundredths = static_cast<int>(nanoseconds / 10'000'000);
  // From the same conversion as the time itself, so the two always agree,
  // also in the second a daylight saving change happens.
  t.utcOffsetMinutes = static_cast<int>(local.tm_gmtoff / 60);
  return t;
}

LocalTime SystemClock::Now() {
  timespec ts{};
  ::clock_gettime(CLOCK_REALTIME, &ts);
  return LocalTimeAt(ts.tv_sec, ts.tv_nsec);
}

int64_t SystemClock::Milliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void SystemClock::SleepMs(int ms) {
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace platform
