/*
 * Drives RunMirvak end to end against a fake keyboard, speaker, clock, environment and disk, with
 * a real temporary directory as the home. Each test builds that home in SetUp, scripts keys, and
 * calls Run. Run's loader hands back a RecordingSetup instead of loading MIRVAK.OVR. The
 * component's call log and the text written to out are then compared with what each start-up path
 * should give. Screen checks read the page rows, or the frames that a ShotTerminal captures.
 */
#include "logger/start/startup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_disk.h"
#include "platform/fake/fake_environment.h"
#include "platform/fake/fake_keyboard.h"
#include "platform/fake/fake_speaker.h"
#include "screen/screen_fixture.h"

namespace logger {
namespace {

namespace fs = std::filesystem;

// A set-up component that records the entry points called and gives the
// logger a DXCC table of a chosen size.
class RecordingSetup : public SetupComponent {
 public:
  // calls is held by reference, so the fixture's vector still holds every recorded call after
  // RunMirvak has destroyed the component; entries is the table size LoadDxccTable reports.
  explicit RecordingSetup(std::vector<std::string>& calls, uint16_t entries)
      : calls_(calls), entries_(entries) {}
  // Sets the byte to 7 so the tests can see RunMirvak hand StartupStep1's output on to
  // LoadDxccTable, logged as "LoadDxccTable 7".
  void StartupStep1(uint8_t& b) override { calls_.push_back("StartupStep1"), b = 7; }
  // The comma operator logs the call and returns 0 in one expression.
  uint8_t StartupStep2() override { return calls_.push_back("StartupStep2"), 0; }
  // The middle argument is ignored. The count written here becomes state.DxccEntryCount: 0 sends
  // RunMirvak down the DXCC refusal path, any other value lets it reach the main menu.
  void LoadDxccTable(uint8_t b, uint16_t&, uint16_t& count) override {
    calls_.push_back("LoadDxccTable " + std::to_string(b));
    count = entries_;
  }
  // Logs n so the tests can check the entry count RunMirvak passes back at shut-down, for example
  // "ShutdownStep1 340" with Run's default table.
  void ShutdownStep1(uint16_t n) override {
    calls_.push_back("ShutdownStep1 " + std::to_string(n));
  }
  void ShutdownStep2() override { calls_.push_back("ShutdownStep2"); }
  void EntrySwitch(uint8_t v) override { calls_.push_back("EntrySwitch " + std::to_string(v)); }
  // Entry points whose order no test checks are left empty; only those named in an expected call
  // list, or counted, record themselves.
  void AttachBand(const SetupBandView*) override {}
  void ChangeSetup() override { calls_.push_back("ChangeSetup"); }
  void BeforeEntry() override {}
  void AskComment(std::string&) override {}
  void ChooseOperator(const std::string&, uint8_t&) override {}
  void MultibandPrepare() override {}
  void MultibandKeep() override {}
  // Recorded so the main-menu test can show that item 1 of the post-contest menu reached it.
  void LogAndPrint() override { calls_.push_back("LogAndPrint"); }
  void EdiFiles() override {}
  void StatisticInformation() override {}
  void QslCardServices() override {}
  // Recorded so a test can count that the disabled menu item never called it.
  void CallsAndWwls() override { calls_.push_back("CallsAndWwls"); }
  void FileManipulations() override {}
  void OpenCallDatabase(std::string&) override {}
  void PrepareBand(char) override {}
  void FirstQsoDated(int32_t) override {}
  void SaveCopy() override {}
  void ChooseMode(uint8_t&) override {}
  void DosShell(std::string&) override {}
  void ExitMenu(uint8_t&) override {}
  // Gives the word back unchanged, so no completion ever happens in these tests.
  std::string CompleteLocator(const std::string& word) override { return word; }

