#include "logger/start/multiband_contest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "core/geography/locator.h"
#include "logger/entry/entry_loop_fixture.h"
#include "logger/start/main_menu.h"

namespace logger {
namespace {

namespace scan = platform::scan;
using testing::EntryWorld;

/// The set-up component of a multiband contest under test: records the
/// contest's steps per band ("B" BeforeEntry, "A" AskComment, "O"
/// ChooseOperator, each followed by the band) and names a second operator at
/// the first choice; F10 leaves the contest.
struct MultibandSetup : testing::RecordingSetup {
  void BeforeEntry() override {
    steps += std::string("B") + attachedBand->Band;
    if (cancelBeforeEntry) run->DialogCancelled = true;
    if (attachedBand->Band == 'E' && atBandE) {
      atBandE();
      atBandE = nullptr;
    }
  }
  void AskComment(std::string& comment) override {
    steps += std::string("A") + attachedBand->Band;
    comment = std::string("Comment ") + attachedBand->Band;
  }
  void ChooseOperator(const std::string& ownRawCall, uint8_t& currentOperator) override {
    steps += std::string("O") + attachedBand->Band;
    auto& operators = attachedBand->Operators;
    offered.push_back(operators[currentOperator].str());
    ownCalls.push_back(ownRawCall);
    if (offered.size() == 1) {
      operators[0] = ownRawCall;
      operators[1] = "DL1ABC";
      currentOperator = 1;
    }
  }
  void MultibandPrepare() override { steps += "P"; }

  RunContext* run = nullptr;
  bool cancelBeforeEntry = false;
  std::string steps;
  std::vector<std::string> offered;  ///< the operator each choice opened on
  std::vector<std::string> ownCalls;
  std::function<void()> atBandE;  ///< runs once, as band E starts
};

struct MultibandContestTest : ::testing::Test {
  MultibandContestTest() {
    setup.run = &run;
    run.setup.SetupBands = "CE";
    run.setup.TestDefaultsPerBand = true;
    WriteDefaults('C', "OwnCall=OK1KHL/P\r\nOwnWWL=JO70FD\r\nDXCCBonus=7\r\n");
    WriteDefaults('E', "OwnCall=OK1KHL\r\nOwnWWL=JO60LJ\r\nDXCCBonus=100\r\n");
  }

  std::string BandDirectory(char band) const {
    return w.home.Path() + (band == 'C' ? "/MV_C_144" : "/MV_E_432");
  }
  /// The band's own test defaults file, with reports, serials and locators.
  void WriteDefaults(char band, const std::string& keys) {
    std::filesystem::create_directories(BandDirectory(band));
    std::ofstream(BandDirectory(band) + "/MIRVAK_" + band + ".DEF", std::ios::binary)
        << "RSTUsed=1\r\nQSOUsed=1\r\nWWLUsed=1\r\n"
        << keys;
  }
  /// Ctrl and the band's letter, as a terminal sends it: the band change.
  void CtrlBand(char band) {
    w.keyboard.PressChar(static_cast<char>(band - 'A' + 1), platform::kCtrlHeld);
  }
  std::string DataFile(char band) const { return BandDirectory(band) + "/MV240504/MV240504.DAT"; }
  /// The callsigns of a data file's QSOs, each followed by a blank.
  std::string Calls(char band) const {
    std::string calls;
    for (const std::string& line : testing::QsoLines(DataFile(band))) {
      calls += line.substr(14, line.find(';', 14) - 14) + " ";
    }
    return calls;
  }
  static std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static bool HasLine(const std::string& path, const std::string& line) {
    for (const std::string& l : testing::FileLines(path)) {
      if (l == line) return true;
    }
    return false;
  }
  const std::string& Stamp(char band) const {
    return run.BandStamps[static_cast<size_t>(band - 'A')];
  }

