/*
 * Handles calendar arithmetic. It parses dates by a picture such as "dd.mm.yy", widens two-digit
 * years, checks dates, and counts days from 1 Jan 1600. It also measures time spans, derives the
 * UTC time and date from the local clock, and builds date-time keys for a slot's neighbours.
 * Conversion to and from a packed 32-bit date covers years 1980..2107.
 */
#include "core/model/calendar.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "core/model/band_log.h"

namespace core {

namespace {

// ParseDate cuts both picture and text to this width before reading fields.
constexpr size_t kPictureWidth = 20;

/// An integer with an optional sign; nullopt-like false when it is not one.
bool ReadInteger(std::string_view digits, int& value) {
  // from_chars does not accept a leading "+", so it is stripped first; a "-" is left to
  // from_chars. The end check rejects trailing characters, so "1x" fails.
  if (!digits.empty() && digits[0] == '+') digits.remove_prefix(1);
  if (digits.empty()) return false;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return error == std::errc() && end == digits.data() + digits.size();
}

// Lowers ASCII letters only, so a picture may write "DD" or "dd".
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

/// One field of ParseDate; letter is lower case.
int DateField(std::string_view picture, std::string_view text, char letter, int startValue) {
  size_t position = std::string_view::npos;
  for (size_t i = 0; i < picture.size(); ++i) {
    if (Lower(picture[i]) == letter) {
      position = i;
      break;
    }
  }
  if (position == std::string_view::npos || picture.size() != text.size()) return startValue;
  std::string digits;
  for (size_t i = position; i < picture.size() && Lower(picture[i]) == letter; ++i) {
    if (text[i] != ' ') digits += text[i];
  }
  int value = 0;
  return ReadInteger(digits, value) ? value : -1;
}

}  // namespace

// Only 0..99 is widened; any other value, such as 2005, passes through unchanged.
int ApplyYearWindow(int year) {
  if (year < 0 || year > 99) return year;
  return 1900 + year < kYearWindowStart ? 2000 + year : 1900 + year;
}

// Follows the Gregorian rules plus one more: multiples of 4000 are not leap years. The 4000 test
// must come before the 100 test, because 4000 is also a multiple of 400.
bool IsLeapYear(int year) {
  if (year % 4 != 0) return false;
  if (year % 4000 == 0) return false;
  if (year % 100 != 0) return true;
  return year % 400 == 0;
}

// The year is widened first so February of a two-digit year is judged on its full year. A month
// outside 1..12 gives 0, and IsValidDate then fails.
int DaysInMonth(int month, int year) {
  year = ApplyYearWindow(year);
  switch (month) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
      return 31;
    case 4:
    case 6:
    case 9:
    case 11:
      return 30;
    case 2:
      return IsLeapYear(year) ? 29 : 28;
    default:
      return 0;
  }
}

bool IsValidDate(int day, int month, int year) {
  year = ApplyYearWindow(year);
  return day >= 1 && year >= 1600 && year <= 3999 && month >= 1 && month <= 12 &&
         day <= DaysInMonth(month, year);
}

// Counts from March, so January and February belong to the year before. 1 Jan 1600 is 0. 1 Mar
// 1600 gives m = 0 and y = 0: (2)/5 + 1 + 59 = 60, after 1600's 29-day February.
int32_t DayNumber(int day, int month, int year) {
  year = ApplyYearWindow(year);
  if (!IsValidDate(day, month, year)) return -1;
  // January and February of 1600 would borrow year 1599, giving y = -1, so they are counted
  // directly: 1 Feb is 31.
  if (year == 1600 && month == 1) return day - 1;
  if (year == 1600 && month == 2) return day + 30;
  int m = 0;
  if (month > 2) {
    m = month - 3;
  } else {
    m = month + 9;
    year -= 1;
  }
  const int32_t y = year - 1600;
  return ((y % 100) * 1461) / 4 + ((y / 100) * 146097) / 4 + (153 * m + 2) / 5 + day + 59;
}

// Read once, these supply the month and year a picture leaves out.
CalendarStart ReadCalendarStart(platform::Clock& clock) {
  const platform::LocalTime now = clock.Now();
  return CalendarStart{now.year, now.month};
}

// A missing day becomes 1, and a missing month or year comes from start. The year is widened only
// when the date is valid, so an invalid result keeps the raw year.
ParsedDate ParseDate(std::string_view picture, std::string_view text, const CalendarStart& start) {
  picture = picture.substr(0, kPictureWidth);
  text = text.substr(0, kPictureWidth);
  ParsedDate date;
  date.day = DateField(picture, text, 'd', 1);
  date.month = DateField(picture, text, 'm', start.CurrentMonth);
  date.year = DateField(picture, text, 'y', start.CurrentYear);
  date.valid = IsValidDate(date.day, date.month, date.year);
  if (date.valid) date.year = ApplyYearWindow(date.year);
  return date;
}

int32_t DateTextToDayNumber(std::string_view picture, std::string_view text,
                            const CalendarStart& start) {
  const ParsedDate date = ParseDate(picture, text, start);
  return date.valid ? DayNumber(date.day, date.month, date.year) : -1;
}

