#include "logger/start/contest_start.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "logger/entry/entry_loop_fixture.h"
#include "logger/start/main_menu.h"

namespace logger {
namespace {

namespace scan = platform::scan;
using testing::EntryWorld;

/// The recording set-up component, able to cancel a start at one of its steps.
struct StartSetup : testing::RecordingSetup {
  void BeforeEntry() override {
    steps += "B";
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

  EntryWorld w{::testing::UnitTest::GetInstance()->current_test_info()->name()};
  RunContext& run = w.run;
  StartSetup setup;
};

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

TEST_F(ContestStartTest, MainMenuItemsOneAndTwoStartTheContestsAndThreeLeadsBack) {
  w.keyboard.Type("2");
  w.keyboard.Esc();      // no file chosen
  w.keyboard.Type("3");  // multiband: back to the menu
  w.keyboard.Type("1c");
  w.Leave();  // leaves the band
  w.keyboard.PressScan(scan::kF10);
  MainMenuLoop(run, setup);
  EXPECT_EQ(setup.steps, "BCO");
  EXPECT_EQ(setup.entrySwitches, (std::vector<uint8_t>{1}));
  EXPECT_EQ(setup.preparedBands, "C");  // the loop ran on band C
  EXPECT_EQ(w.keyboard.Pending(), 0u);
}

}  // namespace
}  // namespace logger
