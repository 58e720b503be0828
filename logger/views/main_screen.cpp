#include "logger/views/main_screen.h"

#include <array>

#include "core/model/band_table.h"
#include "logger/entry/entry_colours.h"
#include "screen/window.h"
#include "text/text_helpers.h"

namespace logger {
namespace {

constexpr int kDoubleLine = 2;
constexpr size_t kTitleWidth = 30;

// Where two frames meet (screen positions) and the piece that joins them.
struct Junction {
  int x, y;
  char piece;
};
constexpr std::array<Junction, 6> kJunctions = {{
    {1, 6, '\xCC'},   // title box over ODX box: right T
    {61, 6, '\xB9'},  // title box and band box against the QSO box: left T
    {46, 6, '\xCB'},  // ODX box and band box below the title box: down T
    {46, 8, '\xCA'},  // ODX box and band box above the log window: up T
    {61, 2, '\xCB'},  // title box beside the QSO box: down T
    {61, 8, '\xCA'},  // band box beside the QSO box: up T
}};

constexpr std::array<std::string_view, 10> kModeSettingNames = {
    "None ", "2xSSB", "2xCW ", "SsbCw", "CwSsb", "2xAM ", "2xFM ", "RTTY ", "SSTV ", "2xATV"};
constexpr int kAutoModeSetting = 255;

}  // namespace

std::string MainTitleText(const core::TestDefaults& d, const core::BandLog& log) {
  std::string title = d.OwnCall.str();
  if (!d.OwnOptionalExchange.empty() && !d.OptionalExchangeType.empty())
    title += " " + d.OwnOptionalExchange.str();
  if (d.WWLUsed != 0) title += " " + d.OwnWWL.str();
  const size_t op = log.CurrentOperator < core::kOperatorCount ? log.CurrentOperator : 0;
  title += " (" + log.Operators[op].str() + ")";
  return title.substr(0, kTitleWidth);
}

void DrawMainTitle(BandSession& state) {
  screen::Screen& s = state.run.screen;
  const uint8_t attr = EntryScreenColours(s.colours).Frame.Attr();
  // The title box's top line runs from column 2 to 60 of screen row 2; the
  // title starts on its fourth column, as the frame drew it.
  PutOnPage(s, 2, 2, std::string(59, '\xCD'), attr);
  PutOnPage(s, 4, 2, " " + MainTitleText(state.defaults, state.log) + " ", attr);
}

void DrawMainScreen(BandSession& state, MainScreenState& display) {
  screen::Screen& s = state.run.screen;
  const core::TestDefaults& d = state.defaults;
  const EntryColours colours = EntryScreenColours(s.colours);
  const ColourPair frame = colours.Frame;

  // 1. The key legend on the bottom row.
  display.Legend = EntryKeyLegend(state.run.setup);
  DrawLegendRow(s, display.Legend);

  // 2. The main window, cleared in the frame colours.
  s.Window(1, 2, 80, 24);
  s.TextColor(frame.fg);
  s.TextBackground(frame.bg);
  s.ClrScr();

  // 3. The boxes of the score header, their labels, the junctions, the log window.
  screen::DrawFrame(s, 1, 1, 61, 5, kDoubleLine, frame.fg, frame.bg,
                    MainTitleText(state.defaults, state.log));
  screen::WriteAt(s, 5, 2, "QSOs  QSO-points  OptExcs  WWLs  DXCCs   Total-points");
  if (!d.OptionalExchangeType.empty())
    screen::WriteAt(s, 23, 2, text::PadText(d.OptionalExchangeType.view(), ' ', 6, true));
  screen::WriteAt(s, 5, 4, "Avg:");
  screen::DrawFrame(s, 1, 5, 46, 7, kDoubleLine, frame.fg, frame.bg, "ODX");
  screen::DrawFrame(s, 46, 5, 61, 7, kDoubleLine, frame.fg, frame.bg, "Band");
  screen::WriteAt(s, 50, 6, core::BandName(state.log.Band));
  screen::DrawFrame(s, 61, 1, 80, 7, kDoubleLine, frame.fg, frame.bg, "QSO");
  for (const Junction& j : kJunctions) PutOnPage(s, j.x, j.y, {&j.piece, 1}, frame.Attr());
  screen::DrawFrame(s, 1, 8, 80, 18, kDoubleLine, frame.fg, frame.bg, "QSOs");

  // 4. The column heading of the current QSO.
  screen::WriteAtColoured(
      s, 3, 19, colours.Heading.fg, colours.Heading.bg,
      EntryHeadingText(d.RSTUsed, d.QSOUsed, d.WWLUsed, d.OptionalExchangeType.view()));

  // 5. The clock, written whatever minute it showed before.
  display.Clock.RememberedMinute = kClockForced;
  UpdateClock(s, state.run.setup.UtcOffsetMinutes, display.Clock);
}

std::string ModeSettingName(int code, std::string_view unchanged) {
  if (code >= 0 && code < static_cast<int>(kModeSettingNames.size()))
    return std::string(kModeSettingNames[static_cast<size_t>(code)]);
  if (code == kAutoModeSetting) return "Auto ";
  return std::string(unchanged);
}

}  // namespace logger