// Puts the moments in order, then borrows a day when the seconds wrap. Day 10 at 80000 s to day 11
// at 3600 s gives 0 days and 10000 s.
Span TimeSpan(Moment a, Moment b) {
  if (a.day > b.day || (a.day == b.day && a.seconds > b.seconds)) std::swap(a, b);
  int32_t days = b.day - a.day;
  if (b.seconds < a.seconds) {
    days -= 1;
    b.seconds += 86400;
  }
  return Span{static_cast<int16_t>(days), b.seconds - a.seconds};
}

// A set offset overrides the clock's own offset. The minutes wrap into 0..1439 and come back as
// hhmm: local 01:30 with offset +60 gives 30, which is 0030.
int UtcTimeOf(const platform::LocalTime& local, UtcOffsetSetting utcOffset) {
  const int utcOffsetMinutes = utcOffset.value_or(local.utcOffsetMinutes);
  int minutes = (local.hour * 60 + local.minute - utcOffsetMinutes) % 1440;
  if (minutes < 0) minutes += 1440;
  return minutes / 60 * 100 + minutes % 60;
}

// Moves the date by one day only when the offset pushes the minutes before 0 or past 1439. For
// example, local 1 Mar 00:30 with offset +60 gives -30 minutes, so the date becomes the last day
// of February.
int32_t UtcDateOf(const platform::LocalTime& local, UtcOffsetSetting utcOffset) {
  const int utcOffsetMinutes = utcOffset.value_or(local.utcOffsetMinutes);
  int year = local.year, month = local.month, day = local.day;
  const int minutes = local.hour * 60 + local.minute - utcOffsetMinutes;
  if (utcOffsetMinutes > 0 && minutes < 0) {
    // UTC is still on the previous day.
    if (month == 1 && day == 1) {
      year -= 1;
      month = 12;
      day = 31;
    } else if (--day == 0) {
      month -= 1;
      day = DaysInMonth(month, year);
    }
  } else if (utcOffsetMinutes < 0 && minutes >= 1440) {
    // UTC is already on the next day.
    if (month == 12 && day == 31) {
      year += 1;
      month = 1;
      day = 1;
    } else if (++day > DaysInMonth(month, year)) {
      month += 1;
      day = 1;
    }
  }
  return year * 10000 + month * 100 + day;
}

int CurrentUtcTime(platform::Clock& clock, UtcOffsetSetting utcOffset) {
  return UtcTimeOf(clock.Now(), utcOffset);
}

int32_t CurrentUtcDate(platform::Clock& clock, UtcOffsetSetting utcOffset) {
  return UtcDateOf(clock.Now(), utcOffset);
}

// The time is padded to four digits: 20050704 at 930 gives "200507040930". Keys whose dates have
// the same number of digits therefore sort as strings in time order.
std::string DateTimeKey(int32_t date, int time) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%ld%04d", static_cast<long>(date), time);
  return buffer;
}

// Gives the keys of the slots before and after, with the slot's own key standing in at either end
// or outside 1..2000. With QsoCount 10, slot 5 gets slots 4 and 6, while slot 9 gets slot 8 and
// its own key.
NeighbourKeyResult NeighbourKeys(const BandLog& log, int slot, int32_t date, int time) {
  NeighbourKeyResult keys;
  keys.own = DateTimeKey(date, time);
  const auto keyOf = [&](int s) {
    if (s < 1 || s > kLastQsoSlot) return keys.own;
    const QsoRecord& qso = log.Qso(s);
    return DateTimeKey(qso.Date, qso.Time);
  };
  const int lastLogged = log.QsoCount - 1;
  if (lastLogged <= 1) {
    keys.previous = keys.next = keys.own;
  } else if (slot <= 1) {
    keys.previous = keys.own;
    keys.next = keyOf(2);
  } else if (slot >= lastLogged) {
    keys.previous = keyOf(slot - 1);
    keys.next = keys.own;
  } else {
    keys.previous = keyOf(slot - 1);
    keys.next = keyOf(slot + 1);
  }
  return keys;
}

// Bits 25..31 hold the year from 1980, bits 21..24 the month and bits 16..20 the day. The lower 16
// bits are ignored.
int32_t PackedToDateNumber(uint32_t packed) {
  const int year = static_cast<int>((packed >> 25) & 0x7F) + 1980;
  const int month = static_cast<int>((packed >> 21) & 0x0F);
  const int day = static_cast<int>((packed >> 16) & 0x1F);
  return year * 10000 + month * 100 + day;
}

uint32_t DateNumberToPacked(int32_t date) {
  // The year is clamped to fit 7 bits, while month and day are only masked to 4 and 5 bits. The
  // date lands in the upper half and leaves the lower 16 bits 0.
  const int year = std::clamp<int>(date / 10000, 1980, 1980 + 127);
  const uint32_t month = static_cast<uint32_t>(date % 10000 / 100) & 0x0F;
  const uint32_t day = static_cast<uint32_t>(date % 100) & 0x1F;
  const uint32_t packedDate = static_cast<uint32_t>(year - 1980) << 9 | month << 5 | day;
  return packedDate << 16;
}

}  // namespace core
