#pragma once
#include <cstdint>

#include "platform/clock.h"

namespace platform {

/// The local time in the system's time zone (TZ) of a moment given as seconds
/// since 1970 UTC and nanoseconds, with the zone's offset at that moment.
LocalTime LocalTimeAt(int64_t unixSeconds, int64_t nanoseconds);

/// The machine's clock: local time in the system's own time zone, a steady
/// millisecond count, and sleeping.
class SystemClock : public Clock {
 public:
  LocalTime Now() override;
  int64_t Milliseconds() override;
  void SleepMs(int ms) override;
};

}  // namespace platform
