#pragma once
#include <cstdint>

#include "core/model/calendar.h"
#include "screen/screen.h"

namespace logger {

/// The clock in the top border of the QSO box remembers the minute it shows;
/// kClockForced, a minute that never comes, makes the next call write it.
inline constexpr int kClockForced = 60;

struct ClockDisplay {
  int RememberedMinute = kClockForced;
};

/// When the minute of the local clock has changed since the last call, writes
/// the UTC time as "HH.MM" straight into row 2, columns 76..80, keeping those
/// cells' colours and the cursor, and shows the page. Gives true when it wrote.
bool ShowClock(screen::Screen& s, core::UtcOffsetSetting utcOffset, ClockDisplay& clock);

/// Milliseconds from `now` until the clock's minute changes, and a little
/// more, so that a wait that long finds the new minute.
int64_t MsUntilClockChanges(const platform::LocalTime& now);

/// The same without showing the page (for drawing that is shown later).
bool UpdateClock(screen::Screen& s, core::UtcOffsetSetting utcOffset, ClockDisplay& clock);

}  // namespace logger
