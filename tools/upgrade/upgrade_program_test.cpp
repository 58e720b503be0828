#include "tools/upgrade/upgrade_program.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_environment.h"
#include "platform/fake/fake_speaker.h"
#include "platform/fake/memory_disk.h"

namespace upgrade {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDatabase = MIRVAK_BINARY_DIR "/bin/DATABASE/MIRVAK.DXC";

// The header of a current data file: own station DL1ABC in JN58TD, reports
// and locators used, method 1.
std::string CurrentHeader(const std::string& comment) {
  return "[Mirvak Data]\r\n"
         "Version=3\r\n"
         "Comment=" +
         comment +
         "\r\n"
         "OwnCall=DL1ABC\r\n"
         "OwnWWL=JN58TD\r\n"
         "OwnOptionalExchange=\r\n"
         "Band=C\r\n"
         "RSTUsed=1\r\n"
         "QSOUsed=0\r\n"
         "WWLUsed=1\r\n"
         "WWLType=N\r\n"
         "ShortToNormal=No\r\n"
         "OptionalExchangeType=\r\n"
         "InsertOptionalExchange=No\r\n"
         "QSOPointsMultiplier=1\r\n"
         "MinQSOPoints=1\r\n"
         "MaxQSOPoints=999999\r\n"
         "QSOCalcMethod=1\r\n"
         "WWLBonus=0\r\n"
         "WWLMultiplier=1\r\n"
         "DXCCBonus=0\r\n"
         "DXCCMultiplier=0\r\n"
         "OptionalExchangeBonus=0\r\n"
         "OptionalExchangeMultiplier=0\r\n"
         "TotalCalcMethod=1\r\n"
         "\r\n"
         "[Operators]\r\n"
         "Operator0=DL1ABC\r\n"
         "Operator1=\r\n"
         "Operator2=\r\n"
         "Operator3=\r\n"
         "Operator4=\r\n"
         "Operator5=\r\n"
         "Operator6=\r\n"
         "Operator7=\r\n"
         "Operator8=\r\n"
         "Operator9=\r\n"
         "\r\n"
         "[QSORecords]\r\n";
}

// A disk in memory, with the whole-file writes of data files counted and, when a
// test says so, refused; the log and the kept originals are written as usual.
class DataFileDisk : public platform::fake::MemoryDisk {
 public:
  platform::WriteResult WriteWhole(const std::string& path, std::string_view bytes) override {
    if (!path.ends_with(".DAT")) return MemoryDisk::WriteWhole(path, bytes);
    ++dataWrites;
    if (failDataWrites) return {false, "write refused by the test"};
    return MemoryDisk::WriteWhole(path, bytes);
  }
  int dataWrites = 0;
  bool failDataWrites = false;
};

// The first two lines of a version-2 file with the same station and rules.
std::string OldHeader(const std::string& bandPrefix) {
  return "MVDAT;2;Old contest\r\n" + bandPrefix +
         "DL1ABC;JN58TD;;N;Y;N;N;;N;1;1;999999;1;0;1;0;0;0;0;1\r\n";
}

class UpgradeRunTest : public ::testing::Test {
 protected:
  // The installation lives on a disk in memory; only the DXCC database that the
  // build made comes from the real one.
  void SetUp() override {
    std::ifstream database(kDatabase, std::ios::binary);
    ASSERT_TRUE(database) << "DATABASE/MIRVAK.DXC not built";
    disk.AddFile((home / "DATABASE" / "MIRVAK.DXC").string(),
                 std::string(std::istreambuf_iterator<char>(database), {}));
    disk.AddDirectory(start.string());
    environment.variables["MIRVAK"] = home.string();
    environment.currentDirectory = start.string();
  }

  // Writes a file below the home directory, making its directories.
  fs::path Put(const std::string& relative, const std::string& bytes) {
    const fs::path path = home / relative;
    disk.AddFile(path.string(), bytes);
    return path;
  }

