#pragma once
// Shared by the tests of the word interpretation and the worked-before checks: a band
// session on fake devices, on the entry screen's main window, with a small DXCC table.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <string_view>

#include "core/geography/dxcc_lookup.h"
#include "core/geography/locator.h"
#include "logger/entry/band_session.h"
#include "logger/entry/entry_rows.h"
#include "logger/entry/process_entry.h"
#include "logger/entry/score_refresh.h"
#include "logger/interpret/interpret_word.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_disk.h"
#include "platform/fake/fake_environment.h"
#include "platform/fake/fake_keyboard.h"
#include "platform/fake/fake_speaker.h"
#include "screen/screen_fixture.h"

namespace logger::testing {

/// Entities named after their one prefix, numbered in name order as the database file
/// holds them.
inline core::DxccDatabase SmallDxccTable() {
  core::DxccDatabase db;
  const std::map<std::string, std::string> prefixes = {{"DL", "DL"}, {"G", "G"},   {"OH", "OH"},
                                                       {"OZ", "OZ"}, {"PA", "PA"}, {"SM", "SM"}};
  std::map<std::string, int> numbers;
  for (const auto& [prefix, entity] : prefixes) numbers[entity] = 0;
  for (auto& [name, number] : numbers) {
    number = ++db.EntityCount;
    db.EntityNames[static_cast<size_t>(number)] = name;
  }
  for (const auto& [prefix, entity] : prefixes) {
    ++db.PrefixCount;
    db.Prefixes[db.PrefixCount] = prefix;
    db.PrefixEntities[db.PrefixCount] = static_cast<int16_t>(numbers[entity]);
  }
  return db;
}

/// A contest on band A (suffix "A" allowed) with reports, serial numbers and locators
/// demanded, on 12 May 2024 at 14:30 UTC, nothing logged yet.
struct EntryFixture : ::testing::Test {
  EntryFixture() {
    scr.discardTypeAhead = false;
    scr.Window(1, 2, 80, 24);
    clock.now = {2024, 5, 12, 14, 30, 0, 0};
    s.run.dxcc = SmallDxccTable();
    s.defaults.RSTUsed = 1;
    s.defaults.QSOUsed = 1;
    s.defaults.WWLUsed = 1;
    s.defaults.WWLType = 'N';
    s.defaults.OwnWWL = "JO65HP";
    s.defaults.OwnCall = "OZ9XYZ";
    s.log.OwnPosition = core::WwlToPosition("JO65HP");
    s.run.setup.MatchWhileTyping = false;
    s.entry.ReportSuffixes = "A";
    s.entry.SuffixesAllowed = true;
    s.log.QsoCount = 1;
    ClearEntry(s);
  }

  core::QsoRecord& Current() { return s.log.Qso(s.log.QsoCount); }

  /// Interprets the words of a line in turn, as Enter does.
  void Type(std::string line) {
    for (;;) {
      const size_t start = line.find_first_not_of(' ');
      if (start == std::string::npos) return;
      line.erase(0, start);
      const size_t blank = line.find(' ');
      const std::string word = line.substr(0, blank);
      line = blank == std::string::npos ? std::string() : line.substr(blank + 1);
      InterpretWord(s, word, line);
    }
  }

  int Beeps() const {
    return static_cast<int>(std::count(speaker.events.begin(), speaker.events.end(), 1000));
  }

  /// Puts a finished QSO into the next slot as if it had been stored, and starts a new
  /// entry behind it. CallOrder follows.
  void Log(std::string_view call, int32_t date, int16_t time, std::string_view wwl = "JO65AA",
           std::string_view exchange = "") {
    core::QsoRecord q;
    q.Date = date;
    q.Time = time;
    q.SetCallsign(call);
    const core::CallsignLookup found = core::LookupCallsign(s.run.dxcc, call);
    q.Dxcc = found.Dxcc;
    q.RawCallSpan = found.RawCallSpan;
    q.RstSent = 590;
    q.RstReceived = 590;
    q.QsoNoReceived = 1;
    q.Wwl = wwl;
    q.OptionalExchange = exchange;
    q.SetStatus('V');
    q.QsoPoints = 10;
    s.log.Qso(s.log.QsoCount) = q;
    ++s.log.QsoCount;
    ClearEntry(s);
  }

  /// The character and attribute on the page at (x, y) of the main window.
  const platform::Cell& Cell(int x, int mainRow) const { return scr.At(x, mainRow + 1); }
  /// Text of a row of the main window.
  std::string Row(int mainRow) const { return scr.RowText(mainRow + 1); }

  platform::fake::FakeKeyboard keyboard;
  platform::fake::FakeSpeaker speaker;
  platform::fake::FakeClock clock;
  screen::testing::ShotTerminal terminal;
  screen::Screen scr{keyboard, speaker, clock, &terminal};
  platform::fake::FakeEnvironment environment;
  platform::fake::FakeDisk disk;
  RunContext run{scr, environment, disk};
  BandSession s{run};
};

}  // namespace logger::testing
