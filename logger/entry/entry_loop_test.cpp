#include "logger/entry/entry_loop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/files/data_file_writer.h"
#include "core/model/band_table.h"
#include "core/model/recheck.h"
#include "logger/entry/entry_keys.h"
#include "logger/entry/entry_loop_fixture.h"
#include "logger/entry/entry_rows.h"
#include "logger/entry/process_entry.h"
#include "logger/entry/score_refresh.h"
#include "logger/views/main_screen.h"
#include "platform/fake/fake_terminal.h"

namespace logger {
namespace {

using platform::KeyPair;
namespace scan = platform::scan;
using testing::EntryWorld;
using testing::QsoLines;

/// Field i (1-based) of a data file QSO line.
std::string Field(const std::string& line, int i) {
  size_t start = 0;
  for (int k = 1; k < i; ++k) start = line.find(';', start) + 1;
  return line.substr(start, line.find(';', start) - start);
}

/// CallOrder holds every logged QSO once, in raw-callsign order.
void ExpectCallOrderHoldsEveryQsoOnce(const BandSession& s) {
  const int n = s.log.QsoCount - 1;
  ASSERT_EQ(s.CallOrder.size(), static_cast<size_t>(n));
  std::vector<int> seen(static_cast<size_t>(n) + 1, 0);
  for (size_t i = 0; i < s.CallOrder.size(); ++i) {
    const int q = s.CallOrder[i];
    ASSERT_TRUE(q >= 1 && q <= n) << q;
    ++seen[static_cast<size_t>(q)];
    if (i > 0) {
      EXPECT_LE(core::RawCallOf(s.log.Qso(s.CallOrder[i - 1])), core::RawCallOf(s.log.Qso(q)));
    }
  }
  for (int q = 1; q <= n; ++q) EXPECT_EQ(seen[static_cast<size_t>(q)], 1) << q;
}

struct EntryLoopTest : ::testing::Test {
  EntryWorld w{::testing::UnitTest::GetInstance()->current_test_info()->name()};
  BandSession& s = w.session;

