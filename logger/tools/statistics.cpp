#include "logger/tools/statistics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/model/calendar.h"
#include "core/model/field_text.h"
#include "core/model/log_statistics.h"
#include "core/model/scoring.h"
#include "logger/tools/statistics_pages.h"
#include "screen/keys.h"
#include "screen/screen.h"
#include "screen/window.h"
#include "text/text_helpers.h"

namespace logger {
namespace {

constexpr int kHours = 12;
constexpr int kLabelWidth = 18;

/// An hour of a day: the date yyyymmdd and the hour 0..23.
struct Hour {
  int32_t date = 0;
  int hour = 0;
};

// Steps back one hour, crossing into the previous day, month or year; e.g. 20240101 hour 0 gives
// 20231231 hour 23.
Hour HourBefore(Hour h) {
  if (--h.hour >= 0) return h;
  h.hour = 23;
  int year = h.date / 10000, month = h.date / 100 % 100, day = h.date % 100;
  if (--day < 1) {
    if (--month < 1) {
      month = 12;
      --year;
    }
    day = core::DaysInMonth(month, year);
  }
  h.date = year * 10000 + month * 100 + day;
  return h;
}

/// The QSOs worked in each of the last twelve UTC hours, the current one last.
struct HourCount {
  Hour hour;
  int qsos = 0;
};

std::array<HourCount, kHours> QsosPerHour(BandSession& s) {
  const platform::LocalTime now = s.run.screen.clock.Now();
  Hour h{core::UtcDateOf(now, s.run.setup.UtcOffsetMinutes),
         core::UtcTimeOf(now, s.run.setup.UtcOffsetMinutes) / 100};
  std::array<HourCount, kHours> counts{};
  // Filled from the end backwards, so counts[11] is the current hour and counts[0] the hour eleven
  // hours earlier.
  for (int i = kHours - 1; i >= 0; --i) {
    counts[static_cast<size_t>(i)].hour = h;
    h = HourBefore(h);
  }
  // Slot QsoCount is the QSO being typed, so it is left out.
  for (int slot = 1; slot < s.log.QsoCount; ++slot) {
    const core::QsoRecord& q = s.log.Qso(slot);
    // Error QSOs were never worked.
    if (q.Status() == 'E' || q.IsRemoved()) continue;
    for (HourCount& c : counts) {
      // Time is hhmm, so /100 gives the hour; e.g. 1412 counts in hour 14 of its own date.
      if (q.Date == c.hour.date && q.Time / 100 == c.hour.hour) ++c.qsos;
    }
  }
  return counts;
}

std::string Label(std::string_view name) {
  return text::PadText(std::string(name) + " ", '.', kLabelWidth, false) + " ";
}

std::string OdxText(const BandSession& s) {
  const int slot = s.OdxQso;
  // A zero distance or a slot outside the stored QSOs shows a dash.
  if (s.OdxKm == 0 || slot < 1 || slot >= s.log.QsoCount) return "-";
  return s.log.Qso(slot).Callsign.str() + " " + text::NumberText(s.OdxKm) + " km (QSO " +
         core::FormatSerial(slot, false) + ")";
}

}  // namespace

void ShowStatistics(BandSession& s, char kind) {
  screen::Screen& scr = s.run.screen;
  // Stored QSOs only; for an empty log n is zero and the average shows 0.0.
  const int n = std::max(s.log.QsoCount - 1, 0);
  if (kind == 'I' || kind == 'D') {
    const core::LogStatistics st = core::ComputeLogStatistics(s.log, s.run.dxcc, n);
    if (kind == 'I') {
      ShowStatisticsPages(scr, st);
    } else {
      ShowSquareMap(scr, st, s.defaults.OwnWWL.str());
    }
    return;
  }
  core::CalcTotal(s.log, s.defaults, n);
  const double points = s.log.TotalQsoPoints;
  char average[32];
  std::snprintf(average, sizeof average, "%.1f", n > 0 ? points / n : 0.0);

  screen::ScreenCopy copy = screen::SaveScreen(scr);
  const bool cursorWasOn = scr.cursorVisible;
  screen::CursorOff(scr);
  screen::OpenWindow(scr, 12, 3, 68, 21, scr.colours.MenuText, scr.colours.MenuBackground,
                     "Statistics");
  screen::WriteAt(scr, 3, 2, Label("QSOs") + text::NumberText(n));
  screen::WriteAt(scr, 3, 3, Label("QSO points") + text::NumberText(std::lround(points)));
  screen::WriteAt(scr, 3, 4, Label("Average points") + average);
  screen::WriteAt(scr, 3, 5,
                  Label("Total points") + text::NumberText(std::lround(s.log.TotalScore)));
  screen::WriteAt(scr, 3, 6, Label("ODX") + OdxText(s));
  screen::WriteAt(scr, 3, 8, "QSOs per hour (UTC), last 12 hours:");
  const std::array<HourCount, kHours> counts = QsosPerHour(s);
  for (int i = 0; i < kHours; ++i) {
    const HourCount& c = counts[static_cast<size_t>(i)];
    const std::string line =
        text::PadNumber(c.hour.hour, '0', 2, true) + ":00 " + text::PadNumber(c.qsos, ' ', 5, true);
    // Two columns of six: entries 0 to 5 at column 5 and entries 6 to 11 at column 25, on rows 10
    // to 15.
    screen::WriteAt(scr, 5 + (i / 6) * 20, 10 + i % 6, line);
  }
  screen::WriteAt(scr, 3, 17, "ESC-" + scr.texts.EscMenuWord);
  // Other keys are ignored; only Esc or Enter closes the window.
  for (;;) {
    const char ch = screen::ReadKeyPair(scr).ch;
    if (ch == 27 || ch == 13) break;
  }
  screen::RestoreScreen(scr, copy);
  if (cursorWasOn) screen::CursorOn(scr);
}

}  // namespace logger
