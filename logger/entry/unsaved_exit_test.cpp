#include "logger/entry/unsaved_exit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "logger/entry/entry_loop.h"
#include "logger/entry/entry_loop_fixture.h"
#include "logger/entry/log_saving.h"
#include "screen/screen_fixture.h"

namespace logger {
namespace {

namespace fs = std::filesystem;
namespace scan = platform::scan;
using testing::EntryWorld;
using testing::QsoLines;
using testing::TempHome;

/// The callsigns of a data file's QSO lines.
std::vector<std::string> Calls(const std::string& path) {
  std::vector<std::string> calls;
  for (const std::string& line : QsoLines(path)) {
    const size_t start = line.find(';', line.find(';') + 1) + 1;
    calls.push_back(line.substr(start, line.find(';', start) - start));
  }
  return calls;
}

struct UnsavedExitTest : ::testing::Test {
  UnsavedExitTest() {
    w.environment.variables["HOME"] = user.Path();
    s.run.setup.BackupDirectory = "BACKUP";  // below the home directory, which fails
    w.disk.failWritesUnder = w.home.Path();
  }
  /// A QSO whose save fails: its write error box closed with Esc.
  void FailingQso(const std::string& line) {
    w.Line(line);
    w.keyboard.Esc();
  }

  EntryWorld w{::testing::UnitTest::GetInstance()->current_test_info()->name()};
  BandSession& s = w.session;
  TempHome user{"user"};
  const std::string rescueName = "MV_C_144_MV240504";
};

TEST_F(UnsavedExitTest, LeavingKeepsEveryQsoInARescueCopyAndNeedsAnExplicitDiscard) {
  screen::testing::ShotTerminal terminal;
  w.scr.terminal = &terminal;
  FailingQso("DL0GTH 59 59001 JO50VI");
  FailingQso("SP6KBL 59 59002 JO81DF");
  w.Leave();
  w.keyboard.Esc();           // the exit save's write error
  w.keyboard.PressChar(' ');  // the rescue copy's notice
  w.keyboard.Esc();           // Esc in the question stays on the band
  FailingQso("OE3KLU 59 59003 JN88EF");
  w.Leave();
  w.keyboard.Esc();
  w.keyboard.PressChar(' ');
  w.keyboard.Type("1");  // try again: fails again
  w.keyboard.Esc();
  w.keyboard.Type("4");  // discard
  RunEntryLoop(s);

  EXPECT_EQ(w.keyboard.Pending(), 0u);
  EXPECT_EQ(s.log.QsoCount - 1, 3);
  EXPECT_FALSE(fs::exists(w.DataFile()));
  // One rescue copy, refreshed at every failed save, holds all three.
  EXPECT_EQ(Calls(user.Path() + "/" + rescueName + ".DAT"),
            (std::vector<std::string>{"DL0GTH", "SP6KBL", "OE3KLU"}));
  EXPECT_FALSE(fs::exists(user.Path() + "/" + rescueName + ".001"));
  // Where the copy is, and what the operator may do.
  bool toldWhere = false, asked = false;
  for (const auto& shot : terminal.shots) {
    const std::string page = screen::testing::PageRows(shot, 1, 25);
    toldWhere =
        toldWhere ||
        (page.find("The log is not saved. A rescue copy is written to") != std::string::npos &&
         page.find(user.Path() + "/" + rescueName + ".DAT") != std::string::npos);
    asked = asked || (page.find("1: Try saving again") != std::string::npos &&
                      page.find("2: Save to another directory") != std::string::npos &&
                      page.find("3: Stay on this band") != std::string::npos &&
                      page.find("4: Discard the unsaved QSOs") != std::string::npos);
  }
  EXPECT_TRUE(toldWhere);
  EXPECT_TRUE(asked);
}

TEST_F(UnsavedExitTest, AFailedAppendWritesTheRescueCopyAtOnce) {
  // A log whose first QSO is on disk. Then the disk refuses the second QSO's
  // append. The program ends while the operator types on (here: the keys run
  // out), as a closed terminal, a kill or a power cut would end it: the QSO
  // the data file lacks is in the rescue copy already. (Failed whole saves
  // refresh the same copy: the test above.)
  w.disk.failWritesUnder.clear();
  core::QsoRecord& first = s.log.Qso(1);
  first.Date = 20240504;
  first.Time = 1200;
  first.SetCallsign("DL0GTH");
  first.SetStatus('I');
  s.log.QsoCount = 2;  // while logging: one past the last QSO
  ASSERT_TRUE(SaveWholeLog(s));
  s.log.QsoCount = 1;  // as a start leaves a loaded log
  w.disk.failWritesUnder = w.home.Path();

  FailingQso("SP6KBL 59 59002 JO81DF");
  EXPECT_THROW(RunEntryLoop(s), platform::fake::KeysExhausted);
  EXPECT_EQ(w.keyboard.Pending(), 0u);
  EXPECT_EQ(Calls(w.DataFile()), (std::vector<std::string>{"DL0GTH"}));
  const std::string rescue = user.Path() + "/" + rescueName + ".DAT";
  EXPECT_EQ(s.entry.RescuePath, rescue);
  EXPECT_EQ(Calls(rescue), (std::vector<std::string>{"DL0GTH", "SP6KBL"}));
}

TEST_F(UnsavedExitTest, SavedToAnotherDirectoryKeepingALogThere) {
  TempHome other("other");
  const std::string stored = other.Path() + "/MV240504.DAT";
  std::ofstream(stored, std::ios::binary)
      << "[Mirvak Data]\r\n[QSORecords]\r\n"
         "20240504;1000;OK1AA;1;59;1;59;1;;JO70FD;0;0;0;0;;;;;V;0\r\n";
  FailingQso("DL0GTH 59 59001 JO50VI");
  w.Leave();
  w.keyboard.Esc();
  w.keyboard.PressChar(' ');
  w.keyboard.Type("2");
  w.Line(other.Path());
  w.keyboard.PressChar(' ');  // the log there is kept aside
  w.keyboard.PressChar(' ');  // where the log is saved
  RunEntryLoop(s);

  EXPECT_EQ(w.keyboard.Pending(), 0u);
  EXPECT_EQ(Calls(stored), (std::vector<std::string>{"DL0GTH"}));
  EXPECT_EQ(Calls(other.Path() + "/MV240504.001"), (std::vector<std::string>{"OK1AA"}));
}

TEST_F(UnsavedExitTest, AtTheLogsLimitStayingIsNotOffered) {
  for (int i = 1; i <= 1998; ++i) {
    core::QsoRecord& q = s.log.Qso(i);
    q.Date = 20240504;
    q.Time = 1200;
    q.SetCallsign("DL1ABC");
    q.SetStatus('I');
  }
  s.log.QsoCount = 1998;
  FailingQso("SP6KBL 59 59002 JO81DF");  // QSO 1999: the log is full
  w.keyboard.Esc();                      // the limit warning
  w.keyboard.Esc();                      // the exit save's write error
  w.keyboard.PressChar(' ');
  w.keyboard.Type("3");  // not offered: asked again
  w.keyboard.Esc();      // nor does Esc stay
  w.keyboard.Type("4");
  RunEntryLoop(s);
  EXPECT_EQ(w.keyboard.Pending(), 0u);
  EXPECT_EQ(QsoLines(user.Path() + "/" + rescueName + ".DAT").size(), 1999u);
}

TEST(RescueCopy, GoesToTheBackupDirectoryThenHomeThenTmp) {
  for (int failing = 0; failing < 3; ++failing) {
    SCOPED_TRACE(failing);
    EntryWorld w("Rescue");
    BandSession& s = w.session;
    TempHome user("rescue_user");
    s.run.setup.BackupDirectory = "BACKUP";
    if (failing >= 1) w.disk.failWritesUnder = w.home.Path();
    if (failing < 2) w.environment.variables["HOME"] = user.Path();
    s.log.Qso(1).Date = 20240504;
    s.log.Qso(1).SetCallsign("DL0GTH");
    s.log.QsoCount = 2;
    const std::string path = WriteRescueCopy(s);
    const std::string expected[] = {w.home.Path() + "/BACKUP", user.Path(), "/tmp"};
    EXPECT_EQ(fs::path(path).parent_path().string(), expected[failing]);
    EXPECT_TRUE(fs::path(path).filename().string().starts_with("MV_C_144_MV240504."));
    EXPECT_EQ(Calls(path), (std::vector<std::string>{"DL0GTH"}));
    if (failing == 2) fs::remove(path);
  }
}

}  // namespace
}  // namespace logger
