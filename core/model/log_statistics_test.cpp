/*
 * Checks ComputeLogStatistics on small band logs built by StatisticsLog. The first test checks
 * which QSOs count and how they are grouped by hour, entity, square, bearing sector and distance.
 * The second checks that only the ten longest QSOs are kept and that the count stops at the given
 * slot. Each expected figure below can be traced from the rows of the table.
 */
#include "core/model/log_statistics.h"

#include <gtest/gtest.h>

namespace core {
namespace {

// One table row for a QSO slot. The status letter goes through SetStatus, and the points are
// written after it.
struct Logged {
  const char* call;
  const char* wwl;
  int32_t date;
  int16_t time;
  int km;
  int bearing;
  int points;
  int dxcc;
  char status;
};

/// A band log of the QSOs, slot by slot from 1, and a DXCC table of DL, OK and OE.
struct StatisticsLog {
  explicit StatisticsLog(std::initializer_list<Logged> qsos) {
    // The pre-increment fills entity slots from 1, so Dxcc 1, 2 and 3 in the rows name DL, OK and
    // OE. A Dxcc of 0 is left unnamed.
    for (const char* name : {"DL", "OK", "OE"}) dxcc.EntityNames[++dxcc.EntityCount] = name;
    for (const Logged& l : qsos) {
      // Slots are taken from 1 upwards, so row n ends up in slot n.
      QsoRecord& q = log.Qso(++log.QsoCount);
      q.SetCallsign(l.call);
      q.Wwl = std::string(l.wwl);
      q.Date = l.date;
      q.Time = l.time;
      q.Km = static_cast<int16_t>(l.km);
      q.Bearing = static_cast<int16_t>(l.bearing);
      q.SetStatus(l.status);
      // This must follow SetStatus, because every letter but V zeroes the points. Here the 'E' row
      // keeps its 270 points, which makes sure that excluded QSOs are really skipped rather than
      // merely worth nothing.
      q.QsoPoints = l.points;
      q.Dxcc = static_cast<int16_t>(l.dxcc);
    }
  }
  BandLog log;
  DxccDatabase dxcc;
};

TEST(LogStatisticsTest, CountsOnlyValidQsosByHourEntitySquareSectorAndDistance) {
  StatisticsLog l({
      {"DL0GTH", "JO50VI", 20240504, 1412, 211, 300, 211, 1, 'V'},
      {"OK1KHL", "JO70FD", 20240504, 1455, 30, 29, 30, 2, 'V'},
      {"OK2XY", "JN89AA", 20240504, 1501, 250, 120, 250, 2, 'V'},
      {"OK2XY", "JN89AA", 20240504, 1502, 250, 120, 0, 2, 'D'},  // a duplicate
      {"OE3KLU", "JN88EF", 20240504, 1503, 270, 150, 270, 3, 'E'},
      {"$RMV", "JN88EF", 20240504, 1504, 0, 0, 0, 0, 'V'},
      {"SP6KBL", "JO81DF", 20240505, 0, 300, 60, 300, 0, 'V'},
      {"DL1ABC", "", 20240505, 5, 0, 0, 1, 1, 'V'},  // no locator
  });
  // QsoCount (8) is passed as the last slot, so every row is read.
  const LogStatistics st = ComputeLogStatistics(l.log, l.dxcc, l.log.QsoCount);
  EXPECT_EQ(st.qsos, 5);
  EXPECT_EQ(st.points, 211 + 30 + 250 + 300 + 1);
  // Hour 14 of the first day holds 1412 and 1455, giving 211 + 30 = 241 points. The second day's
  // hour 0 holds times 0 and 5, giving 300 + 1 = 301.
  EXPECT_EQ(st.hours, (std::vector<HourFigure>{
                          {20240504, 14, 2, 241}, {20240504, 15, 1, 250}, {20240505, 0, 2, 301}}));
  // SP6KBL has Dxcc 0, so it is counted under "?".
  EXPECT_EQ(st.entities, (std::vector<CountFigure>{{"DL", 2}, {"OK", 2}, {"?", 1}}));
  // These are the first four characters of each locator, sorted. DL1ABC has no locator and adds no
  // square.
  EXPECT_EQ(st.squares,
            (std::vector<CountFigure>{{"JN89", 1}, {"JO50", 1}, {"JO70", 1}, {"JO81", 1}}));
  // Sectors are 30 degrees wide, so 60 / 30 = 2 and 300 / 30 = 10. DL1ABC has no locator, so its
  // bearing of 0 does not count; sector 0 holds only the bearing of 29.
  std::array<int, 12> sectors{};
  sectors[0] = 1;   // 29
  sectors[2] = 1;   // 60
  sectors[4] = 1;   // 120
  sectors[10] = 1;  // 300
  EXPECT_EQ(st.sectors, sectors);
  ASSERT_EQ(st.longest.size(), 4u);
  // The first field is the slot number (7). The list is ordered by distance, longest first: 300,
  // 250, 211, 30.
  EXPECT_EQ(st.longest[0], (LongQso{7, 300, "SP6KBL", "JO81DF"}));
  EXPECT_EQ(st.longest[1].call, "OK2XY");
  EXPECT_EQ(st.longest[3].call, "OK1KHL");
}

TEST(LogStatisticsTest, KeepsTheTenLongestAndStopsAtTheGivenSlot) {
  StatisticsLog l({});
  for (int i = 1; i <= 12; ++i) {
    QsoRecord& q = l.log.Qso(++l.log.QsoCount);
    q.SetCallsign("DL" + std::to_string(i) + "AA");
    q.Wwl = "JO50VI";
    q.Km = static_cast<int16_t>(i * 10);
    q.SetStatus('V');
  }
  // Twelve QSOs of 10..120 km are stored, but only slots 1..11 are read. The 120 km QSO is never
  // seen, and the 10 km QSO falls out of the ten kept.
  const LogStatistics st = ComputeLogStatistics(l.log, l.dxcc, 11);
  ASSERT_EQ(st.longest.size(), 10u);
  EXPECT_EQ(st.longest.front().km, 110);
  EXPECT_EQ(st.longest.back().km, 20);
  EXPECT_EQ(st.qsos, 11);
}

}  // namespace
}  // namespace core