  std::string Read(const fs::path& path) const { return disk.Contents(path.string()).value_or(""); }
  bool Exists(const fs::path& path) {
    return disk.KindOf(path.string(), /*noFollow=*/true) != platform::EntryKind::kMissing;
  }
  bool IsLink(const fs::path& path) {
    return disk.KindOf(path.string(), /*noFollow=*/true) == platform::EntryKind::kOther &&
           disk.KindOf(path.string()) != platform::EntryKind::kOther;
  }

  // The QSO lines of a current data file.
  std::vector<std::string> QsoLines(const fs::path& path) const {
    const std::string text = Read(path);
    const size_t section = text.find("[QSORecords]\r\n");
    std::vector<std::string> lines;
    if (section == std::string::npos) return lines;
    std::istringstream in(text.substr(section + 14));
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
    }
    return lines;
  }

  int Run(const std::vector<std::string>& args = {}) {
    UpgradeSystem system{environment, disk, speaker, clock, screen, false};
    return RunUpgrade(args, system);
  }

  std::string Log() const { return Read(start / "UPGRADE.LOG"); }

  const fs::path root = "/op";
  const fs::path home = root / "home";
  const fs::path start = root / "start";
  platform::fake::FakeEnvironment environment;
  DataFileDisk disk;
  platform::fake::FakeSpeaker speaker;
  platform::fake::FakeClock clock;
  std::ostringstream screen;
};

TEST_F(UpgradeRunTest, OldFileKeepsTheBandOfItsSettingsLine) {
  const std::string qso = "19930605;1412;G4ABC;59;1;59;1;;IO91WM;100;0;;;;\r\n";
  const fs::path withBand = Put("MV_E_432/MV930605/MV930605.DAT", OldHeader("C;") + qso);
  const fs::path withoutBand = Put("MV_E_432/MV930606/MV930606.DAT", OldHeader("") + qso);
  ASSERT_EQ(Run(), 0);
  for (const auto& [path, band] :
       {std::pair{withBand, "Band=C\r\n"}, {withoutBand, "Band=E\r\n"}}) {
    const std::string text = Read(path);
    EXPECT_EQ(text.substr(0, 15), "[Mirvak Data]\r\n") << path;
    EXPECT_NE(text.find(band), std::string::npos) << path;
    EXPECT_NE(text.find("Comment=Old contest\r\n"), std::string::npos) << path;
    EXPECT_NE(text.find("RSTUsed=1\r\n"), std::string::npos) << path;
    EXPECT_NE(text.find("Operator0=DL1ABC\r\n"), std::string::npos) << path;
    EXPECT_EQ(
        QsoLines(path),
        std::vector<std::string>{"19930605;1412;G4ABC;1;59;;59;1;;IO91WM;0;922;298;922;;N;N;;V;0"})
        << path;
  }
}