 private:
  // A reference into the fixture's calls, so the fixture must outlive every component Run creates.
  std::vector<std::string>& calls_;
  uint16_t entries_;
};

// Each test gets a fresh home under the system temporary directory, with a stub MIRVAK.OVR and the
// MIRVAK variable pointing at it.
struct StartupTest : ::testing::Test {
  void SetUp() override {
    // The seed and the test name both go into the directory name, so two tests, or two runs with
    // different seeds, never share a home.
    home = fs::temp_directory_path() /
           ("mirvak_startup_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Removed first so that leftovers of an earlier run, such as a DATABASE directory or a filled
    // user home, cannot change the outcome.
    fs::remove_all(home);
    fs::create_directories(home);
    // The file only has to exist for LoadSetupModule's check; the loader in Run never reads it.
    std::ofstream(home / "MIRVAK.OVR") << "module";
    environment.variables["MIRVAK"] = home.string();
    screen.discardTypeAhead = false;
  }
  void TearDown() override { fs::remove_all(home); }

  // Records the module path the loader is given and returns a RecordingSetup whose table has
  // dxccEntries entries. The default of 340 is non-zero, so a plain Run gets past the DXCC check
  // into the main menu.
  int Run(uint16_t dxccEntries = 340) {
    SetupLoader loader = [&](const std::string& path, const SetupRunView&, std::string&) {
      loadedPath = path;
      return std::make_shared<RecordingSetup>(calls, dxccEntries);
    };
    return RunMirvak(state, out, loader);
  }

  fs::path home;
  platform::fake::FakeKeyboard keyboard;
  platform::fake::FakeSpeaker speaker;
  platform::fake::FakeClock clock;
  platform::fake::FakeEnvironment environment;
  platform::fake::FakeDisk disk;
  // Screen and RunContext take the fakes declared above, so this declaration order matters:
  // members are built top to bottom, and the fakes must exist first.
  screen::Screen screen{keyboard, speaker, clock};
  // RunContext is not rebuilt by SetUp, so what one run leaves in it, such as HomeDirectory, is
  // still there at the next run in the same test.
  RunContext state{screen, environment, disk};
  std::ostringstream out;
  // Filled by every RecordingSetup of the test, in call order, across repeated runs unless a test
  // clears it.
  std::vector<std::string> calls;
  std::string loadedPath;
};

// Each refusal here happens before the set-up component is loaded. Each one prints only its
// message to out, returns 1, and starts no entry point.
TEST_F(StartupTest, RefusalsGoToStandardOutputAndEndWithExitCodeOne) {
  struct Case {
    const char* name;
    std::function<void(StartupTest&)> arrange;
    const char* message;
  } cases[] = {
      {"root directory", [](StartupTest& t) { t.environment.variables["MIRVAK"] = "/"; },
       "Mirvak must not be installed in the root directory - program aborted\n"},
      {"no home directory",
       [](StartupTest& t) {
         // With neither the variable nor a program path, LocateHome has nothing to go on, so
         // EnterHome prints the two NoHome lines.
         t.environment.variables.erase("MIRVAK");
         t.environment.executablePath = "";
       },
       "Could not locate Mirvak files - program aborted\n"
       "Try change directory to the Mirvak main directory\n"},
      {"module missing", [](StartupTest& t) { fs::remove(t.home / "MIRVAK.OVR"); },
       "MIRVAK.OVR missing - program aborted\n"},
      {"memory 146058", [](StartupTest& t) { t.environment.availableMemory = 146058; },
       "Not enough memory to run Mirvak - program aborted\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // SetUp is run again per case, giving a fresh home and MIRVAK variable after an earlier case
    // removed the variable or the module file.
    SetUp();
    // out and calls are reset by hand because SetUp does not touch them.
    out.str("");
    calls.clear();
    c.arrange(*this);
    // Each case passes the default non-zero table, so the exit code 1 comes from the earlier
    // refusal, not from the DXCC check.
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(out.str(), c.message);
    EXPECT_TRUE(calls.empty()) << "the set-up component must not start";
  }
}

TEST_F(StartupTest, HomeDirectoryComesFromTheProgramPathWithoutTheVariable) {
  // With the variable gone, only the program's path is left to find the home from.
  environment.variables.erase("MIRVAK");
  environment.executablePath = (home / "mirvak").string();
  // 146059 is one above kTooLittleMemory; RunMirvak refuses at 146058 and below, so this is the
  // smallest amount that runs.
  environment.availableMemory = 146059;  // just enough
  // F10 in the main menu ends the run, so Run returns 0 with nothing written to out.
  keyboard.PressScan(platform::scan::kF10);
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(out.str(), "");
  // EnterHome both stores the home and changes the current directory to it, and the module path is
  // built from that home.
  EXPECT_EQ(state.HomeDirectory, home.string());
  EXPECT_EQ(environment.currentDirectory, home.string());
  EXPECT_EQ(loadedPath, (home / "MIRVAK.OVR").string());
}

// With zero entries, RunMirvak skips FirstStart and the main menu but still runs all three
// shut-down steps, passing the count 0 on to ShutdownStep1.
TEST_F(StartupTest, EmptyDxccTableSkipsTheMenuAndShutsDown) {
  EXPECT_EQ(Run(0), 1);  // no keys scripted: the menu would throw KeysExhausted
  EXPECT_EQ(calls, (std::vector<std::string>{"StartupStep1", "StartupStep2", "LoadDxccTable 7",
                                             "ShutdownStep1 0", "ShutdownStep2", "EntrySwitch 0"}));
}

// DxccProblem checks the DATABASE directory, then the kind of MIRVAK.DXC, then that it can be
// read. It names the first check that fails; the last message is left for a readable file.
TEST_F(StartupTest, AnEmptyDxccTableSaysWhatIsWrongWithTheDatabase) {
  struct Case {
    const char* name;
    std::function<void(const fs::path& database)> arrange;
    const char* message;
  } cases[] = {
      {"no DATABASE directory", [](const fs::path&) {},
       "DATABASE directory missing - program aborted\n"},
      {"no MIRVAK.DXC", [](const fs::path& d) { fs::create_directory(d); },
       "DATABASE/MIRVAK.DXC missing - program aborted\n"},
      {"a directory named MIRVAK.DXC",
       [](const fs::path& d) { fs::create_directories(d / "MIRVAK.DXC"); },
       "DATABASE/MIRVAK.DXC is not a file - program aborted\n"},
      {"a file without prefixes",
       [](const fs::path& d) {
         fs::create_directory(d);
         std::ofstream(d / "MIRVAK.DXC") << "garbage";
       },
       "DATABASE/MIRVAK.DXC holds no DXCC prefixes - program aborted\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    out.str("");
    // Each arrange gets home/DATABASE; the first case leaves it absent.
    c.arrange(home / "DATABASE");
    // Run(0) makes the table empty whatever the file holds, so only what DxccProblem finds on disk
    // differs between the cases.
    EXPECT_EQ(Run(0), 1);
    EXPECT_EQ(out.str(), c.message);
  }
}

TEST_F(StartupTest, AFirstStartFillsTheUsersOwnHomeAndSaysWhereItIs) {
  // Installed: the program in a directory the user cannot write to, its files
  // in ../share/mirvak.
  const fs::path prefix = home / "usr";
  // An install tree inside the temporary home: the program in usr/bin, the shipped files in
  // usr/share/mirvak, and the user's HOME at home/user.
  fs::create_directories(prefix / "bin");
  fs::create_directories(prefix / "share/mirvak/DATABASE");
  std::ofstream(prefix / "share/mirvak/MIRVAK.OVR") << "module";
  std::ofstream(prefix / "share/mirvak/DATABASE/MIRVAK.DXC") << "dxc";
  environment.variables.erase("MIRVAK");
  environment.variables["HOME"] = (home / "user").string();
  environment.executablePath = (prefix / "bin/mirvak").string();
  // The bin directory is read-only in the fake environment, so the user's own home below HOME is
  // the one that gets filled.
  environment.readOnly.insert((prefix / "bin").string());
  const fs::path own = home / "user/.local/share/mirvak";

  EXPECT_THROW(Run(), platform::fake::KeysExhausted);  // at the welcome box
  EXPECT_EQ(out.str(), "");
  // The home, the current directory and the module path all point at the user's own copy, and the
  // shipped DXCC file was copied into it.
  EXPECT_EQ(state.HomeDirectory, own.string());
  EXPECT_EQ(environment.currentDirectory, own.string());
  EXPECT_EQ(loadedPath, (own / "MIRVAK.OVR").string());
  EXPECT_TRUE(fs::is_regular_file(own / "DATABASE/MIRVAK.DXC"));
  std::string text;
  // All 25 rows are joined so the welcome text is found wherever the box is drawn.
  for (int y = 1; y <= 25; ++y) text += screen.RowText(y) + "\n";
  EXPECT_NE(text.find("Your contest files are in"), std::string::npos) << text;
  // The path is expected shortened, with ~ standing for HOME.
  EXPECT_NE(text.find("~/.local/share/mirvak"), std::string::npos) << text;

  // The next start finds it filled and says nothing: F10 alone ends it.
  calls.clear();
  keyboard.PressScan(platform::scan::kF10);
  // The second run finds the home already filled, so no welcome box waits for a key. F10 is the
  // only key read, and Pending 0 shows it was used.
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(keyboard.Pending(), 0u);
}

TEST_F(StartupTest, AUsersHomeThatCannotBeMadeIsARefusal) {
  fs::create_directories(home / "usr/bin");
  fs::create_directories(home / "usr/share/mirvak");
  std::ofstream(home / "usr/share/mirvak/MIRVAK.OVR") << "module";
  // A plain file where HOME should be a directory makes FillHome fail. EnterHome prints its own
  // line and then FillHome's error, and the component never starts.
  std::ofstream(home / "user") << "a file where the user's home would be";
  environment.variables.erase("MIRVAK");
  environment.variables["HOME"] = (home / "user").string();
  environment.executablePath = (home / "usr/bin/mirvak").string();
  const std::string own = (home / "user/.local/share/mirvak").string();
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(out.str(),
            "Could not fill " + own + " - program aborted\ncannot make " + own + "/DATABASE\n");
  EXPECT_TRUE(calls.empty());
}

TEST_F(StartupTest, MainMenuRunsUntilF10AndReachesThePostContestMenu) {
  keyboard.Type("4");                        // post-contest menu
  keyboard.Type("1");                        // Log and print
  keyboard.Esc();                            // back to the main menu
  keyboard.Esc();                            // ignored in the main menu
  keyboard.Type("5");                        // Change set-up
  keyboard.PressScan(platform::scan::kF10);  // quit
  // The menu calls land between LoadDxccTable and the shut-down steps, in key order. The Esc
  // pressed in the main menu adds no call.
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(calls, (std::vector<std::string>{"StartupStep1", "StartupStep2", "LoadDxccTable 7",
                                             "LogAndPrint", "ChangeSetup", "ShutdownStep1 340",
                                             "ShutdownStep2", "EntrySwitch 0"}));
  EXPECT_EQ(keyboard.Pending(), 0u);
}

// The keyer device names a path that does not exist, so it cannot be opened. Only ports 1 and 2
// produce a notice, and that notice appears before the main menu.
TEST_F(StartupTest, AKeyerDeviceThatCannotBeOpenedIsToldBeforeTheMainMenu) {
  screen::testing::ShotTerminal terminal;
  screen.terminal = &terminal;
  const std::string device = (home / "NOTTY").string();
  const struct {
    int port;
    bool told;
  } cases[] = {{0, false}, {1, true}, {2, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.port);
    terminal.shots.clear();
    state.keyerPort = nullptr;
    state.setup.KeyerPort = c.port;
    state.setup.KeyerDevice = device;
    // Where the notice is shown it waits for a key, so an Esc is queued before the F10 that ends
    // the menu.
    if (c.told) keyboard.Esc();
    keyboard.PressScan(platform::scan::kF10);
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(keyboard.Pending(), 0u);
    ASSERT_FALSE(terminal.shots.empty());
    // The first captured frame is what the user sees first, before the main menu is drawn.
    const std::string first = screen::testing::PageRows(terminal.shots.front(), 1, 25);
    EXPECT_EQ(first.find("Keyer port not open, CW beeps:") != std::string::npos, c.told) << first;
    // Only the first 30 characters of the device path are looked for in the frame.
    EXPECT_EQ(first.find(device.substr(0, 30)) != std::string::npos, c.told) << first;
  }
}

// With a single band in SetupBands, pressing 3 selects nothing and the menu stays until F10.
TEST_F(StartupTest, WithOneBandTheMultibandItemIsDisabled) {
  state.setup.SetupBands = "C";
  keyboard.Type("3");  // not selectable: the menu stays
  keyboard.PressScan(platform::scan::kF10);
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(keyboard.Pending(), 0u);
  // Row of item 3 in the double-spaced menu: the key and its text in the disabled colour.
  int row = 0;
  for (int y = 1; y <= 25 && row == 0; ++y) {
    // The search stops at the first row holding the item's text; a row of 0 means it was not
    // drawn.
    if (screen.RowText(y).find("3: Multiband contest") != std::string::npos) row = y;
  }
  ASSERT_NE(row, 0);
  int x = static_cast<int>(screen.RowText(row).find("3: Multiband")) + 1;
  // The lower four bits of the attribute, the foreground, must be the disabled text colour.
  EXPECT_EQ(screen.At(x, row).attr & 0x0F, screen.colours.MenuDisabledText);
  // Item 2, two rows above in the double-spaced menu, is checked against the normal menu text
  // colour for contrast.
  int x1 = static_cast<int>(screen.RowText(row - 2).find("2: Continue")) + 1;
  EXPECT_EQ(screen.At(x1, row - 2).attr & 0x0F, screen.colours.MenuText);
}

// With the call-database lookup off, item 5 of the post-contest menu is disabled, so CallsAndWwls
// is never called; Run's exit code is not checked here.
TEST_F(StartupTest, PostContestMenuDisablesCallsAndWwlsWithoutTheCallDatabase) {
  state.setup.CallDatabaseInUse = false;
  keyboard.Type("4");
  keyboard.Type("5");  // disabled: nothing happens
  keyboard.Esc();
  keyboard.PressScan(platform::scan::kF10);
  Run();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "CallsAndWwls"), 0);
}

}  // namespace
}  // namespace logger
