/*
 * Checks the calendar functions with gtest. It covers leap years, month lengths and date validity
 * at the edges of the 1600..3999 range, and day numbering that runs without gaps across centuries.
 * It also covers picture-driven date parsing against a fixed CalendarStart, time spans in either
 * order, and UTC time and date from a FakeClock reading with a fixed offset or the one the reading
 * carries. The last tests cover neighbour keys around a slot of a BandLog and the DOS packed date
 * form. Each test builds its own inputs, and every clock-based case sets the fake clock's now
 * before the call.
 */
#include "core/model/calendar.h"

#include <gtest/gtest.h>

#include "core/model/band_log.h"
#include "platform/fake/fake_clock.h"

namespace core {
namespace {

TEST(CalendarTest, LeapYears) {
  EXPECT_TRUE(IsLeapYear(1996));
  // 1900 and 2100 are century years that are not leap years, while 2000 is; 1996 is an ordinary
  // fourth year.
  EXPECT_FALSE(IsLeapYear(1900));
  EXPECT_TRUE(IsLeapYear(2000));
  EXPECT_FALSE(IsLeapYear(2100));
  EXPECT_FALSE(IsLeapYear(4000));
  EXPECT_FALSE(IsLeapYear(1999));
}

TEST(CalendarTest, MonthLengths) {
  const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(DaysInMonth(m, 1999), lengths[m - 1]) << m;
  EXPECT_EQ(DaysInMonth(2, 2000), 29);
  EXPECT_EQ(DaysInMonth(2, 96), 29);  // 1996 through the year window
  EXPECT_EQ(DaysInMonth(2, 0), 28);   // 1900
  EXPECT_EQ(DaysInMonth(0, 2000), 0);
  EXPECT_EQ(DaysInMonth(13, 2000), 0);
}

TEST(CalendarTest, ValidDates) {
  struct Case {
    int d, m, y;
    bool valid;
  };
  // The cases sit on the range edges: 1599 and 4000 fall just outside, while 1600 and 3999 fall
  // inside. 93 passes through the year window to 1993, and a day or month of 0, -1 or 13 is
  // rejected.
  const Case cases[] = {
      {29, 2, 2000, true},  {29, 2, 1900, false}, {31, 4, 1999, false}, {1, 1, 1599, false},
      {31, 12, 3999, true}, {1, 1, 4000, false},  {1, 1, 93, true},     {0, 1, 1993, false},
      {1, 0, 1993, false},  {1, 13, 1993, false}, {-1, 1, 1993, false}, {1, 1, 1600, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsValidDate(c.d, c.m, c.y), c.valid) << c.d << "." << c.m << "." << c.y;
  }
}

TEST(CalendarTest, DayNumbers) {
  // 1600 is a leap year, so 29 February is day 31 + 28 = 59, 1 March is day 60, and 1 January 1601
  // is day 366.
  EXPECT_EQ(DayNumber(1, 1, 1600), 0);
  EXPECT_EQ(DayNumber(29, 2, 1600), 59);
  EXPECT_EQ(DayNumber(1, 3, 1600), 60);
  EXPECT_EQ(DayNumber(1, 1, 1601), 366);
  EXPECT_EQ(DayNumber(1, 1, 93), DayNumber(1, 1, 1993));
  EXPECT_EQ(DayNumber(31, 4, 1999), -1);
  // Consecutive days are consecutive numbers, across month, year and century ends.
  int32_t previous = DayNumber(1, 1, 1600);
  // The walk runs to 2401 so that it crosses the non-leap centuries 1700, 1800, 1900 and 2100 and
  // the leap centuries 2000 and 2400.
  for (int y = 1600; y <= 2401; ++y) {
    for (int m = 1; m <= 12; ++m) {
      for (int d = 1; d <= DaysInMonth(m, y); ++d) {
        // Day 0 already seeds previous, so comparing it with itself would fail.
        if (y == 1600 && m == 1 && d == 1) continue;
        const int32_t n = DayNumber(d, m, y);
        // ASSERT stops the test at the first gap rather than reporting every later day.
        ASSERT_EQ(n, previous + 1) << d << "." << m << "." << y;
        previous = n;
      }
    }
  }
  // 100 years hold 24 leap years (1904..1996; 1900 is not one), so 100 * 365 + 24 = 36524.
  EXPECT_EQ(DayNumber(1, 1, 2000) - DayNumber(1, 1, 1900), 36524);
}

TEST(CalendarTest, ParseDate) {
  // The start values fill any field the picture lacks: year 2005, month 7.
  const CalendarStart start{2005, 7};
  ParsedDate d = ParseDate("dd-mm-yy", "05-11-93", start);
  EXPECT_TRUE(d.valid);
  EXPECT_EQ(d.day, 5);
  EXPECT_EQ(d.month, 11);
  EXPECT_EQ(d.year, 1993);

  d = ParseDate("dd.mm", "24.12", start);
  EXPECT_TRUE(d.valid);
  EXPECT_EQ(d.day, 24);
  EXPECT_EQ(d.month, 12);
  EXPECT_EQ(d.year, 2005);

  // The non-digit in the month field makes the date invalid, and that field reads as -1.
  EXPECT_FALSE(ParseDate("dd-mm-yy", "05-1x-93", start).valid);
  EXPECT_EQ(ParseDate("dd-mm-yy", "05-1x-93", start).month, -1);

  d = ParseDate("YYYY/MM/DD", "2001/ 2/ 3", start);  // upper case letters, blanks left out
  EXPECT_TRUE(d.valid);
  EXPECT_EQ(d.year, 2001);
  EXPECT_EQ(d.month, 2);
  EXPECT_EQ(d.day, 3);

  d = ParseDate("dd", "17", start);  // month and year from the start
  EXPECT_TRUE(d.valid);
  EXPECT_EQ(d.month, 7);
  EXPECT_EQ(d.year, 2005);

  d = ParseDate("dd-mm-yy", "5-11-93", start);  // lengths differ: all start values
  EXPECT_EQ(d.day, 1);
  EXPECT_EQ(d.month, 7);
  EXPECT_EQ(d.year, 2005);

  EXPECT_FALSE(ParseDate("dd-mm-yy", "  -11-93", start).valid);  // empty field
  // "00" goes through the year window to 1900.
  EXPECT_EQ(DateTextToDayNumber("dd-mm-yy", "01-01-00", start), DayNumber(1, 1, 1900));
  // 1900 is not a leap year, so 30 February fails and the day number is -1.
  EXPECT_EQ(DateTextToDayNumber("dd-mm-yy", "30-02-00", start), -1);
}

TEST(CalendarTest, TimeSpanInEitherOrder) {
  // From day 10 at 80000 s to day 11 at 100 s is 86400 - 80000 + 100 = 6500 s, which is less than
  // a day; swapping the moments gives the same span.
  for (const auto& [a, b] : {std::pair{Moment{10, 80000}, Moment{11, 100}},
                             std::pair{Moment{11, 100}, Moment{10, 80000}}}) {
    const Span s = TimeSpan(a, b);
    EXPECT_EQ(s.days, 0);
    EXPECT_EQ(s.seconds, 6500);
  }
  // Two whole days plus the 100 s difference in seconds.
  const Span s = TimeSpan({10, 100}, {12, 200});
  EXPECT_EQ(s.days, 2);
  EXPECT_EQ(s.seconds, 100);
}

TEST(CalendarTest, UtcRollsTheDateAroundMidnight) {
  struct Case {
    int offsetHours;
    platform::LocalTime local;
    int time;
    int32_t date;
  };
  // offsetHours is how far local time is ahead of UTC, so UTC = local - offset. In the first case,
  // 01:30 at +2 gives 23:30 on 31 December of the year before.
  const Case cases[] = {
      {2, {2001, 1, 1, 1, 30}, 2330, 20001231},   // back into the old year
      {-1, {2000, 2, 28, 23, 30}, 30, 20000229},  // forward into a leap day
      {-1, {2000, 2, 29, 23, 30}, 30, 20000301},  // forward out of it
      {-1, {1999, 12, 31, 23, 0}, 0, 20000101},   // into the new year
      {2, {2000, 3, 1, 0, 10}, 2210, 20000229},   // back into a leap day
      {2, {1999, 3, 1, 0, 10}, 2210, 19990228},
      {1, {2005, 7, 4, 1, 0}, 0, 20050704},  // exactly midnight UTC: same day
      {0, {2005, 7, 4, 12, 34}, 1234, 20050704},
      {-5, {2005, 7, 4, 18, 59}, 2359, 20050704},  // west, before UTC midnight
  };
  for (const Case& c : cases) {
    platform::fake::FakeClock clock;
    clock.now = c.local;
    // The setting is in minutes, so the hours are scaled by 60.
    EXPECT_EQ(CurrentUtcTime(clock, c.offsetHours * 60), c.time) << c.offsetHours;
    EXPECT_EQ(CurrentUtcDate(clock, c.offsetHours * 60), c.date) << c.offsetHours;
    // With no offset fixed, the one the reading carries counts.
    clock.now.utcOffsetMinutes = c.offsetHours * 60;
    EXPECT_EQ(CurrentUtcTime(clock, std::nullopt), c.time) << c.offsetHours;
    EXPECT_EQ(CurrentUtcDate(clock, std::nullopt), c.date) << c.offsetHours;
    clock.now.utcOffsetMinutes = c.offsetHours * 60 + 60;  // a fixed offset wins
    EXPECT_EQ(CurrentUtcTime(clock, c.offsetHours * 60), c.time) << c.offsetHours;
  }
}

TEST(CalendarTest, HalfHourOffsets) {
  // 05:10 local minus 330 minutes is -20 minutes, which wraps to 23:40 of the day before, so a
  // half-hour offset changes both the minutes and the date.
  const platform::LocalTime local{2005, 7, 4, 5, 10};
  EXPECT_EQ(UtcTimeOf(local, 330), 2340);  // India
  EXPECT_EQ(UtcDateOf(local, 330), 20050703);
}

TEST(CalendarTest, CalendarStartFromTheClock) {
  platform::fake::FakeClock clock;
  clock.now = {2007, 9, 15, 10, 0};
  // The start takes only the year and the month; the day and time of the reading are not kept.
  const CalendarStart start = ReadCalendarStart(clock);
  EXPECT_EQ(start.CurrentYear, 2007);
  EXPECT_EQ(start.CurrentMonth, 9);
}

TEST(CalendarTest, DateTimeKey) {
  // A time below 100 is padded to four digits, so 7 becomes 0007 after the date.
  EXPECT_EQ(DateTimeKey(19930101, 7), "199301010007");
  EXPECT_EQ(DateTimeKey(20051231, 2359), "200512312359");
}

TEST(CalendarTest, NeighbourKeys) {
  BandLog log;
  const int times[] = {1000, 1010, 1020, 1030};
  for (int i = 0; i < 4; ++i) {
    log.Qso(i + 1).Date = 20050704;
    log.Qso(i + 1).Time = static_cast<int16_t>(times[i]);
  }
  log.QsoCount = 5;  // four logged, slot 5 being typed
  // Slot 2 at 1015 sits between slot 1 (1000) and slot 3 (1020), whose keys become previous and
  // next.
  NeighbourKeyResult k = NeighbourKeys(log, 2, 20050704, 1015);
  EXPECT_EQ(k.previous, "200507041000");
  EXPECT_EQ(k.own, "200507041015");
  EXPECT_EQ(k.next, "200507041020");

  // Slot 1 has no earlier QSO, so previous takes its own key.
  k = NeighbourKeys(log, 1, 20050704, 900);
  EXPECT_EQ(k.previous, "200507040900");
  EXPECT_EQ(k.next, "200507041010");

  // Slot 4 is the last logged QSO, so next takes its own key.
  k = NeighbourKeys(log, 4, 20050704, 1100);
  EXPECT_EQ(k.previous, "200507041020");
  EXPECT_EQ(k.next, "200507041100");

  log.QsoCount = 2;  // one QSO logged
  // With one QSO logged, both neighbours take the own key.
  k = NeighbourKeys(log, 1, 20050705, 5);
  EXPECT_EQ(k.previous, "200507050005");
  EXPECT_EQ(k.next, "200507050005");
}

TEST(CalendarTest, PackedDates) {
  // 14 May 1994 12:00:00 as DOS packs it: date word high, time word low.
  const uint32_t packed = ((1994u - 1980u) << 9 | 5u << 5 | 14u) << 16 | (12u << 11);
  // The high word holds the year since 1980 from bit 9, the month from bit 5 and the day in bits
  // 0..4; the low word here holds hour 12 from bit 11.
  EXPECT_EQ(PackedToDateNumber(packed), 19940514);
  // Packing gives 00:00:00, so only the date word is compared.
  EXPECT_EQ(DateNumberToPacked(19940514), packed & 0xFFFF0000u);
  // 2099 lies inside 1980..2107, so the date round-trips unchanged.
  EXPECT_EQ(PackedToDateNumber(DateNumberToPacked(20991231)), 20991231);
  EXPECT_EQ(PackedToDateNumber(DateNumberToPacked(19700101)), 19800101);  // before DOS time
}

}  // namespace
}  // namespace core