TEST_F(UpgradeRunTest, CurrentFileIsRewrittenWithRecomputedValues) {
  const std::string header = CurrentHeader("Field day");
  const fs::path stale = Put("MV_C_144/MV050704/MV050704.DAT",
                             header +
                                 "20050704;1412;G4ABC;2;599;;579;;;IO91WM;0;1;2;3;;;;;D;0\r\n"
                                 "20050704;1413;OZ1ABC;1;59;;59;;;KP20LE;0;5;6;7;;;;Q;V;1\r\n"
                                 "20050704;1414;G4ABC;1;59;;59;;;IO91WM;0;922;298;922;;;;;V;0\r\n"
                                 "20050704;1415;F6ABC;1;59;;59;;;JN58;1;0;0;0;;;;;I;2\r\n");
  const std::vector<std::string> expected = {
      "20050704;1412;G4ABC;2;599;;579;;;IO91WM;0;922;298;922;;N;N;;V;0",
      "20050704;1413;OZ1ABC;1;59;;59;;;KP20LE;0;1590;28;1590;;N;N;Q;V;1",
      // The same station again: a duplicate.
      "20050704;1414;G4ABC;1;59;;59;;;IO91WM;0;922;298;0;;;;;D;0",
      // A locator of the own square that is too short for the rules: the QSO
      // is not complete, keeps its 0 points and counts as nothing.
      "20050704;1415;F6ABC;1;59;;59;;;JN58;1;1;0;0;;;;;D;2",
  };
  // A file that is already right is written all the same.
  const fs::path right =
      Put("MV_C_144/MV050705/MV050705.DAT",
          header + "20050705;0800;G4ABC;2;599;;579;;;IO91WM;0;922;298;922;;N;N;;V;0\r\n");
  const std::string rightBefore = Read(right);

  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(QsoLines(stale), expected);
  EXPECT_EQ(Read(stale).substr(0, header.size()), header);
  EXPECT_EQ(Read(right), rightBefore);
  EXPECT_EQ(disk.dataWrites, 2);
  // The original of the changed file is kept; the one that came out as it was needs none.
  EXPECT_EQ(Read(home / "MV_C_144/MV050704/MV050704.BAK"),
            header +
                "20050704;1412;G4ABC;2;599;;579;;;IO91WM;0;1;2;3;;;;;D;0\r\n"
                "20050704;1413;OZ1ABC;1;59;;59;;;KP20LE;0;5;6;7;;;;Q;V;1\r\n"
                "20050704;1414;G4ABC;1;59;;59;;;IO91WM;0;922;298;922;;;;;V;0\r\n"
                "20050704;1415;F6ABC;1;59;;59;;;JN58;1;0;0;0;;;;;I;2\r\n");
  EXPECT_FALSE(Exists(home / "MV_C_144/MV050705/MV050705.BAK"));
}

TEST_F(UpgradeRunTest, EachFileStartsFromTheInternalSettings) {
  // The first file scores one point per QSO; the second names no method, so
  // it gets the internal one (by distance), not the first file's.
  std::string onePoint = CurrentHeader("");
  onePoint.replace(onePoint.find("QSOCalcMethod=1"), 15, "QSOCalcMethod=2");
  std::string noMethod = CurrentHeader("");
  noMethod.erase(noMethod.find("QSOCalcMethod=1\r\n"), 17);
  const std::string qso = "20050704;1412;G4ABC;2;599;;579;;;IO91WM;0;0;0;0;;;;;V;0\r\n";
  const fs::path first = Put("MV_C_144/MV050704/MV050704.DAT", onePoint + qso);
  const fs::path second = Put("MV_C_144/MV050705/MV050705.DAT", noMethod + qso);
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(QsoLines(first), std::vector<std::string>{
                                 "20050704;1412;G4ABC;2;599;;579;;;IO91WM;0;922;298;1;;N;N;;V;0"});
  EXPECT_EQ(
      QsoLines(second),
      std::vector<std::string>{"20050704;1412;G4ABC;2;599;;579;;;IO91WM;0;922;298;922;;N;N;;V;0"});
}

TEST_F(UpgradeRunTest, OldFileExchangeIsCheckedAgainstItsList) {
  // A list "TST" of the exchanges AB and CD, each counting once.
  auto record = [](const std::string& text, char last) {
    std::string r(8, ' ');
    r[0] = static_cast<char>(text.size());
    r.replace(1, text.size(), text);
    r[7] = last;
    return r;
  };
  Put("DATABASE/MVTST.VOE", record("TST", 0) + record("AB", 1) + record("CD", 1));
  const fs::path path =
      Put("MV_C_144/MV930605/MV930605.DAT",
          "MVDAT;2;\r\nDL1ABC;JN58TD;;N;Y;N;N;TST;Y;1;1;999999;1;0;1;0;1;0;1;1\r\n"
          "19930605;1412;G4ABC;59;1;59;1;AB;IO91WM;0;0;;;;\r\n"
          "19930605;1413;OZ1ABC;59;2;59;2;ZZ;KP20LE;0;0;;;;\r\n");
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(QsoLines(path), (std::vector<std::string>{
                                "19930605;1412;G4ABC;1;59;;59;1;AB;IO91WM;0;922;298;922;N;N;N;;V;0",
                                // Not in the list: not complete, so no points.
                                "19930605;1413;OZ1ABC;1;59;;59;2;ZZ;KP20LE;0;1590;28;0;;;;;D;0",
                            }));
}

