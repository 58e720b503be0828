#pragma once
// Shared by the tests of the entry screen's tools: an entry world whose
// pages are kept each time a key is awaited, with a few QSOs logged as an
// operator types them.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "logger/entry/entry_loop.h"
#include "logger/entry/entry_loop_fixture.h"
#include "screen/screen_fixture.h"

namespace logger::testing {

struct ToolsTest : ::testing::Test {
  EntryWorld w{::testing::UnitTest::GetInstance()->current_test_info()->name()};
  BandSession& s = w.session;
  screen::testing::ShotTerminal terminal;

  ToolsTest() { w.scr.terminal = &terminal; }

  /// Logs the lines through the entry loop and leaves it.
  void Log(std::initializer_list<std::string> lines) {
    for (const std::string& line : lines) w.Line(line);
    w.Leave();
    RunEntryLoop(s);
  }
  /// Three QSOs with reports, serials and locators.
  void LogThree() {
    Log({"DL0GTH 59 59001 JO50VI", "SP6KBL 599 599012 JO81DF", "OE3KLU 57 55003 JN88EF"});
    ASSERT_EQ(s.log.QsoCount, 4);
  }
  /// Rows from..to of the page shown when the last key was awaited.
  std::string LastShot(int from, int to) const {
    return terminal.shots.empty() ? "" : screen::testing::PageRows(terminal.shots.back(), from, to);
  }
  bool AnyShotShows(const std::string& text) const {
    for (const platform::PageCells& page : terminal.shots) {
      if (screen::testing::PageRows(page, 1, 25).find(text) != std::string::npos) return true;
    }
    return false;
  }
};

}  // namespace logger::testing
