#include "logger/start/contest_start.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/files/data_file_reader.h"
#include "core/files/data_file_writer.h"
#include "core/geography/locator.h"
#include "core/model/recheck.h"
#include "logger/entry/entry_loop_fixture.h"
#include "logger/start/main_menu.h"
#include "screen/screen_fixture.h"

namespace logger {
namespace {

namespace scan = platform::scan;
using testing::EntryWorld;

/// The recording set-up component, able to cancel a start at one of its steps.
struct StartSetup : testing::RecordingSetup {
  void BeforeEntry() override {
    steps += "B";
    if (attachedBand != nullptr) positionBeforeEntry = attachedBand->OwnPosition;
    if (cancelAt == 'B') run->DialogCancelled = true;
  }
  void AskComment(std::string& comment) override {
    steps += "C";
    comment = "Field day";
    if (cancelAt == 'C') run->DialogCancelled = true;
  }
  void ChooseOperator(const std::string& ownRawCall, uint8_t& currentOperator) override {
    steps += "O";
    operatorOffered = ownRawCall;
    operatorBefore = currentOperator;
  }
  RunContext* run = nullptr;
  char cancelAt = ' ';
  std::string steps;
  std::string operatorOffered;
  int operatorBefore = -1;
  core::GeoPosition positionBeforeEntry;
};

struct ContestStartTest : ::testing::Test {
  ContestStartTest() {
    setup.run = &run;
    run.setup.SetupBands = "CE";
    run.setup.StartBand = 'C';
    // The general test defaults, so that no missing-file box asks for a key.
    std::ofstream(w.home.Path() + "/MIRVAK.DEF", std::ios::binary)
        << "OwnCall=OK1KHL/P\r\nOwnWWL=JO70FD\r\nRSTUsed=1\r\nQSOUsed=1\r\nWWLUsed=1\r\n";
  }

  /// A data file of band E with three QSOs, the second a duplicate of the first.
  std::string StoredLogOfBandE() {
    const std::string dir = w.home.Path() + "/MV_E_432/MV240503";
    std::filesystem::create_directories(dir);
    const std::string file = dir + "/MV240503.DAT";
    std::ofstream(file, std::ios::binary)
        << "[Mirvak Data]\r\nVersion=3\r\nComment=Old log\r\nOwnCall=OK1KHL\r\nOwnWWL=JO70FD\r\n"
           "OwnOptionalExchange=\r\nBand=E\r\nRSTUsed=1\r\nQSOUsed=1\r\nWWLUsed=1\r\n\r\n"
           "[Operators]\r\nOperator0=OK1KHL\r\n\r\n[QSORecords]\r\n"
           "20240503;1412;SP6KBL;1;59;1;59;1;;JO81DF;0;250;60;250;;N;N;;V;0\r\n"
           "20240503;1420;SP6KBL;1;59;2;59;2;;JO81DF;0;250;60;250;;;;;V;0\r\n"
           "20240503;1430;DL0GTH;1;59;3;59;3;;JO50VI;0;180;300;180;;N;N;;V;0\r\n";
    return file;
  }

  /// A data file of band E at its place for the date stamp, with the QSO lines given.
  std::string StoredLog(const std::string& stamp, const std::string& qsoLines) {
    const std::string dir = w.home.Path() + "/MV_E_432/MV" + stamp;
    std::filesystem::create_directories(dir);
    const std::string file = dir + "/MV" + stamp + ".DAT";
    std::ofstream(file, std::ios::binary)
        << "[Mirvak Data]\r\nVersion=3\r\nComment=Old log\r\nOwnCall=OK1KHL\r\n"
           "OwnWWL=JO70FD\r\nBand=E\r\nRSTUsed=1\r\nQSOUsed=1\r\nWWLUsed=1\r\n\r\n"
           "[Operators]\r\nOperator0=OK1KHL\r\n\r\n[QSORecords]\r\n"
        << qsoLines;
    return file;
  }

  /// F2 in the entry loop: the QSO lines of the data file at that moment.
  struct FileProbe : StartSetup {
    void SaveCopy() override { seen = testing::QsoLines(attachedBand->DataFileName); }
    std::vector<std::string> seen;
  };

