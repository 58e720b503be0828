#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"

namespace core {

struct BandLog;

/// Two-digit years (0..99) read as 1900 + year, or 2000 + year below this start.
inline constexpr int kYearWindowStart = 1900;

/// A year of 0..99 moved into the year window; other years unchanged.
int ApplyYearWindow(int year);

bool IsLeapYear(int year);

/// 28..31; 0 for a month outside 1..12. The year window applies.
int DaysInMonth(int month, int year);

/// Valid for 1600..3999 (after the year window) with a real month and day.
bool IsValidDate(int day, int month, int year);

/// Days since 1 January 1600 (day 0); -1 for an invalid date.
int32_t DayNumber(int day, int month, int year);

/// The PC's year and month when the program started: the defaults of a date
/// typed without them.
struct CalendarStart {
  int CurrentYear = 1993;
  int CurrentMonth = 1;
};

/// Reads the start year and month from the clock, once at program start.
CalendarStart ReadCalendarStart(platform::Clock& clock);

struct ParsedDate {
  int day = 1;
  int month = 1;
  int year = 1993;  ///< with the year window applied
  bool valid = false;
};

/// Reads a date typed after a picture such as "dd-mm-yy": each field is taken
/// from the text where the picture holds its letter (either case). A field
/// whose letter is missing (or a text of another length) takes its start value.
ParsedDate ParseDate(std::string_view picture, std::string_view text, const CalendarStart& start);

/// The day number of ParseDate's date, or -1.
int32_t DateTextToDayNumber(std::string_view picture, std::string_view text,
                            const CalendarStart& start);

/// A moment: day number and seconds since midnight.
struct Moment {
  int32_t day = 0;
  int32_t seconds = 0;
};

struct Span {
  int16_t days = 0;
  int32_t seconds = 0;  ///< 0..86399
};

/// The distance between two moments, in either order.
Span TimeSpan(Moment a, Moment b);

/// How far local time is ahead of UTC, in minutes (negative west of
/// Greenwich): a number the user fixed, or, when none is set, the system
/// zone's offset that comes with each clock reading, so that the clock
/// follows daylight saving time.
using UtcOffsetSetting = std::optional<int>;

/// UTC time hhmm and date yyyymmdd of a local clock reading; the date rolls
/// back or forward one day when the hour crosses midnight.
int UtcTimeOf(const platform::LocalTime& local, UtcOffsetSetting utcOffset);
int32_t UtcDateOf(const platform::LocalTime& local, UtcOffsetSetting utcOffset);

/// The same from one reading of the clock.
int CurrentUtcTime(platform::Clock& clock, UtcOffsetSetting utcOffset);
int32_t CurrentUtcDate(platform::Clock& clock, UtcOffsetSetting utcOffset);

/// The decimal date followed by the time as four digits: 199301010007.
std::string DateTimeKey(int32_t date, int time);

struct NeighbourKeyResult {
  std::string previous;
  std::string own;
  std::string next;
};

/// The keys around a QSO slot for the editor's time-order check: own is the
/// key of the given date and time; the ends of the log use own for the
/// missing neighbour.
NeighbourKeyResult NeighbourKeys(const BandLog& log, int slot, int32_t date, int time);

/// The date yyyymmdd of a DOS packed date-time (the time of day is dropped).
int32_t PackedToDateNumber(uint32_t packed);

/// The DOS packed date-time of yyyymmdd at 00:00:00. Years outside 1980..2107,
/// which the packed form cannot hold, are taken as the nearest of the two.
uint32_t DateNumberToPacked(int32_t date);

}  // namespace core