TEST_F(UpgradeRunTest, OldFileWith2500QsosKeepsTheFirst1999) {
  std::string text = OldHeader("");
  for (int i = 1; i <= 2500; ++i) {
    text += "19930605;1200;G" + std::to_string(i) + "ABC;59;;59;;;IO91WM;1;;;;\r\n";
  }
  const fs::path path = Put("MV_G_1/MV930605/MV930605.DAT", text);
  ASSERT_EQ(Run(), 0);
  const std::vector<std::string> lines = QsoLines(path);
  ASSERT_EQ(lines.size(), 1999u);
  EXPECT_EQ(lines.front().substr(0, 20), "19930605;1200;G1ABC;");
  EXPECT_EQ(lines.back().substr(0, 23), "19930605;1200;G1999ABC;");
  // The cut is named, and the whole original is kept.
  EXPECT_NE(Log().find("MV930605.DAT\r\n   Cut to 1999 QSOs, 501 left out\r\n"
                       "   Original kept as MV930605.BAK\r\n\r\n"),
            std::string::npos)
      << Log();
  EXPECT_EQ(Read(home / "MV_G_1/MV930605/MV930605.BAK"), text);
}

TEST_F(UpgradeRunTest, CurrentFileOfMoreQsosThanALogHoldsIsNamedAsCut) {
  std::string text = CurrentHeader("");
  for (int i = 1; i <= 2003; ++i) {
    text += "20050704;1200;G" + std::to_string(i) + "ABC;1;59;;59;;;IO91WM;0;0;0;0;;;;;V;0\r\n";
  }
  const fs::path path = Put("MV_C_144/MV050704/MV050704.DAT", text);
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(QsoLines(path).size(), 1999u);
  EXPECT_NE(Log().find("MV050704.DAT\r\n   Cut to 1999 QSOs, 4 left out\r\n"), std::string::npos)
      << Log();
  EXPECT_EQ(Read(home / "MV_C_144/MV050704/MV050704.BAK"), text);
}

TEST_F(UpgradeRunTest, ErrorQsoGetsStatusEAndNoPoints) {
  const fs::path path = Put("MV_C_144/MV930605/MV930605.DAT",
                            OldHeader("") +
                                "19930605;1412;G4ABC;59;1;59;1;;IO91WM;100;0;;;;\r\n"
                                "19930605;1413;ERROR;59;2;59;2;;IO91WM;100;0;;;;X\r\n");
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(QsoLines(path), (std::vector<std::string>{
                                "19930605;1412;G4ABC;1;59;;59;1;;IO91WM;0;922;298;922;;N;N;;V;0",
                                "19930605;1413;ERROR;1;59;;59;2;;IO91WM;0;922;298;0;;;;X;E;0",
                            }));
  // ERROR has no DXCC entity.
  EXPECT_NE(Log().find("MV930605.DAT\r\n   DXCC(s) not found\r\n"), std::string::npos);
}