  EntryWorld w{::testing::UnitTest::GetInstance()->current_test_info()->name()};
  RunContext& run = w.run;
  MultibandSetup setup;
};

TEST_F(MultibandContestTest, EachBandComesBackFromItsFileAndTheContestGoesOnFromTheMenu) {
  w.keyboard.PressScan(scan::kUp);  // the Multiband window: OK, no stamps
  w.keyboard.Enter();
  w.keyboard.Type("c");  // the first band
  w.Line("DL0GTH 59 59001 JO50VI");
  w.Line("OK2ABC 59 59002 JO60AA");
  CtrlBand('E');
  w.Line("SP6KBL 59 59001 JO81DF");
  w.keyboard.PressScan(scan::kShiftF1 + 9);  // New band
  w.keyboard.Type("c");
  w.Line("OE3KLU 59 59003 JN88EF");
  w.Leave();  // leave the contest
  // C's own defaults change on disk while E is logged: C's log brings its own.
  setup.atBandE = [this] { WriteDefaults('C', "OwnCall=OK9XX\r\nOwnWWL=JN99AA\r\n"); };

  std::unique_ptr<BandSession> s = MultibandContest(run, setup);
  EXPECT_EQ(w.keyboard.Pending(), 0u);
  ASSERT_NE(s, nullptr);
  // No comment is asked again for C: it comes from C's file.
  EXPECT_EQ(setup.steps, "PBCACOCBEAEOEBCOC");
  EXPECT_EQ(setup.multibandKeeps, 3) << "after the window, and at each band's first QSO";
  EXPECT_EQ(s->log.Band, 'C');
  EXPECT_EQ(s->log.QsoCount - 1, 3);
  EXPECT_EQ(s->log.Comment, "Comment C");
  EXPECT_EQ(s->defaults.OwnCall, "OK1KHL/P");
  EXPECT_EQ(s->defaults.OwnWWL, "JO70FD");
  EXPECT_EQ(s->defaults.DXCCBonus, 7);
  EXPECT_EQ(s->log.DxccCount, 3);
  EXPECT_EQ(Stamp('C'), "240504");
  EXPECT_EQ(Stamp('E'), "240504");
  EXPECT_EQ(Calls('C'), "DL0GTH OK2ABC OE3KLU ");
  EXPECT_EQ(Calls('E'), "SP6KBL ");
  EXPECT_TRUE(HasLine(DataFile('C'), "Comment=Comment C"));
  EXPECT_TRUE(HasLine(DataFile('E'), "Comment=Comment E"));
  EXPECT_TRUE(HasLine(DataFile('E'), "DXCCBonus=100"));
  // The operator chosen at the start stays at the desk on every band.
  EXPECT_EQ(setup.offered, (std::vector<std::string>{"", "DL1ABC", "DL1ABC"}));
  EXPECT_EQ(setup.ownCalls, (std::vector<std::string>{"OK1KHL", "OK1KHL", "OK1KHL"}));
  EXPECT_TRUE(HasLine(DataFile('E'), "Operator0=OK1KHL"));
  EXPECT_TRUE(HasLine(DataFile('E'), "Operator1=DL1ABC"));
  for (char band : {'C', 'E'}) {
    for (const std::string& line : testing::QsoLines(DataFile(band))) {
      EXPECT_EQ(line.substr(line.size() - 2), ";1") << line;
    }
  }
  EXPECT_FALSE(run.MultibandMode);
  s.reset();

  // Another day of the program: the same contest continued from main menu 3,
  // both stamps chosen in the window's file selections.
  run.BandStamps = {};
  const std::string logOfC = ReadAll(DataFile('C'));
  setup.steps.clear();
  setup.offered.clear();
  w.keyboard.Type("3");
  w.keyboard.Enter();  // C's contests: the newest is offered
  w.keyboard.Enter();
  w.keyboard.PressScan(scan::kDown);
  w.keyboard.Enter();  // E's
  w.keyboard.Enter();
  w.keyboard.PressScan(scan::kDown);  // the OK mark
  w.keyboard.Enter();
  w.keyboard.Type("e");
  w.Line("OK2ABC 59 59002 JO60AA");
  w.Leave();
  w.keyboard.PressScan(scan::kF10);  // the main menu: quit
  MainMenuLoop(run, setup);
  EXPECT_EQ(w.keyboard.Pending(), 0u);
  EXPECT_EQ(Stamp('C'), "240504");
  EXPECT_EQ(Stamp('E'), "240504");
  EXPECT_EQ(setup.steps, "PBEOE");
  // A new contest starts with the own call as operator, the list as the file has it.
  EXPECT_EQ(setup.offered, (std::vector<std::string>{"OK1KHL"}));
  EXPECT_EQ(Calls('E'), "SP6KBL OK2ABC ");
  const std::vector<std::string> qsos = testing::QsoLines(DataFile('E'));
  ASSERT_EQ(qsos.size(), 2u);
  EXPECT_EQ(qsos[1].substr(0, 40), "20240504;1412;OK2ABC;1;59;2;59;2;;JO60AA");
  EXPECT_EQ(ReadAll(DataFile('C')), logOfC);
}

TEST_F(MultibandContestTest, ABandLeftBeforeItsFirstQsoComesBackWithItsDefaultsAndComment) {
  // The editor opens on every new log; on a return it must not.
  run.setup.EditTestDefaultsAtStart = true;
  w.keyboard.PressScan(scan::kUp);
  w.keyboard.Enter();
  w.keyboard.Type("c");
  // C's editor, on the OK mark: the own locator changed to JO61AB.
  for (char k : {scan::kDown, scan::kDown, scan::kF3}) w.keyboard.PressScan(k);
  w.keyboard.Type("jo61ab");
  for (char k : {scan::kUp, scan::kUp}) w.keyboard.PressScan(k);
  w.keyboard.Enter();
  CtrlBand('E');     // nothing logged on C
  w.keyboard.Esc();  // E's editor
  CtrlBand('C');
  w.Leave();
  setup.atBandE = [this] { WriteDefaults('C', "OwnCall=OK9XX\r\nOwnWWL=JN99AA\r\n"); };

  std::unique_ptr<BandSession> s = MultibandContest(run, setup);
  EXPECT_EQ(w.keyboard.Pending(), 0u);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(setup.steps, "PBCACOCBEAEOEBCOC");
  EXPECT_EQ(s->log.Band, 'C');
  EXPECT_EQ(s->log.Comment, "Comment C");
  EXPECT_EQ(s->defaults.OwnCall, "OK1KHL/P");
  EXPECT_EQ(s->defaults.OwnWWL, "JO61AB");
  EXPECT_EQ(s->defaults.DXCCBonus, 7);
  const core::GeoPosition own = core::WwlToPosition("JO61AB");
  EXPECT_EQ(s->log.OwnPosition.Latitude, own.Latitude);
  EXPECT_EQ(s->log.OwnPosition.Longitude, own.Longitude);
  EXPECT_EQ(Stamp('C'), "");
  EXPECT_FALSE(std::filesystem::exists(BandDirectory('C') + "/MV240504"));
}

TEST_F(MultibandContestTest, RulesChangedWithAltF2BeforeTheFirstQsoComeBackWithTheBand) {
  w.keyboard.PressScan(scan::kUp);
  w.keyboard.Enter();
  w.keyboard.Type("c");
  // Alt+F2 on C: the own locator changed, kept without saving it to a file.
  w.keyboard.Press({static_cast<char>(scan::kAltF1 + 1), 0}, platform::kAltHeld);
  for (char k : {scan::kDown, scan::kDown, scan::kF3}) w.keyboard.PressScan(k);
  w.Line("JO61AB");
  w.keyboard.Esc();  // "Default changed": keep the values for now
  w.keyboard.Idle(2000);
  CtrlBand('E');
  CtrlBand('C');
  w.Line("DL0GTH 59 59001 JO50VI");
  w.Leave();

  std::unique_ptr<BandSession> s = MultibandContest(run, setup);
  EXPECT_EQ(w.keyboard.Pending(), 0u);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->log.Band, 'C');
  EXPECT_EQ(s->defaults.OwnWWL, "JO61AB");
  EXPECT_EQ(s->log.Comment, "Comment C");
  EXPECT_TRUE(HasLine(DataFile('C'), "OwnWWL=JO61AB"));
  // The distance of the QSO from the changed locator.
  const core::DistanceBearing fromChanged =
      core::DistanceAndBearing(core::WwlToPosition("JO61AB"), "JO61AB", "JO50VI", 0);
  ASSERT_EQ(s->log.QsoCount, 2);
  EXPECT_EQ(s->log.Qso(1).Km, fromChanged.KmInteger);
}

TEST_F(MultibandContestTest, ACancelledStepEndsTheContestBeforeAnyLoop) {
  // A stamp of C that names a file that is not a data file.
  std::filesystem::create_directories(BandDirectory('C') + "/MV240501");
  std::ofstream(BandDirectory('C') + "/MV240501/MV240501.DAT") << "MVDAT;2;\r\n";
  const struct {
    const char* name;
    const char* stampOfC;
    std::string keys;  ///< after the window's OK
    bool cancelBeforeEntry;
    const char* steps;
    bool session;
  } cases[] = {
      {"Esc in the band menu", "", "\x1b", false, "P", false},
      {"a stamp without a readable log", "240501", "c\x1b", false, "P", false},
      {"the set-up's step before entry", "", "c", true, "PBC", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    setup.steps.clear();
    setup.cancelBeforeEntry = c.cancelBeforeEntry;
    run.BandStamps[2] = c.stampOfC;
    w.keyboard.PressScan(scan::kUp);
    w.keyboard.Enter();
    w.keyboard.Type(c.keys);
    const std::unique_ptr<BandSession> s = MultibandContest(run, setup);
    EXPECT_EQ(s != nullptr, c.session);
    EXPECT_EQ(w.keyboard.Pending(), 0u);
    EXPECT_TRUE(run.DialogCancelled);
    EXPECT_EQ(setup.steps, c.steps);
    EXPECT_TRUE(setup.entrySwitches.empty()) << "no entry loop";
  }
}

TEST_F(MultibandContestTest, ALogAtItsLimitEndsTheContest) {
  // 1999 QSOs: the slot of the next one is the last, so the loop ends at once.
  std::filesystem::create_directories(BandDirectory('C') + "/MV240503");
  std::ofstream file(BandDirectory('C') + "/MV240503/MV240503.DAT", std::ios::binary);
  file << "[Mirvak Data]\r\nVersion=3\r\nComment=Full\r\nOwnCall=OK1KHL\r\nOwnWWL=JO70FD\r\n"
          "RSTUsed=1\r\nQSOUsed=1\r\nWWLUsed=1\r\n\r\n[Operators]\r\nOperator0=OK1KHL\r\n\r\n"
          "[QSORecords]\r\n";
  for (int i = 1; i <= 1999; ++i) {
    file << "20240503;1412;OK" << i << "A;1;59;" << i << ";59;1;;JO70FD;0;0;0;2;;N;N;;V;0\r\n";
  }
  file.close();
  run.BandStamps[2] = "240503";
  w.keyboard.PressScan(scan::kUp);
  w.keyboard.Enter();
  w.keyboard.Type("c");
  w.keyboard.Esc();  // "You have reached the internal limits of Mirvak"
  std::unique_ptr<BandSession> s = MultibandContest(run, setup);
  EXPECT_EQ(w.keyboard.Pending(), 0u);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->EntryExit, 0);
  EXPECT_EQ(setup.steps, "PBCOC") << "one loop, not started again";
}

}  // namespace
}  // namespace logger
