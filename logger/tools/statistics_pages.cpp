/*
 * Turns LogStatistics into text lines and shows them in a paged window. StatisticsLines builds the
 * summary, the hourly table, the entity and square counts, the bearing sectors and the longest
 * QSOs, and cuts each line to 53 characters. ShowSquareMap takes its rows from SquareMapRows
 * instead. ShowTextPages draws fourteen lines per page and moves to the next page on any key until
 * Esc.
 */
#include "logger/tools/statistics_pages.h"

#include <algorithm>

#include "core/model/field_text.h"
#include "core/model/square_map.h"
#include "screen/keys.h"
#include "screen/window.h"
#include "text/text_helpers.h"

namespace logger {
namespace {

// The window of the pages: 55 columns and 14 lines of text inside.
constexpr int kLeft = 12, kTop = 3, kRight = 68, kBottom = 21;
// Text goes on window rows 2 to 15; the footer is written on row 17.
constexpr int kPageLines = 14;
constexpr size_t kLineWidth = 53;

std::string Right(int64_t n, int width) {
  return text::PadText(std::to_string(n), ' ', width, true);
}

std::string Left(std::string_view s, int width) {
  return text::PadText(std::string(s), ' ', width, false);
}

// Example: 20240504 and hour 9 give "2024-05-04 09:00".
std::string DateHour(int32_t date, int hour) {
  return std::to_string(date / 10000) + "-" + text::PadNumber(date / 100 % 100, '0', 2, true) +
         "-" + text::PadNumber(date % 100, '0', 2, true) + " " +
         text::PadNumber(hour, '0', 2, true) + ":00";
}

/// Name-and-count figures four to a line.
void AddCounts(std::vector<std::string>& lines, const std::vector<core::CountFigure>& figures) {
  std::string line;
  for (size_t i = 0; i < figures.size(); ++i) {
    line += Left(figures[i].name, 5) + Right(figures[i].qsos, 5) + "   ";
    // A line ends after every fourth figure and after the last one, with trailing blanks cut. Each
    // figure is padded to five columns for the name and five for the count, plus three blanks.
    if (i % 4 == 3 || i + 1 == figures.size()) {
      lines.push_back(line.substr(0, line.find_last_not_of(' ') + 1));
      line.clear();
    }
  }
}

}  // namespace

std::vector<std::string> StatisticsLines(const core::LogStatistics& st) {
  std::vector<std::string> lines;
  lines.push_back("Valid QSOs " + std::to_string(st.qsos) + ", QSO points " +
                  std::to_string(st.points));
  lines.push_back("");
  lines.push_back("Hour (UTC)         QSOs  Points");
  for (const core::HourFigure& h : st.hours) {
    lines.push_back(DateHour(h.date, h.hour) + Right(h.qsos, 7) + Right(h.points, 8));
  }
  lines.push_back("");
  lines.push_back("QSOs per DXCC entity");
  AddCounts(lines, st.entities);
  lines.push_back("");
  lines.push_back("QSOs per large square (" + std::to_string(st.squares.size()) + " squares)");
  AddCounts(lines, st.squares);
  lines.push_back("");
  lines.push_back("QSOs per bearing sector");
  // Twelve 30-degree sectors in four rows of three; sector 4, for example, is labelled 120-149.
  for (int row = 0; row < 4; ++row) {
    std::string line;
    for (int col = 0; col < 3; ++col) {
      const int sector = row * 3 + col;
      line += Right(sector * 30, 3) + "-" + Right(sector * 30 + 29, 3) +
              Right(st.sectors[static_cast<size_t>(sector)], 5) + "      ";
    }
    lines.push_back(line.substr(0, line.find_last_not_of(' ') + 1));
  }
  lines.push_back("");
  lines.push_back(st.longest.empty() ? "ODX: none" : "ODX and the longest QSOs");
  for (size_t i = 0; i < st.longest.size(); ++i) {
    const core::LongQso& l = st.longest[i];
    lines.push_back(Right(static_cast<int64_t>(i) + 1, 2) + ". " + Left(l.call, 15) +
                    Left(l.wwl, 9) + Right(l.km, 6) + " km  QSO " +
                    core::FormatSerial(l.slot, false));
  }
  for (std::string& line : lines) line = line.substr(0, kLineWidth);
  return lines;
}

void ShowTextPages(screen::Screen& scr, std::string_view title,
                   const std::vector<std::string>& lines) {
  // Rounds up, with at least one page: 15 lines give two pages, and no lines give one.
  const int pages = std::max(1, static_cast<int>((lines.size() + kPageLines - 1) / kPageLines));
  screen::ScreenCopy copy = screen::SaveScreen(scr);
  const bool cursorWasOn = scr.cursorVisible;
  screen::CursorOff(scr);
  for (int page = 0;;) {
    screen::OpenWindow(scr, kLeft, kTop, kRight, kBottom, scr.colours.MenuText,
                       scr.colours.MenuBackground, title);
    for (int i = 0; i < kPageLines; ++i) {
      const size_t n = static_cast<size_t>(page * kPageLines + i);
      if (n < lines.size()) screen::WriteAt(scr, 3, 2 + i, lines[n]);
    }
    std::string footer = "ESC-" + scr.texts.EscMenuWord;
    if (pages > 1) {
      // The footer names the page the next key will show; on the last page it names page 1,
      // because paging wraps.
      footer += "   any key: page " + std::to_string((page + 1) % pages + 1) + " of " +
                std::to_string(pages);
    }
    screen::WriteAt(scr, 3, 17, footer);
    const char ch = screen::ReadKeyPair(scr).ch;
    if (ch == 27) break;
    // Enter closes a single page; with more pages it turns the page like any other key.
    if (pages == 1 && ch == 13) break;
    page = (page + 1) % pages;
  }
  screen::RestoreScreen(scr, copy);
  if (cursorWasOn) screen::CursorOn(scr);
}

void ShowStatisticsPages(screen::Screen& scr, const core::LogStatistics& st) {
  ShowTextPages(scr, "Statistics", StatisticsLines(st));
}

void ShowSquareMap(screen::Screen& scr, const core::LogStatistics& st, std::string_view ownWwl) {
  // The height of kPageLines - 2 leaves room for the blank line and the legend added below.
  std::vector<std::string> lines = core::SquareMapRows(st.squares, ownWwl, 50, kPageLines - 2);
  if (lines.empty()) lines.push_back("No squares worked");
  lines.push_back("");
  lines.push_back("# worked   O own square   @ own square, worked");
  ShowTextPages(scr, "Worked squares", lines);
}

}  // namespace logger
