#pragma once
#include "platform/clock.h"

namespace platform::fake {

/// A clock that stands still until a test moves it; sleeping moves it.
class FakeClock : public Clock {
 public:
  LocalTime Now() override { return now; }
  int64_t Milliseconds() override { return ms; }
  void SleepMs(int wait) override {
    ms += wait;
    slept += wait;
  }

  LocalTime now;
  int64_t ms = 0;
  int64_t slept = 0;  ///< total time the code under test waited
};

}  // namespace platform::fake