  EntryWorld w{::testing::UnitTest::GetInstance()->current_test_info()->name()};
  RunContext& run = w.run;
  StartSetup setup;
};

/// Field i (1-based) of a data file QSO line.
std::string Field(const std::string& line, int i) {
  size_t start = 0;
  for (int k = 1; k < i; ++k) start = line.find(';', start) + 1;
  return line.substr(start, line.find(';', start) - start);
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const std::string kTodaysQsos =
    "20240504;1012;SP6KBL;1;59;1;59;1;;JO81DF;0;250;60;250;;N;N;;V;0\r\n"
    "20240504;1020;OE3KLU;1;59;2;59;2;;JN88EF;0;250;60;250;;N;N;;V;0\r\n"
    "20240504;1030;DL0GTH;1;59;3;59;3;;JO50VI;0;180;300;180;;N;N;;V;0\r\n";

TEST_F(ContestStartTest, StartFromScratchRunsTheLoopOnTheChosenBand) {
  w.keyboard.Type("e");  // band menu
  w.Line("DL0GTH 59 59001 JO50VI");
  w.Leave();
  std::unique_ptr<BandSession> s = StartFromScratch(run, setup);
  EXPECT_EQ(setup.steps, "BCO");
  EXPECT_EQ(s->log.Band, 'E');
  EXPECT_EQ(s->defaults.OwnCall, "OK1KHL/P");
  EXPECT_EQ(s->log.Comment, "Field day");
  EXPECT_EQ(setup.operatorOffered, "OK1KHL");  // the home call, without /P
  EXPECT_EQ(setup.operatorBefore, 0);
  EXPECT_EQ(setup.entrySwitches, (std::vector<uint8_t>{1, 2}));
  EXPECT_EQ(setup.preparedBands, "E");
  EXPECT_EQ(s->log.QsoCount, 2);
  EXPECT_EQ(s->log.ExchangeMultiplierCount, 0);
  EXPECT_EQ(s->entry.DataFileName, w.home.Path() + "/MV_E_432/MV240504/MV240504.DAT");
  EXPECT_TRUE(std::filesystem::exists(s->entry.DataFileName));
}

TEST_F(ContestStartTest, OneSetUpBandAsksNoBand) {
  run.setup.SetupBands = "G";
  w.Leave();
  std::unique_ptr<BandSession> s = StartFromScratch(run, setup);
  EXPECT_EQ(s->log.Band, 'G');
  EXPECT_EQ(setup.preparedBands, "G");
}

TEST_F(ContestStartTest, EachCancelledStepReturnsBeforeTheLoop) {
  const struct {
    char cancelAt;
    const char* steps;
  } cases[] = {{'M', ""}, {'B', "B"}, {'C', "BC"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cancelAt);
    setup.steps.clear();
    setup.cancelAt = c.cancelAt;
    if (c.cancelAt == 'M') {
      w.keyboard.Esc();  // the band menu
    } else {
      w.keyboard.Type("c");
    }
    StartFromScratch(run, setup);
    EXPECT_TRUE(run.DialogCancelled);
    EXPECT_EQ(setup.steps, c.steps);
    EXPECT_TRUE(setup.entrySwitches.empty()) << "no entry loop";
    EXPECT_EQ(w.keyboard.Pending(), 0u);
  }
}

TEST_F(ContestStartTest, ContinueLoadsRechecksAndContinuesTheChosenLog) {
  const std::string file = StoredLogOfBandE();
  w.keyboard.Type("e");  // the file selection opens on band C
  w.keyboard.Enter();
  w.Leave();
  std::unique_ptr<BandSession> s = ContinueOnOldData(run, setup);
  EXPECT_EQ(setup.steps, "BO");  // the comment comes from the file
  EXPECT_EQ(s->log.Band, 'E');
  EXPECT_EQ(s->log.Comment, "Old log");
  EXPECT_EQ(s->defaults.OwnCall, "OK1KHL");
  EXPECT_EQ(s->log.QsoCount, 4);  // three loaded, the fourth being typed
  EXPECT_EQ(s->log.Qso(1).Status(), 'V');
  EXPECT_EQ(s->log.Qso(2).Status(), 'D');
  EXPECT_EQ(s->log.DxccCount, 2);
  EXPECT_EQ(s->log.ExchangeMultiplierCount, 0);
  EXPECT_EQ(s->CallOrder, (std::vector<uint16_t>{3, 1, 2}));
  EXPECT_EQ(s->entry.DataFileName, file);
  EXPECT_EQ(setup.entrySwitches, (std::vector<uint8_t>{1}));
}

TEST_F(ContestStartTest, ContinueOpensOnTheFirstSetUpBandWhenTheStartBandIsNotWorked) {
  const std::string file = StoredLogOfBandE();
  run.setup.SetupBands = "EG";
  run.setup.StartBand = 'A';
  w.keyboard.Enter();
  w.Leave();
  std::unique_ptr<BandSession> s = ContinueOnOldData(run, setup);
  EXPECT_EQ(s->log.Band, 'E');
  EXPECT_EQ(s->entry.DataFileName, file);
}

TEST_F(ContestStartTest, ContinueReturnsWhenTheSelectionOrTheLoadFails) {
  w.keyboard.Esc();
  ContinueOnOldData(run, setup);
  EXPECT_TRUE(run.DialogCancelled);

  // A file of the right name that is not a data file.
  std::filesystem::create_directories(w.home.Path() + "/MV_C_144/MV240501");
  std::ofstream(w.home.Path() + "/MV_C_144/MV240501/MV240501.DAT") << "MVDAT;2;\r\n";
  w.keyboard.Enter();
  w.keyboard.Esc();  // the format error box
  ContinueOnOldData(run, setup);
  EXPECT_TRUE(run.DialogCancelled);
  EXPECT_EQ(setup.steps, "");
  EXPECT_TRUE(setup.entrySwitches.empty());
  EXPECT_EQ(w.keyboard.Pending(), 0u);
}

TEST_F(ContestStartTest, MainMenuItemsOneTwoAndThreeStartTheContests) {
  w.keyboard.Type("2");
  w.keyboard.Esc();      // no file chosen
  w.keyboard.Type("3");  // multiband: the Multiband window
  w.keyboard.Esc();
  w.keyboard.Esc();  // its band menu: back to the main menu
  w.keyboard.Type("1c");
  w.Leave();  // leaves the band
  w.keyboard.PressScan(scan::kF10);
  MainMenuLoop(run, setup);
  EXPECT_EQ(setup.steps, "BCO");
  EXPECT_EQ(setup.entrySwitches, (std::vector<uint8_t>{1}));
  EXPECT_EQ(setup.preparedBands, "C");  // the loop ran on band C
  EXPECT_EQ(w.keyboard.Pending(), 0u);
}

TEST_F(ContestStartTest, ANewStartOffersTheStoredLogOfTodayInsteadOfReplacingIt) {
  const struct {
    const char* answer;
    const char* steps;
    const char* dataFileCalls;  ///< the callsigns in MV240504.DAT afterwards
    bool keptAside;
  } cases[] = {
      {"1", "BO", "SP6KBL OE3KLU DL0GTH OK2ABC ", false},  // continue that log
      {"2", "BCO", "OK2ABC ", true},                       // keep it, start anew
      {"3", "", "SP6KBL OE3KLU DL0GTH ", false},           // cancel
      {"\x1b", "", "SP6KBL OE3KLU DL0GTH ", false},
  };
  screen::testing::ShotTerminal terminal;
  w.scr.terminal = &terminal;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    terminal.shots.clear();
    std::filesystem::remove_all(w.home.Path() + "/MV_E_432");
    const std::string file = StoredLog("240504", kTodaysQsos);
    const std::string before = ReadAll(file);
    setup.steps.clear();
    w.keyboard.Type("e");
    w.keyboard.Type(c.answer);
    const bool starts = c.answer[0] == '1' || c.answer[0] == '2';
    if (c.keptAside) w.keyboard.PressChar(' ');  // the new name shown
    if (starts) {
      w.Line("OK2ABC 59 59004 JO60AA");
      w.Leave();
    }
    StartFromScratch(run, setup);
    EXPECT_EQ(w.keyboard.Pending(), 0u);
    EXPECT_EQ(setup.steps, c.steps);
    EXPECT_EQ(run.DialogCancelled, !starts);
    std::string calls;
    for (const std::string& line : testing::QsoLines(file)) calls += Field(line, 3) + " ";
    EXPECT_EQ(calls, c.dataFileCalls);
    const std::string kept = w.home.Path() + "/MV_E_432/MV240504/MV240504.001";
    EXPECT_EQ(std::filesystem::exists(kept), c.keptAside);
    if (c.keptAside) {
      EXPECT_EQ(ReadAll(kept), before);
    }
    bool offered = false, toldName = false;
    for (const auto& shot : terminal.shots) {
      const std::string page = screen::testing::PageRows(shot, 1, 25);
      offered = offered || (page.find("This band has a log of today") != std::string::npos &&
                            page.find("1: Continue that log") != std::string::npos &&
                            page.find("2: Keep it and start a new log") != std::string::npos &&
                            page.find("3: Cancel") != std::string::npos);
      toldName = toldName || (page.find("The log stored before is now") != std::string::npos &&
                              page.find("MV240504.001") != std::string::npos);
    }
    EXPECT_TRUE(offered);
    EXPECT_EQ(toldName, c.keptAside);
  }
}

TEST_F(ContestStartTest, TheFirstSaveOfANewLogKeepsAStoredLogOfItsDate) {
  // The first QSO is dated yesterday, whose log is on disk: the start did not
  // see it, the save does.
  const std::string file = StoredLog("240503", kTodaysQsos);
  const std::string before = ReadAll(file);
  w.keyboard.Type("e");
  w.Line("20240503 18.00 OK2ABC 59 59004 JO60AA");
  w.keyboard.PressChar(' ');  // the stored log's new name
  w.Leave();
  StartFromScratch(run, setup);
  EXPECT_EQ(w.keyboard.Pending(), 0u);
  EXPECT_EQ(ReadAll(w.home.Path() + "/MV_E_432/MV240503/MV240503.001"), before);
  const std::vector<std::string> qsos = testing::QsoLines(file);
  ASSERT_EQ(qsos.size(), 1u);
  EXPECT_EQ(Field(qsos[0], 3), "OK2ABC");
}

TEST_F(ContestStartTest, AContinuedLogSavesToTheFileItWasLoadedFrom) {
  // QSO 1 has a date out of range, read as 19930101.
  const std::string file =
      StoredLog("240503",
                "20249999;1412;SP6KBL;1;59;1;59;1;;JO81DF;0;250;60;250;;N;N;;V;0\r\n"
                "20240503;1420;DL0GTH;1;59;2;59;2;;JO50VI;0;180;300;180;;N;N;;V;0\r\n");
  w.keyboard.Type("e");
  w.keyboard.Enter();
  w.Line("OK2ABC 59 59003 JO60AA");
  w.Line("Q");  // a change to a stored QSO: the whole file is written
  w.Leave();
  const std::unique_ptr<BandSession> s = ContinueOnOldData(run, setup);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->entry.DataFileName, file);
  EXPECT_FALSE(std::filesystem::exists(w.home.Path() + "/MV_E_432/MV930101"));
  const std::vector<std::string> qsos = testing::QsoLines(file);
  ASSERT_EQ(qsos.size(), 3u);
  EXPECT_EQ(Field(qsos[2], 3), "OK2ABC");
  EXPECT_EQ(Field(qsos[2], 18), "Q");
}

TEST_F(ContestStartTest, SentSerialsAndQslMarksReachTheFileAtOnceAndNeverChange) {
  FileProbe probe;
  probe.run = &run;
  // A log with a removed QSO's line: its number 2 went on the air.
  const std::string file =
      StoredLog("240503",
                "20240503;1412;SP6KBL;1;59;1;59;1;;JO81DF;0;250;60;250;;N;N;;V;0\r\n"
                "20240503;1415;$RMV;1;59;2;59;5;;JO81DF;0;250;60;250;;;;;V;0\r\n"
                "20240503;1420;DL0GTH;1;59;3;59;2;;JO50VI;0;180;300;180;;N;N;;V;0\r\n");
  w.keyboard.Type("e");
  w.keyboard.Enter();
  w.Line("OK2ABC 59 59003 JO60AA");  // slot 4, serial 4
  w.Line("Q");
  w.keyboard.PressScan(scan::kF2);  // the file as it is now, before leaving
  w.Leave();
  ContinueOnOldData(run, probe);

  const std::vector<std::string> expected = {
      "20240503;1412;SP6KBL;1;59;1;59;1;;JO81DF;0;250;60;250;;N;N;;V;0",
      "20240503;1420;DL0GTH;1;59;3;59;2;;JO50VI;0;180;300;180;;N;N;;V;0",
  };
  ASSERT_EQ(probe.seen.size(), 3u);
  EXPECT_EQ(probe.seen[0], expected[0]);
  EXPECT_EQ(probe.seen[1], expected[1]);
  EXPECT_EQ(Field(probe.seen[2], 3), "OK2ABC");
  EXPECT_EQ(Field(probe.seen[2], 6), "4");
  EXPECT_EQ(Field(probe.seen[2], 18), "Q");

  // Loaded again and written again, every sent number stays.
  const std::string saved = ReadAll(file);
  core::BandLog again;
  again.Band = 'E';  // the reader leaves the band to its caller
  core::TestDefaults againDefaults;
  ASSERT_TRUE(core::ParseBandLog(saved, again, againDefaults, run.dxcc));
  core::RecheckBandLog(again, againDefaults, run.dxcc, again.QsoCount);
  EXPECT_EQ(core::DataFileText(again, againDefaults, again.QsoCount), saved);
  EXPECT_EQ(core::SentSerial(again, again.QsoCount + 1), 5);
}

// A new user's first start: no own callsign, so the test-defaults editor asks
// for it (after the loader's warning), and the call and locator typed there
// are the log's.
TEST_F(ContestStartTest, AStartWithoutOwnCallAsksForItInTheEditor) {
  const std::string defFile = w.home.Path() + "/MIRVAK.DEF";
  std::ofstream(defFile, std::ios::binary)
      << "OwnCall=\r\nOwnWWL=JO70FD\r\nRSTUsed=1\r\nQSOUsed=1\r\nWWLUsed=1\r\n";
  const std::string defBefore = ReadAll(defFile);
  w.keyboard.Type("c");       // band menu
  w.keyboard.PressChar(' ');  // "Own callsign in test defaults is empty"
  w.keyboard.Type("pa3abc");  // the editor opens on the callsign
  w.keyboard.PressScan(scan::kDown);
  w.keyboard.PressScan(scan::kF3);
  w.keyboard.Type("jo60lj");
  w.keyboard.PressScan(scan::kUp);
  w.keyboard.PressScan(scan::kUp);  // the OK mark
  w.keyboard.Enter();
  w.Line("DL0GTH 59 59001 JO50VI");
  w.Leave();
  std::unique_ptr<BandSession> s = StartFromScratch(run, setup);
  EXPECT_EQ(w.keyboard.Pending(), 0u);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(setup.steps, "BCO");
  EXPECT_EQ(s->defaults.OwnCall, "PA3ABC");
  EXPECT_EQ(s->defaults.OwnWWL, "JO60LJ");
  EXPECT_EQ(setup.operatorOffered, "PA3ABC");
  const core::GeoPosition own = core::WwlToPosition("JO60LJ");
  EXPECT_EQ(setup.positionBeforeEntry.Latitude, own.Latitude);
  EXPECT_EQ(setup.positionBeforeEntry.Longitude, own.Longitude);

  const std::vector<std::string> lines = testing::FileLines(w.DataFile());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "OwnCall=PA3ABC"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "OwnWWL=JO60LJ"), lines.end());
  const std::vector<std::string> qsos = testing::QsoLines(w.DataFile());
  ASSERT_EQ(qsos.size(), 1u);
  const core::DistanceBearing fromTyped = core::DistanceAndBearing(own, "JO60LJ", "JO50VI", 0);
  EXPECT_EQ(Field(qsos[0], 12), std::to_string(fromTyped.KmInteger));
  // The station had no own call: the one it gave is kept for the next start,
  // with the file's other rules.
  const std::string defAfter = ReadAll(defFile);
  EXPECT_NE(defAfter, defBefore);
  EXPECT_NE(defAfter.find("OwnCall=PA3ABC\r\n"), std::string::npos);
  EXPECT_NE(defAfter.find("OwnWWL=JO60LJ\r\n"), std::string::npos);
  EXPECT_NE(defAfter.find("QSOUsed=1\r\n"), std::string::npos);
}

