#pragma once
// Shared by the tables of set-up values: each case writes one key line to
// MIRVAK.INI, starts the set-up component on it as the program does, and runs
// the smallest scenario that shows the value steering the program, once
// without the line (the default) and once with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "logger/entry/entry_loop.h"
#include "logger/entry/entry_loop_fixture.h"
#include "screen/screen_fixture.h"
#include "screen/window.h"
#include "setup/setup_fixture.h"

namespace setup::testing {

using platform::fake::KeysExhausted;

struct SetupValuesTest : SetupFixture {
  std::string Shown(int from, int to) const {
    return screen::testing::PageRows(terminal.shown, from, to);
  }
};

using Scenario = std::function<std::string(SetupValuesTest&)>;

/// The cell of the character at offset `at` of a page's rows as PageRows gives them.
inline size_t CellIndex(const std::string& rows, size_t at) {
  const size_t row =
      static_cast<size_t>(std::count(rows.begin(), rows.begin() + static_cast<long>(at), '\n'));
  const size_t rowStart = row == 0 ? 0 : rows.rfind('\n', at) + 1;
  return row * 80 + (at - rowStart);
}

/// The row of the page shown last that holds text, trailing blanks cut; "" when none does.
inline std::string ShownRowWith(const SetupValuesTest& t, const std::string& text) {
  const std::string page = t.Shown(1, 25);
  const size_t at = page.find(text);
  if (at == std::string::npos) return "";
  const size_t start = page.rfind('\n', at) + 1;
  return page.substr(start, page.find('\n', at) - start);
}

/// The contest the scenarios log on: 144 MHz, reports, serials and
/// locators, points by distance, on 4 May 2024 at 14:12.
inline void OnTheTestContest(SetupValuesTest& t, logger::BandSession& s) {
  s.log.Band = 'C';
  s.defaults.OwnCall = "OK1KHL";
  s.defaults.OwnWWL = "JO70FD";
  s.defaults.RSTUsed = 1;
  s.defaults.QSOUsed = 1;
  s.defaults.WWLUsed = 1;
  s.defaults.QSOCalcMethod = 1;
  t.clock.now = {2024, 5, 4, 14, 12, 0, 0};
}

/// The entry loop on the fixture's band with a 144 MHz contest of reports,
/// serials and locators: types the keys, leaves with F10, and gives what the
/// question asks of the band afterwards.
inline std::string AfterEntry(SetupValuesTest& t, const std::string& keys,
                              const std::function<std::string(logger::BandSession&)>& question) {
  logger::testing::RecordingSetup exits;
  t.run.setupComponent = &exits;
  // Each scenario's log is the first of the day.
  std::filesystem::remove_all(t.home / "MV_C_144");
  t.run.dxcc = logger::testing::SmallDxccDatabase();
  logger::BandSession s{t.run};
  OnTheTestContest(t, s);
  t.keyboard.Type(keys);
  t.keyboard.PressScan(platform::scan::kF10);
  logger::RunEntryLoop(s);
  t.run.setupComponent = nullptr;
  return question(s);
}

inline std::string Logged(logger::BandSession& s) { return std::to_string(s.log.QsoCount - 1); }
inline std::string EntryLine(logger::BandSession& s) { return s.entry.EntryLine; }

/// One value of the table: its key line, and what the scenario gives without
/// and with it.
struct ValueCase {
  const char* line;
  Scenario scenario;
  std::string withDefault, withLine;
};

/// Runs every case twice on a fresh start of the set-up component.
inline void RunValueCases(SetupValuesTest& t, const std::vector<ValueCase>& cases) {
  for (const ValueCase& c : cases) {
    for (const bool withLine : {false, true}) {
      SCOPED_TRACE(std::string(c.line) + (withLine ? "" : " (default)"));
      std::filesystem::remove(t.home / "MIRVAK.INI");
      if (withLine) t.WriteFile("MIRVAK.INI", std::string(c.line) + "\r\n");
      screen::InitScreen(t.screen);
      MirvakSetup fresh{logger::SetupRunViewOf(t.run)};
      uint8_t setupByte = 0;
      fresh.StartupStep1(setupByte);
      EXPECT_EQ(c.scenario(t), withLine ? c.withLine : c.withDefault);
      EXPECT_EQ(t.keyboard.Pending(), 0u);
    }
  }
}

}  // namespace setup::testing