TEST_F(UpgradeRunTest, FilesThatAreNotConvertedStayAsTheyWere) {
  const std::vector<std::pair<std::string, std::string>> files = {
      // Neither format.
      {"MV_A_50/MV050704/MV050704.DAT", "Some notes\r\nabout the contest\r\n"},
      {"MV_A_50/MV050705/MV050705.DAT", ""},
      {"MV_A_50/MV050706/MV050706.DAT", "[Mirvak data]\r\n"},
      // Without QSOs.
      {"MV_B_70/MV930605/MV930605.DAT", OldHeader("")},
      {"MV_B_70/MV050704/MV050704.DAT", CurrentHeader("empty")},
      // Bands O and P are not visited.
      {"MV_O_120/MV930605/MV930605.DAT",
       OldHeader("") + "19930605;1412;G4ABC;59;1;59;1;;IO91WM;100;0;;;;\r\n"},
      // Names that are no contest directory.
      {"MV_A_50/MV050707.BAK/MV050707.BAK.DAT", OldHeader("")},
      {"MV_A_50/mv050708/mv050708.DAT", OldHeader("")},
      {"MV_A_50/XY050709/XY050709.DAT", OldHeader("")},
  };
  for (const auto& [relative, bytes] : files) Put(relative, bytes);
  Put("MV_A_50/MVNOTES", "a file, no directory");
  ASSERT_EQ(Run(), 0);
  for (const auto& [relative, bytes] : files) EXPECT_EQ(Read(home / relative), bytes) << relative;
  EXPECT_EQ(disk.dataWrites, 0);
}

TEST_F(UpgradeRunTest, LogAndScreenTellWhatWasDone) {
  Put("MV_A_50/MV050704/MV050704.DAT",
      CurrentHeader("") + "20050704;1412;G4ABC;2;599;;579;;;IO91WM;0;1;2;3;;;;;D;0\r\n");
  Put("MV_A_50/MV050705/MV050705.DAT", "notes\r\n");
  Put("MV_A_50/MV050706/README", "no data file in this one");
  Put("MV_C_144/MV930605/MV930605.DAT",
      OldHeader("") + "19930605;1413;ERROR;59;2;59;2;;IO91WM;100;0;;;;\r\n");
  Put("MV_N_76/MV930606/MV930606.DAT", OldHeader(""));
  const std::string oldLog = "an earlier run\r\n";
  disk.AddFile((start / "UPGRADE.LOG").string(), oldLog + oldLog + oldLog);

  ASSERT_EQ(Run(), 0);
  const std::vector<std::string> bands = {"50 MHz",  "70 MHz",  "144 MHz", "220 MHz", "432 MHz",
                                          "902 MHz", "1,3 GHz", "2,3 GHz", "3,4 GHz", "5,7 GHz",
                                          "10 GHz",  "24 GHz",  "47 GHz",  "76 GHz"};
  // What each band adds: to the log and to the screen.
  auto bandText = [&](size_t i, const std::string& files, const std::string& eol) {
    return "Converting " + bands[i] + eol + "------------------" + eol + files + eol;
  };
  std::string log = "Mirvak update program to Mirvak version 1992\r\n\r\n";
  std::string shown = "Mirvak update program to Mirvak version 1992\n\n";
  for (size_t i = 0; i < bands.size(); ++i) {
    std::string logFiles, screenFiles;
    if (i == 0) {
      logFiles =
          "MV050704.DAT\r\n   Original kept as MV050704.BAK\r\n\r\n"
          "MV050705.DAT\r\n  Conversion skipped\r\n";
      screenFiles = "MV050704.DAT\nMV050705.DAT  Conversion skipped\n";
    } else if (i == 2) {
      logFiles = "MV930605.DAT\r\n   DXCC(s) not found\r\n   Original kept as MV930605.BAK\r\n\r\n";
      screenFiles = "MV930605.DAT   DXCC(s) not found\n";
    } else if (i == 13) {
      logFiles = "MV930606.DAT\r\n\r\n";
      screenFiles = "MV930606.DAT\n";
    }
    log += bandText(i, logFiles, "\r\n");
    shown += bandText(i, screenFiles, "\n");
  }
  EXPECT_EQ(Log(), log);
  EXPECT_EQ(screen.str(), shown + "UPGRADE.LOG -> disk\n");
  EXPECT_EQ(environment.currentDirectory, home.string());
}