TEST_F(ContestStartTest, TheEditorOpensAtStartWhereTheSetUpOrTheFileAsksForIt) {
  using namespace std::string_literals;
  const struct {
    const char* name;
    bool atStart;
    bool perBand;
    const char* defaults;  ///< the test defaults file's text; nullptr: none
    const char* title;     ///< of the editor; nullptr: it does not open
    std::string keys;      ///< after the band menu, up to the entry loop (0 + scan: a key)
    const char* ownWwl;
  } cases[] = {
      {"own call, not asked", false, false, "OwnCall=OK1KHL\r\nOwnWWL=JO70FD\r\n", nullptr, "",
       "JO70FD"},
      {"asked at every start", true, false, "OwnCall=OK1KHL\r\nOwnWWL=JO70FD\r\n",
       "General test defaults", "\x1b", "JO70FD"},
      {"asked, defaults per band", true, true, "OwnCall=OK1KHL\r\nOwnWWL=JO60LJ\r\n",
       "144 MHz test defaults", "\x1b", "JO60LJ"},
      // No file: the internal setting's placeholder call is not the station's.
      {"no file", false, false, nullptr, "General test defaults", " \x1b", "JO00AA"},
      // The locator the file gave could not serve: the editor opens on it.
      {"locator not valid", false, false, "OwnCall=OK1KHL\r\nOwnWWL=JO7\r\n",
       "General test defaults",
       " \x00\x3d"
       "jo61ab\x00\x48\x00\x48\r"s,
       "JO61AB"},
  };
  screen::testing::ShotTerminal terminal;
  w.scr.terminal = &terminal;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    terminal.shots.clear();
    run.setup.EditTestDefaultsAtStart = c.atStart;
    run.setup.TestDefaultsPerBand = c.perBand;
    const std::string file =
        c.perBand ? w.home.Path() + "/MV_C_144/MIRVAK_C.DEF" : w.home.Path() + "/MIRVAK.DEF";
    std::filesystem::create_directories(w.home.Path() + "/MV_C_144");
    std::filesystem::remove(file);
    if (c.defaults != nullptr) std::ofstream(file, std::ios::binary) << c.defaults;
    w.keyboard.Type("c");
    for (size_t i = 0; i < c.keys.size(); ++i) {
      if (c.keys[i] == '\0') {
        w.keyboard.PressScan(c.keys[++i]);
      } else {
        w.keyboard.PressChar(c.keys[i]);
      }
    }
    w.Leave();
    std::unique_ptr<BandSession> s = StartFromScratch(run, setup);
    EXPECT_EQ(w.keyboard.Pending(), 0u);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->defaults.OwnWWL, c.ownWwl);
    std::string opened;
    for (const auto& shot : terminal.shots) {
      const std::string row = screen::testing::PageRows(shot, 2, 2);
      if (row.find("test defaults") != std::string::npos) opened = row;
    }
    if (c.title == nullptr) {
      EXPECT_EQ(opened, "");
    } else {
      EXPECT_NE(opened.find(std::string(" ") + c.title + " "), std::string::npos) << opened;
    }
  }
}

