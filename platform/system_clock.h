#pragma once
#include "platform/clock.h"

namespace platform {

/// The machine's clock: local time in the system's own time zone, a steady
/// millisecond count, and sleeping.
class SystemClock : public Clock {
 public:
  LocalTime Now() override;
  int UtcOffsetMinutes() override;
  int64_t Milliseconds() override;
  void SleepMs(int ms) override;
};

}  // namespace platform