TEST_F(UpgradeRunTest, WithoutTheDxccDatabaseEveryQsoIsInvalid) {
  disk.Remove((home / "DATABASE" / "MIRVAK.DXC").string());
  const fs::path path = Put("MV_C_144/MV930605/MV930605.DAT",
                            OldHeader("") + "19930605;1412;G4ABC;59;1;59;1;;IO91WM;100;0;;;;\r\n");
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(QsoLines(path),
            std::vector<std::string>{"19930605;1412;G4ABC;1;59;;59;1;;IO91WM;0;922;298;0;;;;;I;0"});
  EXPECT_NE(Log().find("MV930605.DAT\r\n   DXCC(s) not found\r\n"), std::string::npos);
}

TEST_F(UpgradeRunTest, ErrorsStopTheRun) {
  // A data file that cannot be written: the run stops there and says why;
  // the file is left as it was.
  const std::string text = OldHeader("") + "19930605;1412;G4ABC;59;1;59;1;;IO91WM;100;0;;;;\r\n";
  const fs::path path = Put("MV_A_50/MV930605/MV930605.DAT", text);
  Put("MV_C_144/MV930605/MV930605.DAT", text);
  disk.failDataWrites = true;
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(Read(path), text);
  EXPECT_FALSE(Exists(path.parent_path() / "MV930605.BAK"));
  EXPECT_EQ(disk.dataWrites, 1);
  EXPECT_NE(Log().find("MV930605.DAT\r\n\r\nRuntime error: cannot write " + path.string()),
            std::string::npos);
  EXPECT_EQ(screen.str().find("UPGRADE.LOG -> disk"), std::string::npos);

  // A home directory that does not exist.
  environment.variables["MIRVAK"] = (root / "nowhere").string();
  screen.str("");
  EXPECT_EQ(Run(), 1);
  EXPECT_NE(screen.str().find("Runtime error: cannot change to the Mirvak directory"),
            std::string::npos);

  // No log file where the program starts.
  environment.currentDirectory = (root / "nowhere").string();
  screen.str("");
  EXPECT_EQ(Run(), 1);
  // The disk's reason follows the name.
  const std::string shown = screen.str();
  const std::string cannot =
      "Runtime error: cannot create " + (root / "nowhere" / "UPGRADE.LOG").string() + ": ";
  EXPECT_EQ(shown.substr(0, cannot.size()), cannot) << shown;
  EXPECT_GT(shown.size(), cannot.size() + 1) << shown;
  EXPECT_EQ(shown.find('\n'), shown.size() - 1) << shown;
}

// An earlier backup is never replaced: the next free name takes the original,
// a second run over files that come out as they were makes no new one, and
// with every name taken the file is left alone and the run stops.
TEST_F(UpgradeRunTest, OriginalsAreKeptWithoutReplacingAnEarlierBackup) {
  const std::string text = OldHeader("") + "19930605;1412;G4ABC;59;1;59;1;;IO91WM;100;0;;;;\r\n";
  const fs::path path = Put("MV_C_144/MV930605/MV930605.DAT", text);
  const fs::path directory = path.parent_path();
  Put("MV_C_144/MV930605/MV930605.BAK", "an earlier backup");
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(Read(directory / "MV930605.BAK"), "an earlier backup");
  EXPECT_EQ(Read(directory / "MV930605.B01"), text);
  EXPECT_NE(Log().find("MV930605.DAT\r\n   Original kept as MV930605.B01\r\n"), std::string::npos)
      << Log();
  const std::string converted = Read(path);
  EXPECT_NE(converted, text);

  environment.currentDirectory = start.string();
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(Read(path), converted);
  EXPECT_FALSE(Exists(directory / "MV930605.B02"));
  EXPECT_EQ(Log().find("Original kept"), std::string::npos) << Log();

  Put("MV_C_144/MV930605/MV930605.DAT", text);
  for (int n = 2; n <= 99; ++n) {
    Put("MV_C_144/MV930605/MV930605.B" + std::string(n < 10 ? "0" : "") + std::to_string(n),
        "taken");
  }
  environment.currentDirectory = start.string();
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(Read(path), text);
  EXPECT_NE(Log().find("Runtime error: no free name to keep the original of " + path.string()),
            std::string::npos)
      << Log();
}