  int Logged() const { return s.log.QsoCount - 1; }
  /// Screen row of the page as text.
  std::string Row(int y) const { return w.scr.RowText(y); }
};

TEST_F(EntryLoopTest, StoreOnEmptyEnterStoresOnlyWithTheSecondEnter) {
  s.run.setup.StoreOnEmptyEnter = true;
  w.Line("DL0GTH 59 59001 JO50VI");
  w.keyboard.Enter();
  w.Line("SP6KBL 59 59002 JO81DF");
  w.Leave();
  RunEntryLoop(s);
  // The first line completed QSO 1 and the empty Enter stored it; the second
  // QSO was completed but not stored.
  EXPECT_EQ(Logged(), 1);
  EXPECT_EQ(s.log.Qso(1).Callsign, "DL0GTH");
  EXPECT_EQ(s.log.Qso(2).Callsign, "SP6KBL");
  EXPECT_TRUE(IsCompleteEntry(s));
}

TEST_F(EntryLoopTest, ConfirmBeforeStoreNoKeepsTheQsoAndShowsThePreviousValuesAgain) {
  // F2 looks at the screen as it is after the answer.
  struct Probe : testing::RecordingSetup {
    explicit Probe(EntryWorld& world) : w(world) {}
    void SaveCopy() override { previousRow = w.scr.RowText(22); }
    EntryWorld& w;
    std::string previousRow;
  } setup(w);
  s.run.setupComponent = &setup;
  s.run.setup.ConfirmBeforeStore = true;
  w.Line("DL0GTH 59");
  w.Line("DL0GTI 59001 JO50VI");  // the callsign corrected: DL0GTH is the previous value
  w.keyboard.PressChar('n');
  w.keyboard.PressScan(scan::kF2);
  w.Leave();
  RunEntryLoop(s);
  EXPECT_EQ(Logged(), 0);
  EXPECT_TRUE(IsCompleteEntry(s));
  // Row 21 of the main window (screen row 22) was cleared for the question;
  // the previous callsign is shown there again.
  EXPECT_EQ(setup.previousRow.substr(17, 6), "DL0GTH");
}

TEST_F(EntryLoopTest, ConfirmBeforeStoreEnterStores) {
  s.run.setup.ConfirmBeforeStore = true;
  w.Line("DL0GTH 59 59001 JO50VI");
  w.keyboard.PressChar('x');  // neither yes nor no: still asking
  w.keyboard.Enter();
  w.Leave();
  RunEntryLoop(s);
  EXPECT_EQ(Logged(), 1);
  EXPECT_EQ(s.log.Qso(1).Callsign, "DL0GTH");
}

TEST_F(EntryLoopTest, FirstQsoWritesTheWholeFileAndTheSecondIsAppended) {
  ASSERT_FALSE(std::filesystem::exists(w.home.Path() + "/MV_C_144"));
  w.Line("DL0GTH 59 59001 JO50VI");
  w.Line("SP6KBL 59 59002 JO81DF");
  w.Leave();
  s.run.setup.PrintEachQso = false;
  // Stop before the final save so the file shows what the two stores did.
  w.setup.exitValue = 3;
  RunEntryLoop(s);

  ASSERT_EQ(Logged(), 2);
  EXPECT_TRUE(std::filesystem::is_directory(w.home.Path() + "/MV_C_144/MV240504"));
  EXPECT_EQ(s.entry.DataFileName, w.DataFile());
  // One whole write for QSO 1 and one append for QSO 2, then the final save
  // when the loop ends.
  EXPECT_EQ(w.disk.appends, 1);
  EXPECT_EQ(w.disk.wholeWrites, 2);
  const std::vector<std::string> qsos = QsoLines(w.DataFile());
  ASSERT_EQ(qsos.size(), 2u);
  EXPECT_EQ(Field(qsos[0], 3), "DL0GTH");
  EXPECT_EQ(Field(qsos[1], 3), "SP6KBL");
}

TEST_F(EntryLoopTest, TheAppendAddsExactlyOneLine) {
  w.Line("DL0GTH 59 59001 JO50VI");
  w.Line("SP6KBL 59 59002 JO81DF");
  // A loop whose exit comes from the set-up straight after the second QSO:
  // look at the file before the final save rewrites it.
  struct AfterSecondStore : testing::RecordingSetup {
    explicit AfterSecondStore(EntryWorld& world) : w(world) {}
    void EntrySwitch(uint8_t value) override {
      if (value == 2 && ++stores == 1) afterFirst = testing::FileLines(w.DataFile());
      if (value == 2 && stores == 2) afterSecond = testing::FileLines(w.DataFile());
    }
    EntryWorld& w;
    int stores = 0;
    std::vector<std::string> afterFirst, afterSecond;
  } setup(w);
  s.run.setupComponent = &setup;
  w.Leave();
  RunEntryLoop(s);
  ASSERT_FALSE(setup.afterFirst.empty());
  ASSERT_EQ(setup.afterSecond.size(), setup.afterFirst.size() + 1);
  EXPECT_TRUE(
      std::equal(setup.afterFirst.begin(), setup.afterFirst.end(), setup.afterSecond.begin()));
  // The appended line: sent serial 2 (the slot), no new-multiplier marks.
  const std::string& appended = setup.afterSecond.back();
  EXPECT_EQ(Field(appended, 3), "SP6KBL");
  EXPECT_EQ(Field(appended, 6), "2");
  EXPECT_EQ(Field(appended, 16), "");
  EXPECT_EQ(Field(appended, 17), "");
}

TEST_F(EntryLoopTest, AFailedAppendLeavesTheLogUnsavedAndTheNextQsoWritesTheWholeFile) {
  w.Line("DL0GTH 59 59001 JO50VI");
  struct FailSecond : testing::RecordingSetup {
    explicit FailSecond(EntryWorld& world) : w(world) {}
    void EntrySwitch(uint8_t value) override {
      if (value != 2) return;
      ++stores;
      // Writes fail from the second QSO's save on, until the third is typed.
      w.disk.failWrites = stores == 1;
      if (stores == 2) unsavedAfterFailure = w.session.entry.Unsaved;
    }
    EntryWorld& w;
    int stores = 0;
    bool unsavedAfterFailure = false;
  } setup(w);
  s.run.setupComponent = &setup;
  w.Line("SP6KBL 59 59002 JO81DF");
  w.keyboard.Esc();  // closes the write error's message box
  w.Line("OE3KLU 59 59003 JN88EF");
  w.Leave();
  RunEntryLoop(s);

  ASSERT_EQ(Logged(), 3);
  EXPECT_TRUE(setup.unsavedAfterFailure);
  const std::vector<std::string> qsos = QsoLines(w.DataFile());
  ASSERT_EQ(qsos.size(), 3u) << "no QSO is missing from the file";
  EXPECT_EQ(Field(qsos[1], 3), "SP6KBL");
  EXPECT_EQ(Field(qsos[2], 3), "OE3KLU");
}

// Directories that could not be made for the first QSO (a full disk, since
// freed) are made by the next save: the log does not stay unsaved until the
// band is left.
TEST_F(EntryLoopTest, AFailedFirstSaveMakesItsDirectoriesAtTheNextSave) {
  struct FailFirst : testing::RecordingSetup {
    explicit FailFirst(EntryWorld& world) : w(world) {}
    void EntrySwitch(uint8_t value) override {
      if (value != 2) return;
      // Called after each store's save: the disk is fine again after the first.
      ++stores;
      w.disk.failMakeDirectories = false;
      if (stores == 2) afterSecond = QsoLines(w.DataFile());
    }
    EntryWorld& w;
    int stores = 0;
    std::vector<std::string> afterSecond;
  } setup(w);
  s.run.setupComponent = &setup;
  w.disk.failMakeDirectories = true;
  w.Line("DL0GTH 59 59001 JO50VI");
  w.keyboard.Esc();  // closes the write error's message box
  w.Line("SP6KBL 59 59002 JO81DF");
  w.Line("OE3KLU 59 59003 JN88EF");
  w.Leave();
  RunEntryLoop(s);

  ASSERT_EQ(Logged(), 3);
  ASSERT_EQ(setup.afterSecond.size(), 2u);
  EXPECT_EQ(Field(setup.afterSecond[0], 3), "DL0GTH");
  EXPECT_EQ(Field(setup.afterSecond[1], 3), "SP6KBL");
  EXPECT_EQ(QsoLines(w.DataFile()).size(), 3u);
}

TEST_F(EntryLoopTest, AQsoIsStoredOnlyWithTheDateAndTimeTypedOrFromTheClock) {
  w.Line("14.05 DL0GTH 59 59001 JO50VI");
  // Before the last QSO: refused, and the reports do not put the clock's
  // 14.12 in its place, so Enter does not store.
  w.Line("14.03 SP6KBL 59 59002 JO81DF");
  w.Line("14.08");
  w.Leave();
  RunEntryLoop(s);
  ASSERT_EQ(Logged(), 2);
  const std::vector<std::string> qsos = QsoLines(w.DataFile());
  ASSERT_EQ(qsos.size(), 2u);
  EXPECT_EQ(qsos[0].substr(0, 13), "20240504;1405");
  EXPECT_EQ(qsos[1].substr(0, 20), "20240504;1408;SP6KBL");
}

TEST(EntryLoopAfterMidnight, ADateAndTimeTypedForYesterdayStay) {
  EntryWorld w("AfterMidnight");
  w.clock.now = {2024, 5, 5, 0, 0, 0, 0};
  w.Line("23.59 20240504 DL0GTH 59 59001 JO50VI");
  w.Leave();
  RunEntryLoop(w.session);
  ASSERT_EQ(w.session.log.QsoCount - 1, 1);
  EXPECT_EQ(w.session.log.Qso(1).Date, 20240504);
  EXPECT_EQ(w.session.log.Qso(1).Time, 2359);
  EXPECT_EQ(QsoLines(w.DataFile()).size(), 1u);
}

TEST_F(EntryLoopTest, KeyerSpeedStaysWithin20And200) {
  struct Case {
    int start;
    std::string keys;
    int speed;
  };
  const Case cases[] = {
      {200, "+", 200}, {195, "++", 200}, {20, "-", 20}, {25, "--", 20}, {100, "+-+", 105},
  };
  for (const Case& c : cases) {
    EntryWorld world("KeyerSpeed");
    world.session.run.setup.InitialKeyerSpeed = c.start;
    world.session.run.screen.slashKey = '#';  // so "-" only steers the keyer
    world.keyboard.Type(c.keys);
    world.Leave();
    RunEntryLoop(world.session);
    EXPECT_EQ(world.session.KeyerSpeed, c.speed) << c.start << " " << c.keys;
    EXPECT_EQ(world.session.entry.EntryLine, "") << "speed keys are not typed into the line";
  }
}

TEST_F(EntryLoopTest, AFullLineDoesNotGrow) {
  const std::string full(40, 'A');
  w.keyboard.Type(full);
  w.keyboard.Type("B");
  w.keyboard.Type(",");
  w.Leave();
  RunEntryLoop(s);
  EXPECT_EQ(s.entry.EntryLine.size(), 40u);
  EXPECT_EQ(s.entry.EntryCursor, kLastLineColumn);
}

TEST_F(EntryLoopTest, LineEditingKeys) {
  struct Case {
    std::vector<KeyPair> keys;
    std::string line;
    int cursor;
  };
  auto chars = [](const std::string& text) {
    std::vector<KeyPair> keys;
    for (char c : text) keys.push_back({' ', c});
    return keys;
  };
  auto with = [](std::vector<KeyPair> keys, std::vector<KeyPair> more) {
    keys.insert(keys.end(), more.begin(), more.end());
    return keys;
  };
  const KeyPair left{scan::kLeft, 0}, right{scan::kRight, 0}, home{scan::kHome, 0},
      end{scan::kEnd, 0}, del{scan::kDel, 0}, back{' ', 8};
  const Case cases[] = {
      {chars("dl0gth"), "DL0GTH", 26},
      {with(chars("DL0GTH"), {home, del}), "L0GTH", 20},
      {with(chars("DL0GTH"), {left, left, back}), "DL0TH", 23},
      {with(chars("DL0GTH"), {home, right, right, right, right, right, right, right}), "DL0GTH",
       26},
      {with(chars("DL0TH"), {home, right, right, right, {' ', 'G'}, end}), "DL0GTH", 26},
      {with(chars("59"), {{' ', ','}}), "5959", 24},
      {with(chars("A B"), {back, back, back, back}), "", 20},
  };
  for (const Case& c : cases) {
    EntryWorld world("LineEditing");
    for (const KeyPair& k : c.keys) world.keyboard.Press(k);
    world.Leave();
    RunEntryLoop(world.session);
    EXPECT_EQ(world.session.entry.EntryLine, c.line);
    EXPECT_EQ(world.session.entry.EntryCursor, c.line.empty() ? 20 : c.cursor) << c.line;
  }
}

TEST_F(EntryLoopTest, SpaceIsEnterAndTheSlashKey) {
  s.run.setup.SpaceIsEnter = true;
  w.scr.slashKey = '#';
  w.keyboard.Type("OK1ABC#P");
  w.keyboard.Type(" ");
  w.Leave();
  RunEntryLoop(s);
  EXPECT_EQ(s.log.Qso(1).Callsign, "OK1ABC/P");
  EXPECT_EQ(s.entry.EntryLine, "") << "the space was Enter";
}

TEST_F(EntryLoopTest, QsoNumber1999EndsTheLoopWithTheLimitWarningAndSavesTheLog) {
  // A loaded log of 1998 QSOs on disk.
  for (int i = 1; i <= 1998; ++i) {
    core::QsoRecord& q = s.log.Qso(i);
    q.Date = 20240504;
    q.Time = 1200;
    q.SetCallsign("DL1ABC");
    q.SetStatus('I');
  }
  s.log.QsoCount = 1998;
  ASSERT_TRUE(core::EnsureBandDirectories(w.disk, w.home.Path(), 'C', 20240504));
  ASSERT_TRUE(core::WriteBandLog(w.disk, s.log, s.defaults, 1998, w.DataFile()).ok);

  w.Line("SP6KBL 59 59002 JO81DF");
  w.keyboard.Esc();  // the warning's key; no F10 needed
  RunEntryLoop(s);

  EXPECT_EQ(s.log.QsoCount, 2000);
  EXPECT_EQ(w.keyboard.Pending(), 0u);
  const std::string page = w.scr.Dump();
  EXPECT_NE(page.find("You have reached the internal"), std::string::npos);
  EXPECT_NE(page.find("limits of Mirvak"), std::string::npos);
  const std::vector<std::string> qsos = QsoLines(w.DataFile());
  ASSERT_EQ(qsos.size(), 1999u);
  EXPECT_EQ(Field(qsos.back(), 3), "SP6KBL");
  EXPECT_FALSE(s.entry.Unsaved) << "the final save wrote the log";
}

TEST_F(EntryLoopTest, AnErrorQsoIsStoredWithStatusEModeZeroAndNoPoints) {
  w.Line("DL0GTH 59 59001 JO50VI");
  w.Line("ERROR");
  w.Leave();
  RunEntryLoop(s);
  ASSERT_EQ(Logged(), 2);
  const core::QsoRecord& q = s.log.Qso(2);
  EXPECT_EQ(q.Callsign, "ERROR");
  EXPECT_EQ(q.Status(), 'E');
  EXPECT_EQ(q.Mode(), 0);
  EXPECT_EQ(q.QsoPoints, 0);
  EXPECT_EQ(q.Date, s.log.Qso(1).Date);
  EXPECT_EQ(q.Time, s.log.Qso(1).Time);
  const std::vector<std::string> qsos = QsoLines(w.DataFile());
  ASSERT_EQ(qsos.size(), 2u);
  EXPECT_EQ(Field(qsos[1], 19), "E");
  EXPECT_EQ(Field(qsos[1], 4), "0");
  EXPECT_EQ(Field(qsos[1], 14), "0");
}

TEST_F(EntryLoopTest, AnErrorQsoIsStoredWithStoreOnEmptyEnterToo) {
  s.run.setup.StoreOnEmptyEnter = true;
  w.Line("DL0GTH 59 59001 JO50VI");
  w.keyboard.Enter();
  w.Line("ERROR");
  w.Leave();
  RunEntryLoop(s);
  ASSERT_EQ(Logged(), 2);
  EXPECT_EQ(s.log.Qso(2).Status(), 'E');
}

/// A clock whose local time runs with its milliseconds.
struct RunningClock : platform::fake::FakeClock {
  platform::LocalTime Now() override {
    platform::LocalTime t = now;
    const int64_t seconds = t.second + ms / 1000;
    t.second = static_cast<int>(seconds % 60);
    t.minute += static_cast<int>(seconds / 60);
    return t;
  }
};

// The idle loop sleeps in one wait per minute of the clock, whatever the
// keyboard can tell of held modifiers, and never spins or polls.
TEST(EntryLoopIdle, TheLoopSleepsUntilTheClocksNextMinute) {
  const struct {
    const char* name;
    std::optional<uint8_t> held;
    int wakes;
  } cases[] = {
      // Woken at 14:13, 14:14 and 14:15, then by the key.
      {"no modifier source", std::nullopt, 3},
      {"nothing held", 0, 3},
      // The Shift layer keeps the clock as well, and the release wakes it.
      {"Shift held", platform::kShiftHeld, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EntryWorld w("Idle");
    RunningClock clock;
    clock.now = {2024, 5, 4, 14, 12, 59, 0};
    w.keyboard.SetClock(&clock);
    w.keyboard.SetHeld(c.held);
    screen::Screen scr{w.keyboard, w.speaker, clock};
    scr.discardTypeAhead = false;
    RunContext run{scr, w.environment, w.disk};
    BandSession s{run};
    s.run.setupComponent = &w.setup;
    s.log.Band = 'C';
    s.defaults = w.session.defaults;

    // 14:12:59 at the start; two and a half minutes pass without a key.
    w.keyboard.Idle(150000);
    if (c.held) w.keyboard.Hold(0);
    w.Leave();
    RunEntryLoop(s);
    EXPECT_EQ(scr.RowText(2).substr(75, 5), "14.15");
    EXPECT_EQ(w.keyboard.idleWakes, c.wakes);
    EXPECT_EQ(clock.ms, 150000);
    EXPECT_EQ(clock.slept, 0);
  }
}

TEST(EntryLoopIdle, CtrlLDrawsThePageAgainAndChangesNothing) {
  EntryWorld w("CtrlL");
  platform::fake::FakeTerminal terminal;
  w.scr.terminal = &terminal;
  w.keyboard.Type("DL0");
  w.keyboard.PressChar(screen::kCtrlL, platform::kCtrlHeld);
  w.keyboard.PressChar(screen::kCtrlL);
  w.keyboard.Type("GTH");
  w.Leave();
  RunEntryLoop(w.session);
  EXPECT_EQ(terminal.redraws, 2);
  EXPECT_EQ(w.session.entry.EntryLine, "DL0GTH");
  EXPECT_EQ(w.session.log.QsoCount, 1);
}

TEST_F(EntryLoopTest, StoredMessagesReachTheVoiceKeyerOnlyWithAKeyerPort) {
  s.run.setup.KeyerPort = 1;
  s.run.setup.ConfirmBeforeStore = true;
  s.run.setup.VoiceMessages[1] = "CQ2.WAV";
  std::ofstream(w.home.Path() + "/CQ2.WAV") << "RIFF";
  w.voice.answer.lengthMs = 0;  // over at once: the keys that follow are the loop's
  w.Line("DL0GTH 59 59001 JO50VI");
  w.keyboard.PressScan(scan::kCtrlF1 + 1);  // at the question: Ctrl+F2
  w.keyboard.PressScan(scan::kDown);        // sends it again
  w.keyboard.PressScan(scan::kCtrlF1 + 5);  // Ctrl+F6: a CW message, not a voice one
  w.keyboard.Enter();
  w.keyboard.PressScan(scan::kDown);  // in the loop: the last message again
  w.Leave();
  RunEntryLoop(s);
  ASSERT_EQ(Logged(), 1);
  const std::string file = w.home.Path() + "/CQ2.WAV";
  EXPECT_EQ(w.voice.started, (std::vector<std::string>{file, file}));
  EXPECT_EQ(s.entry.LastMessageKey, scan::kCtrlF1 + 5);

  EntryWorld noPort("NoKeyerPort");
  noPort.session.run.setup.KeyerPort = 0;
  noPort.session.run.setup.VoiceMessages[0] = "CQ2.WAV";
  SendMessage(noPort.session, 1, scan::kCtrlF1);
  EXPECT_TRUE(noPort.voice.started.empty());
}

TEST_F(EntryLoopTest, FunctionKeysReachTheSetupComponent) {
  w.setup.chosenMode = 2;  // CW
  w.keyboard.PressScan(scan::kF7);
  w.Line("DL0GTH 59 59001 JO50VI");
  w.keyboard.PressScan(scan::kF9);
  w.keyboard.PressScan(scan::kF2);
  w.Leave();
  RunEntryLoop(s);
  EXPECT_EQ(s.entry.ModeRequest, 2);
  EXPECT_EQ(s.log.Qso(1).Mode(), 2) << "the mode chosen with F7, not the one of the reports";
  ASSERT_EQ(w.setup.shellFiles.size(), 1u);
  EXPECT_EQ(w.setup.shellFiles[0], w.DataFile());
  EXPECT_EQ(w.setup.saveCopies, 1);
  EXPECT_EQ(w.setup.preparedBands, "C");
  EXPECT_EQ(w.setup.entrySwitches, (std::vector<uint8_t>{1, 2}));
  EXPECT_EQ(w.setup.firstDates, (std::vector<int32_t>{20240504}));
}

TEST_F(EntryLoopTest, ShiftF9OpensTheSetUpOfTheComponent) {
  w.keyboard.PressScan(scan::kShiftF1 + 8);
  w.Leave();
  RunEntryLoop(s);
  EXPECT_EQ(w.setup.systemMenus, 1);
}

TEST_F(EntryLoopTest, F3ClearsTheQsoBeingTyped) {
  w.Line("DL0GTH 59");
  w.keyboard.PressScan(scan::kF3);
  w.Leave();
  RunEntryLoop(s);
  EXPECT_EQ(s.log.Qso(1).Callsign, "");
  EXPECT_TRUE(IsBlankEntry(s));
  EXPECT_FALSE(s.entry.CallGiven);
}

TEST_F(EntryLoopTest, PeriodicBackupAfterEveryIntervalOfQsos) {
  s.run.setup.BackupInterval = 2;
  s.run.setup.BackupDirectory = "backup";
  w.Line("DL0GTH 59 59001 JO50VI");
  w.Line("SP6KBL 59 59002 JO81DF");
  w.Line("OE3KLU 59 59003 JN88EF");
  w.Leave();
  RunEntryLoop(s);
  EXPECT_EQ(Logged(), 3);
  EXPECT_EQ(w.setup.saveCopies, 1);
}

TEST_F(EntryLoopTest, EachStoredQsoIsPrintedAndAMissingPrinterOnlyBeeps) {
  s.run.setup.PrintEachQso = true;
  s.run.setup.PrinterPort = 1;
  w.printer.printers[1] = {};
  w.Line("DL0GTH 59 59001 JO50VI");
  w.Leave();
  RunEntryLoop(s);
  const std::string& printed = w.printer.printers[1].written;
  ASSERT_GE(printed.size(), 4u);
  EXPECT_EQ(printed.substr(0, 2), "C ");
  EXPECT_NE(printed.find("DL0GTH"), std::string::npos);
  EXPECT_EQ(printed.substr(printed.size() - 2), "\r\n");
  EXPECT_FALSE(w.printer.printers[1].isOpen);

  EntryWorld noPrinter("NoPrinter");
  noPrinter.session.run.setup.PrintEachQso = true;
  noPrinter.session.run.setup.PrinterPort = 2;  // not set up
  noPrinter.Line("DL0GTH 59 59001 JO50VI");
  noPrinter.Leave();
  RunEntryLoop(noPrinter.session);
  EXPECT_EQ(noPrinter.session.log.QsoCount - 1, 1) << "stored anyway";
  EXPECT_FALSE(noPrinter.speaker.events.empty()) << "a beep";
}

TEST_F(EntryLoopTest, TheFirstQsoOfAMultibandBandRecordsItsStamp) {
  s.run.MultibandMode = true;
  s.entry.NextBand = 'E';
  w.Line("DL0GTH 59 59001 JO50VI");
  w.Leave();
  RunEntryLoop(s);
  EXPECT_EQ(s.run.BandStamps[2], "240504");
  EXPECT_EQ(w.setup.multibandKeeps, 1);
  EXPECT_EQ(s.log.Band, 'E') << "the band chosen for next";
}

TEST_F(EntryLoopTest, ADuplicateIsStoredAfterTheFullRecheck) {
  w.Line("DL0GTH 59 59001 JO50VI");
  w.Line("DL0GTH 59 59002 JO50VJ");
  w.keyboard.PressChar('S');  // "Already worked!": store
  w.Leave();
  RunEntryLoop(s);
  ASSERT_EQ(Logged(), 2);
  // The earlier QSO is complete, so the new one is the duplicate.
  EXPECT_EQ(s.log.Qso(1).Status(), 'V');
  EXPECT_EQ(s.log.Qso(2).Status(), 'D');
  EXPECT_EQ(s.log.Qso(2).QsoPoints, 0);
  EXPECT_EQ(s.log.DxccCount, 1);
  ExpectCallOrderHoldsEveryQsoOnce(s);
}

TEST_F(EntryLoopTest, ADuplicateOfAnIncompleteQsoIsTheOneThatCounts) {
  // A loaded log whose only QSO lacks its locator and serial number.
  core::QsoRecord& first = s.log.Qso(1);
  first.SetCallsign("DL0GTH");
  first.Date = 20240504;
  first.Time = 1400;
  first.RawCallSpan = 16;
  first.Dxcc = 2;
  first.RstSent = 590;
  first.RstReceived = 590;
  s.log.QsoCount = 1;
  ASSERT_TRUE(core::EnsureBandDirectories(w.disk, w.home.Path(), 'C', 20240504));
  ASSERT_TRUE(core::WriteBandLog(w.disk, s.log, s.defaults, 1, w.DataFile()).ok);

  // The file as the store left it, before the band is left.
  struct AfterStore : testing::RecordingSetup {
    explicit AfterStore(EntryWorld& world) : w(world) {}
    void EntrySwitch(uint8_t value) override {
      if (value == 2) lines = QsoLines(w.DataFile());
    }
    EntryWorld& w;
    std::vector<std::string> lines;
  } setup(w);
  s.run.setupComponent = &setup;
  w.Line("DL0GTH 59 59002 JO50VJ");
  w.keyboard.PressChar('S');
  w.Leave();
  RunEntryLoop(s);
  ASSERT_EQ(Logged(), 2);
  // The earlier QSO became the duplicate: the file has it so at once.
  ASSERT_EQ(setup.lines.size(), 2u);
  EXPECT_EQ(Field(setup.lines[0], 19), "D");
  EXPECT_EQ(Field(setup.lines[1], 19), "V");
  EXPECT_EQ(s.log.Qso(1).Status(), 'D');
  EXPECT_EQ(s.log.Qso(2).Status(), 'V');
  EXPECT_GT(s.log.Qso(2).QsoPoints, 0);
  EXPECT_EQ(s.log.DxccCount, 1) << "the valid QSO counts its entity";
  EXPECT_EQ(s.log.SquareCount, 1);
  ExpectCallOrderHoldsEveryQsoOnce(s);
}

TEST(ClearEntry, GivenFlagsFollowWhatTheTestDefaultsDemand) {
  struct Case {
    int rst, serial, wwl;
    const char* exchangeType;
    bool insertExchange;
    bool rstGiven, serialGiven, wwlGiven, exchangeGiven;
  };
  const Case cases[] = {
      {1, 1, 1, "", true, false, false, false, true},
      {0, 0, 0, "", true, true, true, true, true},
      {2, 2, 2, "DOK", true, true, true, true, false},
      {1, 0, 1, "DOK", false, false, true, false, true},
  };
  for (const Case& c : cases) {
    EntryWorld w("GivenFlags");
    BandSession& s = w.session;
    s.defaults.RSTUsed = c.rst;
    s.defaults.QSOUsed = c.serial;
    s.defaults.WWLUsed = c.wwl;
    s.defaults.OptionalExchangeType = c.exchangeType;
    s.defaults.InsertOptionalExchange = c.insertExchange;
    s.log.QsoCount = 1;
    s.entry.CallGiven = s.entry.DateGiven = s.entry.TimeGiven = true;
    w.scr.Window(1, 2, 80, 24);  // the entry screen's main window
    ClearEntry(s);
    const EntryState& e = s.entry;
    const std::string tag =
        std::to_string(c.rst) + std::to_string(c.serial) + std::to_string(c.wwl) + c.exchangeType;
    EXPECT_FALSE(e.CallGiven || e.DateGiven || e.TimeGiven) << tag;
    EXPECT_EQ(e.RstSentGiven, c.rstGiven) << tag;
    EXPECT_EQ(e.RstReceivedGiven, c.rstGiven) << tag;
    EXPECT_EQ(e.SerialGiven, c.serialGiven) << tag;
    EXPECT_EQ(e.WwlGiven, c.wwlGiven) << tag;
    EXPECT_EQ(e.ExchangeGiven, c.exchangeGiven) << tag;
    EXPECT_TRUE(IsBlankEntry(s)) << tag;
    // The sent serial number shows where serials are exchanged at all.
    EXPECT_EQ(w.scr.RowText(21).substr(36, 4), c.serial > 0 ? " 001" : "    ") << tag;
  }
}

TEST(RefreshScore, TheOdxLineNamesTheOperatorOnlyWhenThereIsRoom) {
  struct Case {
    const char* call;
    const char* wwl;
    int km;
    const char* line;
  };
  const Case cases[] = {
      {"DL1ABC", "JO62QM", 275, "DL1ABC in JO62QM at 275 km      (OPER)"},
      {"IK2ABC/P", "JN45AB", 1234, "IK2ABC/P in JN45AB at 1234 km"},
  };
  for (const Case& c : cases) {
    EntryWorld w("Odx");
    BandSession& s = w.session;
    s.log.Operators[1] = "OPER";
    core::QsoRecord& q = s.log.Qso(1);
    q.SetCallsign(c.call);
    q.Wwl = c.wwl;
    q.Km = static_cast<int16_t>(c.km);
    q.SetOperatorIndex(1);
    s.log.QsoCount = 2;
    s.OdxKm = 0;
    w.scr.Window(1, 2, 80, 24);
    RefreshScore(s, false);
    EXPECT_EQ(s.OdxQso, 1);
    std::string expected = c.line;
    expected.resize(38, ' ');
    EXPECT_EQ(w.scr.RowText(7).substr(4, 38), expected) << c.call;
  }
}

}  // namespace
}  // namespace logger
