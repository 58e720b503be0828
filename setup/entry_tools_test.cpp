/*
 * Tests the set-up component's entry-loop tools with the fixture's fake disk, keyboard, terminal,
 * speaker and environment. Message boxes and menus wait for a key, so tests queue their answers
 * first and mostly end by checking that no key is left pending. state holds the band session the
 * component acts on. The last test attaches another session, then none, to show that the component
 * follows the attached band.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/model/band_table.h"
#include "setup/setup_fixture.h"

namespace setup {
namespace {

namespace fs = std::filesystem;
namespace scan = platform::scan;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct EntryToolsTest : testing::SetupFixture {
  /// A stored log of band C: its data file, named in the entry state.
  void StoredLog() {
    state.log.Band = 'C';
    // WriteFile returns the full path, which becomes the entry's data file name.
    state.entry.DataFileName = WriteFile("MV_C_144/MV050704/MV050704.DAT", kData);
  }
  // A minimal data file with no QSO records.
  static constexpr const char* kData = "[Mirvak Data]\r\nVersion=3\r\n";
};

// A relative BackupDirectory is taken below the home directory, and an absolute one is used as
// given. In both cases the copy keeps the data file's path below home.
TEST_F(EntryToolsTest, SaveCopyKeepsTheDataFilesPlaceBelowTheBackupDirectory) {
  const fs::path elsewhere = home / "elsewhere";
  const struct {
    std::string configured;
    fs::path copy;
  } cases[] = {
      {"BACKUP", home / "BACKUP/MV_C_144/MV050704/MV050704.DAT"},
      {elsewhere.string(), elsewhere / "MV_C_144/MV050704/MV050704.DAT"},
  };
  StoredLog();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.configured);
    state.run.setup.BackupDirectory = c.configured;
    setup.SaveCopy();
    EXPECT_EQ(ReadFile(c.copy), kData);
  }
  // Two SaveCopy calls make two whole-file writes, and no box asks for a key.
  EXPECT_EQ(disk.wholeWrites, 2);  // each through the safe whole-file write
  EXPECT_EQ(keyboard.Pending(), 0u);
}

// "ours" and "older" differ in one field only and are treated as the same log, so the older backup
// is overwritten. "other" has another time and call and is treated as another log. It is moved to
// the next free number, .001, before "ours" is written.
TEST_F(EntryToolsTest, SaveCopyKeepsTheCopyOfAnotherLogOfTheSameName) {
  const std::string header = "[Mirvak Data]\r\n[QSORecords]\r\n";
  const std::string ours = header + "20050704;1412;DL1ABC;2;599;1;579;45;;;0;0;0;0;;;;;V;0\r\n";
  const std::string older = header + "20050704;1412;DL1ABC;2;599;1;579;45;;;0;0;0;0;;;;;D;0\r\n";
  const std::string other = header + "20050704;0900;G4XYZ;2;599;1;579;45;;;0;0;0;0;;;;;V;0\r\n";
  state.log.Band = 'C';
  state.entry.DataFileName = WriteFile("MV_C_144/MV050704/MV050704.DAT", ours);
  state.run.setup.BackupDirectory = "BACKUP";
  const fs::path copy = home / "BACKUP/MV_C_144/MV050704/MV050704.DAT";
  // An older copy of the same log is brought up to date.
  WriteFile("BACKUP/MV_C_144/MV050704/MV050704.DAT", older);
  setup.SaveCopy();
  EXPECT_EQ(ReadFile(copy), ours);
  EXPECT_FALSE(fs::exists(home / "BACKUP/MV_C_144/MV050704/MV050704.001"));
  // The copy of another log is kept under the next free number.
  WriteFile("BACKUP/MV_C_144/MV050704/MV050704.DAT", other);
  // The space answers the notice box naming the renamed copy.
  keyboard.Type(" ");
  setup.SaveCopy();
  EXPECT_EQ(ReadFile(copy), ours);
  EXPECT_EQ(ReadFile(home / "BACKUP/MV_C_144/MV050704/MV050704.001"), other);
  EXPECT_NE(ShownText().find("Another log's copy is now"), std::string::npos);
  EXPECT_NE(ShownText().find("MV050704.001"), std::string::npos);
  EXPECT_EQ(keyboard.Pending(), 0u);
}

// An empty BackupDirectory returns at once, so nothing is written and nothing is shown.
TEST_F(EntryToolsTest, SaveCopyWithoutBackupDirectoryDoesNothing) {
  StoredLog();
  setup.SaveCopy();
  EXPECT_EQ(disk.wholeWrites, 0);
  EXPECT_EQ(terminal.shows, 0);
}

// Esc answers the warning about the refused write, and the space answers the notice that there is
// no data file. Both attempts fail, so no backup file exists afterwards.
TEST_F(EntryToolsTest, SaveCopyReportsAFailedWriteAndAMissingDataFile) {
  StoredLog();
  state.run.setup.BackupDirectory = "BACKUP";
  disk.failWrites = true;
  keyboard.Esc();
  setup.SaveCopy();
  EXPECT_NE(ShownText().find("Backup copy not written"), std::string::npos);
  EXPECT_NE(ShownText().find("write refused by the test"), std::string::npos);

  state.entry.DataFileName.clear();  // no QSO stored yet
  keyboard.Type(" ");
  setup.SaveCopy();
  EXPECT_NE(ShownText().find("there is no data file to copy"), std::string::npos);
  EXPECT_EQ(keyboard.Pending(), 0u);
  EXPECT_FALSE(fs::exists(home / "BACKUP/MV_C_144/MV050704/MV050704.DAT"));
}

// Every case starts from request 7. Digits set their mode, and lower-case "a" picks the automatic
// value 255. "0" is not an item, so the menu keeps waiting until Esc leaves 7 unchanged.
TEST_F(EntryToolsTest, ChooseModeSetsTheRequestAndEscKeepsIt) {
  const struct {
    const char* keys;
    uint8_t expected;
  } cases[] = {{"2", 2}, {"9", 9}, {"a", 255}, {"0\x1b", 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    uint8_t request = 7;
    keyboard.Type(c.keys);
    setup.ChooseMode(request);
    EXPECT_EQ(request, c.expected);
    EXPECT_EQ(keyboard.Pending(), 0u);
  }
  // Menu lines read "key: name", with each mode name trimmed of spaces.
  EXPECT_NE(ShownText().find("2: CW/CW"), std::string::npos);
  EXPECT_NE(ShownText().find("A: Automatic, from the reports"), std::string::npos);
}

// Only '1' sets entryExit to 3; '2' and Esc both leave it at 0.
TEST_F(EntryToolsTest, ExitMenuLeavesTheBandOnlyWhenAsked) {
  const struct {
    const char* keys;
    uint8_t expected;
  } cases[] = {{"1", 3}, {"2", 0}, {"\x1b", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    uint8_t entryExit = 0;
    keyboard.Type(c.keys);
    setup.ExitMenu(entryExit);
    EXPECT_EQ(entryExit, c.expected);
  }
}

// Each step of the handoff happens once: suspend the terminal, run the shell, resume, and show the
// page again.
TEST_F(EntryToolsTest, DosShellGivesTheTerminalToTheShellAndShowsThePageAgain) {
  std::string dataFile = "MV050704.DAT";
  setup.DosShell(dataFile);
  EXPECT_EQ(terminal.suspends, 1);
  EXPECT_EQ(environment.shellRuns, 1);
  EXPECT_EQ(terminal.resumes, 1);
  EXPECT_EQ(terminal.shows, 1);
}

// A relative database name is resolved below home and replaces the passed-in name. The database
// stays open through EntrySwitch(1) and closes only on EntrySwitch(0).
TEST_F(EntryToolsTest, CallDatabaseIsNamedBelowTheHomeDirectoryAndClosedAtTheEnd) {
  state.run.setup.CallDatabaseFile = "DATABASE/CALLS.NXB";
  const std::string expected = WriteFile("DATABASE/CALLS.NXB", std::string(76, ' '));
  std::string fileName = "ignored";
  setup.OpenCallDatabase(fileName);
  EXPECT_EQ(fileName, expected);
  EXPECT_TRUE(state.callDatabase.IsOpen());
  setup.EntrySwitch(1);
  EXPECT_TRUE(state.callDatabase.IsOpen());
  setup.EntrySwitch(0);
  EXPECT_FALSE(state.callDatabase.IsOpen());
}

TEST_F(EntryToolsTest, MissingCallDatabaseIsReported) {
  state.run.setup.CallDatabaseFile = "DATABASE/NONE.NXB";
  std::string fileName;
  keyboard.Type(" ");
  // The queued space answers the not-found warning.
  setup.OpenCallDatabase(fileName);
  EXPECT_FALSE(state.callDatabase.IsOpen());
  EXPECT_NE(ShownText().find("Call database not found:"), std::string::npos);
  EXPECT_EQ(keyboard.Pending(), 0u);
}

// Band E's settings come from MV_E_432/MIRVAK_E.BND. Band C has no such file, so BeforeEntry gives
// the defaults 'A' and 32767.
TEST_F(EntryToolsTest, BandSettingsComeFromTheBandsFile) {
  WriteFile("MV_E_432/MIRVAK_E.BND", "WWLCh1Left=I\r\nkmBell=800");
  setup.PrepareBand('E');
  EXPECT_EQ(state.bandSettings.WWLCh1Left, 'I');
  EXPECT_EQ(state.bandSettings.kmBell, 800);
  state.log.Band = 'C';  // no file: the defaults
  setup.BeforeEntry();
  EXPECT_EQ(state.bandSettings.WWLCh1Left, 'A');
  EXPECT_EQ(state.bandSettings.kmBell, 32767);
}

// The warning comes only when the entry has no data file name yet and the file for that band and
// date exists with QSOs in it. Only the third call reads a key, so an empty queue proves the other
// calls showed nothing.
TEST_F(EntryToolsTest, FirstDateOfANewLogWarnsWhenALogOfThatDateExists) {
  state.log.Band = 'C';
  setup.FirstQsoDated(20050705);  // no such log: no question, no key read
  WriteFile("MV_C_144/MV050704/MV050704.DAT", "[Mirvak Data]\r\n");
  setup.FirstQsoDated(20050704);  // a log without QSOs loses nothing
  WriteFile("MV_C_144/MV050704/MV050704.DAT",
            "[Mirvak Data]\r\n[QSORecords]\r\n"
            "20050704;1412;DL1ABC;2;599;1;579;45;;;0;0;0;0;;;;;V;0\r\n");
  keyboard.Type(" ");
  setup.FirstQsoDated(20050704);
  EXPECT_NE(ShownText().find("A log of this date exists:"), std::string::npos);
  EXPECT_NE(ShownText().find("the first save keeps it aside"), std::string::npos);
  EXPECT_EQ(keyboard.Pending(), 0u);
  // Once the entry names that file, it is the log being continued, and the early return skips the
  // check.
  state.entry.DataFileName = core::ContestFileName(state.run.HomeDirectory, 'C', 20050704, "DAT");
  setup.FirstQsoDated(20050704);  // the log being continued: nothing to warn of
}

// Changing band drops one session and attaches the next: the component works
// on the band attached now, and on none once the band is taken back.
TEST_F(EntryToolsTest, TheComponentWorksOnTheAttachedBandOnly) {
  // With another session attached, BeforeEntry and ChooseOperator act on it alone, while the
  // fixture's own session keeps its empty operators and default settings.
  WriteFile("MV_E_432/MIRVAK_E.BND", "kmBell=800");
  logger::BandSession next(run);
  next.log.Band = 'E';
  const logger::SetupBandView nextView = logger::SetupBandViewOf(next);
  setup.AttachBand(&nextView);
  setup.BeforeEntry();
  uint8_t current = 0;
  keyboard.PressScan(platform::scan::kF3);  // clears the field
  keyboard.Type("OK1XYZ");
  keyboard.Enter();
  setup.ChooseOperator("OK1KHL", current);
  EXPECT_EQ(next.bandSettings.kmBell, 800);
  EXPECT_EQ(next.log.Operators[0], "OK1KHL");
  EXPECT_EQ(next.log.Operators[1], "OK1XYZ");
  EXPECT_EQ(current, 1);
  EXPECT_EQ(state.log.Operators[0], "") << "the band left is not touched";
  EXPECT_EQ(state.bandSettings.kmBell, 32767);

  // Detached, every call returns early: next's settings keep the value 1, and no key is read.
  setup.AttachBand(nullptr);
  next.bandSettings.kmBell = 1;
  setup.PrepareBand('E');
  setup.BeforeEntry();
  std::string fileName;
  setup.OpenCallDatabase(fileName);
  setup.EntrySwitch(0);
  EXPECT_EQ(next.bandSettings.kmBell, 1);
  EXPECT_EQ(keyboard.Pending(), 0u);
}

}  // namespace
}  // namespace setup
