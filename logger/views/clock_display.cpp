#include "logger/views/clock_display.h"

#include <algorithm>
#include <string>

#include "core/model/calendar.h"
#include "core/model/field_text.h"

namespace logger {

bool UpdateClock(screen::Screen& s, core::UtcOffsetSetting utcOffset, ClockDisplay& clock) {
  // One reading serves both the minute test and the time shown.
  const platform::LocalTime now = s.clock.Now();
  if (now.minute == clock.RememberedMinute) return false;
  const std::string text = core::FormatTime(core::UtcTimeOf(now, utcOffset), true);
  // Characters only: the cells keep the colours of the border they sit in.
  for (size_t i = 0; i < text.size(); ++i)
    s.At(76 + static_cast<int>(i), 2).ch = static_cast<uint8_t>(text[i]);
  clock.RememberedMinute = now.minute;
  return true;
}

int64_t MsUntilClockChanges(const platform::LocalTime& now) {
  // The local clock and the steady one may tick a few milliseconds apart.
  constexpr int64_t kSlackMs = 20;
  const int64_t intoMinute = std::min(now.second, 59) * 1000LL + now.hundredths * 10LL;
  return 60000 - intoMinute + kSlackMs;
}

bool ShowClock(screen::Screen& s, core::UtcOffsetSetting utcOffset, ClockDisplay& clock) {
  if (!UpdateClock(s, utcOffset, clock)) return false;
  s.Refresh();
  return true;
}

}  // namespace logger