TEST_F(UpgradeRunTest, ArgumentsAreRefusedWithTheUsage) {
  const std::string text = OldHeader("") + "19930605;1412;G4ABC;59;1;59;1;;IO91WM;100;0;;;;\r\n";
  const fs::path path = Put("MV_C_144/MV930605/MV930605.DAT", text);
  const std::string usage =
      "Usage: UPGRADE\n"
      "\n"
      "Brings every contest data file of bands A to N below the Mirvak directory\n"
      "(MIRVAK, else the logger's home) to the current format and\n"
      "scoring. Each file it rewrites is first kept as NAME.BAK, or as NAME.B01\n"
      "to NAME.B99 when that name is taken. What was done is written to\n"
      "UPGRADE.LOG in the current directory.\n";
  struct Case {
    std::vector<std::string> args;
    int code;
    std::string shown;
  } cases[] = {
      {{"--help"}, 0, usage},
      {{"-h"}, 0, usage},
      {{"--hlep"}, 2, "UPGRADE: unknown argument --hlep\n" + usage},
      {{"C"}, 2, "UPGRADE: unknown argument C\n" + usage},
      {{"--help", "now"}, 2, "UPGRADE: unknown argument --help\n" + usage},
      {{""}, 2, "UPGRADE: unknown argument \n" + usage},
  };
  for (const auto& c : cases) {
    screen.str("");
    EXPECT_EQ(Run(c.args), c.code) << c.args[0];
    EXPECT_EQ(screen.str(), c.shown) << c.args[0];
  }
  EXPECT_EQ(Read(path), text);
  EXPECT_FALSE(Exists(start / "UPGRADE.LOG"));
  EXPECT_EQ(environment.currentDirectory, start.string());
}

// A link or anything else that is not a regular file at UPGRADE.LOG is refused:
// the log is never written through it.
TEST_F(UpgradeRunTest, LogIsNeverWrittenThroughALink) {
  const std::string text = OldHeader("") + "19930605;1412;G4ABC;59;1;59;1;;IO91WM;100;0;;;;\r\n";
  const fs::path path = Put("MV_C_144/MV930605/MV930605.DAT", text);
  disk.AddFile((root / "victim").string(), "someone else's file");
  for (const fs::path& target : {root / "victim", root / "missing"}) {
    disk.Remove((start / "UPGRADE.LOG").string());
    disk.AddSymlink((start / "UPGRADE.LOG").string(), target.string());
    screen.str("");
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(screen.str(), "Runtime error: cannot create " + (start / "UPGRADE.LOG").string() +
                                ": not a regular file\n");
    EXPECT_TRUE(IsLink(start / "UPGRADE.LOG"));
  }
  EXPECT_EQ(Read(root / "victim"), "someone else's file");
  EXPECT_FALSE(Exists(root / "missing"));
  EXPECT_EQ(Read(path), text);
}

// Only regular files are data files: a link or a directory under a data file's
// name is passed over without a word, and what it leads to stays as it was.
TEST_F(UpgradeRunTest, OnlyRegularFilesAreConverted) {
  const std::string text = OldHeader("") + "19930605;1412;G4ABC;59;1;59;1;;IO91WM;100;0;;;;\r\n";
  disk.AddFile((root / "elsewhere.DAT").string(), text);
  disk.AddSymlink((home / "MV_C_144/MV930605/MV930605.DAT").string(),
                  (root / "elsewhere.DAT").string());
  disk.AddDirectory((home / "MV_C_144/MV930606/MV930606.DAT").string());
  // A FIFO under a data file's name (on the real disk the program script tries one).
  disk.AddOther((home / "MV_C_144/MV930607/MV930607.DAT").string());
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(Read(root / "elsewhere.DAT"), text);
  EXPECT_TRUE(IsLink(home / "MV_C_144/MV930605/MV930605.DAT"));
  EXPECT_EQ(Log().find("MV93060"), std::string::npos) << Log();
  EXPECT_EQ(disk.dataWrites, 0);
}

}  // namespace
}  // namespace upgrade
