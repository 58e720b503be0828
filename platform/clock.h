#pragma once
#include <cstdint>

namespace platform {

/// A local calendar date and time of day, as the system clock gives it.
struct LocalTime {
  int year = 1993, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0, hundredths = 0;
  /// The system zone's offset of this local time from UTC, in minutes (local -
  /// UTC), at this very moment: it changes with daylight saving time.
  int utcOffsetMinutes = 0;
};

/// The system clock and waiting.
class Clock {
 public:
  virtual ~Clock() = default;
  /// Local date and time, with the zone's offset from UTC at that moment.
  virtual LocalTime Now() = 0;
  /// Milliseconds on a steady clock, for timing and timeouts.
  virtual int64_t Milliseconds() = 0;
  /// Waits the given time.
  virtual void SleepMs(int ms) = 0;
};

}  // namespace platform