// The start's editor does not normalise by itself; the start does, so that the
// log is scored by the rules its data file gives back when it is loaded again.
TEST_F(ContestStartTest, RulesEditedAtStartAreTheRulesOfTheReloadedLog) {
  run.setup.EditTestDefaultsAtStart = true;
  std::ofstream(w.home.Path() + "/MIRVAK.DEF", std::ios::binary)
      << "OwnCall=OK1KHL\r\nOwnWWL=JO70FD\r\nRSTUsed=1\r\nQSOUsed=1\r\nWWLUsed=1\r\n"
         "WWLType=Short\r\nShortToNormal=Yes\r\nQSOCalcMethod=1\r\nWWLBonus=100\r\n";
  w.keyboard.Type("c");
  for (int i = 0; i < 6; ++i) w.keyboard.PressScan(scan::kDown);  // OK mark, then 1..6
  w.keyboard.Type("0");  // no locators: method 1 becomes 2 at the next move
  w.keyboard.PressScan(scan::kDown);
  w.keyboard.Esc();
  w.Line("DL0GTH 59 59001");
  w.Leave();
  std::unique_ptr<BandSession> s = StartFromScratch(run, setup);
  EXPECT_EQ(w.keyboard.Pending(), 0u);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->defaults.WWLUsed, 0);
  EXPECT_EQ(s->defaults.QSOCalcMethod, 2);
  EXPECT_EQ(s->defaults.WWLType, 'N');
  EXPECT_FALSE(s->defaults.ShortToNormal);
  EXPECT_EQ(s->defaults.WWLBonus, 0);

  core::BandLog reloaded;
  core::TestDefaults reloadedDefaults;
  ASSERT_TRUE(core::ParseBandLog(ReadAll(w.DataFile()), reloaded, reloadedDefaults, run.dxcc));
  EXPECT_TRUE(reloadedDefaults == s->defaults);
}

}  // namespace
}  // namespace logger
