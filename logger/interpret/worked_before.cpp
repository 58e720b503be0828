#include "logger/interpret/worked_before.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "core/model/qso_line.h"
#include "core/model/recheck.h"
#include "core/model/scoring.h"
#include "logger/entry/entry_rows.h"
#include "screen/keys.h"
#include "screen/message_box.h"
#include "screen/window.h"
#include "text/text_helpers.h"

namespace logger {
namespace {

constexpr char kEnter = 13;
constexpr char kEsc = 27;
constexpr int kRoverListRows = 11;
constexpr uint16_t kWorkedRoverHelp = 1125;

std::string_view RawCallOfQso(const BandSession& s, uint16_t qso) {
  return core::RawCallOf(s.log.Qso(qso));
}

int LoggedCount(const BandSession& s) { return std::max(0, s.log.QsoCount - 1); }

/// CallOrder must hold every logged QSO once; a list that does not (no re-check has
/// built it since the log was loaded) is built afresh before it is searched.
void EnsureCallOrder(BandSession& s) {
  if (s.CallOrder.size() != static_cast<size_t>(LoggedCount(s))) BuildCallOrder(s, LoggedCount(s));
}

/// The "Worked rover" window over the earlier QSOs of the run first..last (1-based);
/// gives whether the operator lets the rover be logged again (Enter).
bool AskWorkedRover(BandSession& s, int first, int last) {
  screen::Screen& scr = s.run.screen;
  const bool cursorWasOn = scr.cursorVisible;
  screen::CursorOff(scr);
  screen::ScreenCopy copy = screen::SaveScreen(scr);
  // The window's corners count from the main window, which starts at screen row 2.
  screen::OpenWindow(scr, 24, 5, 55, 21, scr.colours.HighlightText, scr.colours.DialogText,
                     "Worked rover");
  screen::WriteAt(scr, 4, 2, "Rover already worked");
  for (int i = 0; i < kRoverListRows && first + i <= last; ++i) {
    const core::QsoRecord& qso = s.log.Qso(s.CallOrder[static_cast<size_t>(first + i - 1)]);
    screen::WriteAt(scr, 4, 4 + i,
                    text::PadText(qso.Callsign.view(), ' ', 16, false) + qso.Wwl.str());
  }
  screen::WriteAt(scr, 4, 15, "ESC-clear         \x11\xC4\xD9-OK");
  const char answer = screen::GetKeyFrom(scr, std::string(1, kEnter), true, kWorkedRoverHelp);
  screen::RestoreScreen(scr, copy);
  if (cursorWasOn) screen::CursorOn(scr);
  return answer != kEsc;
}

/// The earlier QSO blinking on the current QSO's row, its time with a point so that
/// its columns meet those of the row; "Invalid" beside the line when it is not complete.
void ShowEarlierQso(BandSession& s, int qso) {
  screen::Screen& scr = s.run.screen;
  screen::Beep(scr);
  const std::string plain = core::FormatQsoLine(s.log, qso, s.defaults, false, {});
  constexpr size_t kMinutes = 11;  // "yyyymmdd hh" comes before them
  const std::string line =
      plain.size() > kMinutes ? plain.substr(0, kMinutes) + "." + plain.substr(kMinutes) : plain;
  const uint8_t attr = scr.state.attr;
  scr.state.attr = static_cast<uint8_t>(attr | 0x80);
  screen::WriteAt(scr, 3, kCurrentRow, line.substr(0, 76));
  scr.state.attr = attr;
  if (!core::IsComplete(s.log, s.defaults, qso)) {
    screen::WriteAt(scr, 3, kEntryRow, "Invalid");
    screen::WriteAt(scr, 72, kEntryRow, "Invalid");
  }
}

/// The first position whose raw call sorts after rawCall (n + 1 when none does).
int UpperBound(const BandSession& s, std::string_view rawCall) {
  const auto it = std::upper_bound(
      s.CallOrder.begin(), s.CallOrder.end(), rawCall,
      [&](std::string_view call, uint16_t qso) { return call.compare(RawCallOfQso(s, qso)) < 0; });
  return static_cast<int>(it - s.CallOrder.begin()) + 1;
}

}  // namespace

WorkedBeforeResult WorkedBefore(BandSession& s, bool show, bool rover, std::string_view rawCall) {
  EnsureCallOrder(s);
  const std::vector<uint16_t>& order = s.CallOrder;
  const int n = static_cast<int>(order.size());
  auto rawAt = [&](int p) { return RawCallOfQso(s, order[static_cast<size_t>(p - 1)]); };

  WorkedBeforeResult result;
  int low = 1, high = n, probe = 0;
  bool found = false;
  while (low <= high) {
    probe = (low + high) / 2;
    const int c = rawAt(probe).compare(rawCall);
    if (c == 0) {
      found = true;
      break;
    }
    if (c < 0) {
      low = probe + 1;
    } else {
      high = probe - 1;
    }
  }

  if (rawCall == core::kErrorCall) {
    // Only the place is wanted, for storing an error QSO.
    result.InsertPosition = std::max(probe, 1);
    result.WorkedQso = probe > 0 ? order[static_cast<size_t>(probe - 1)] : 0;
    return result;
  }
  if (!found) {
    result.InsertPosition = low;
    return result;
  }

  // The run of entries with this raw call; a new QSO goes behind it.
  int first = probe, last = probe;
  while (first > 1 && rawAt(first - 1) == rawCall) --first;
  while (last < n && rawAt(last + 1) == rawCall) ++last;
  result.InsertPosition = last + 1;
  result.WorkedQso = order[static_cast<size_t>(probe - 1)];

  if (rover) {
    if (show && AskWorkedRover(s, first, last)) result.WorkedQso = 0;
  } else if (show) {
    ShowEarlierQso(s, result.WorkedQso);
  }
  return result;
}

void InsertCallOrder(BandSession& s, int position) {
  EnsureCallOrder(s);
  const int stored = s.log.QsoCount;
  if (stored < 1 || stored > core::kLastQsoSlot) return;
  const std::string_view raw = RawCallOfQso(s, static_cast<uint16_t>(stored));
  std::vector<uint16_t>& order = s.CallOrder;
  const int n = static_cast<int>(order.size());
  // The position found while typing holds unless the order changed since (an edit
  // re-sorts the log) or it lies inside the run of equal raw calls: the stored QSO,
  // the newest, belongs behind all of them.
  auto rawAt = [&](int p) { return RawCallOfQso(s, order[static_cast<size_t>(p - 1)]); };
  const bool fits = position >= 1 && position <= n + 1 &&
                    (position == 1 || rawAt(position - 1).compare(raw) <= 0) &&
                    (position == n + 1 || rawAt(position).compare(raw) > 0);
  if (!fits) position = UpperBound(s, raw);
  order.insert(order.begin() + (position - 1), static_cast<uint16_t>(stored));
}

void BuildCallOrder(BandSession& s, int n) {
  n = std::clamp(n, 0, core::kLastQsoSlot);
  std::vector<uint16_t>& order = s.CallOrder;
  order.resize(static_cast<size_t>(n));
  std::iota(order.begin(), order.end(), uint16_t{1});
  std::stable_sort(order.begin(), order.end(), [&](uint16_t a, uint16_t b) {
    return RawCallOfQso(s, a).compare(RawCallOfQso(s, b)) < 0;
  });
}

}  // namespace logger
