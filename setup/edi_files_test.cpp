/*
 * Tests WriteExport and the "EDI files" screen against reference files of the export library. The
 * fixture puts one band C log and a STATION.INI in the test home directory. Each test exports,
 * then compares the returned lines and the written bytes. Golden rewrites the program version in
 * the reference files to this build's version, so the comparisons do not depend on the version.
 */
#include "setup/edi_files.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/export/export_fixture.h"
#include "core/export/program_version.h"
#include "setup/setup_fixture.h"

namespace setup {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// C is the start band and "CE" the set-up bands. dataFile keeps the full path that WriteFile
// returns.
struct EdiFilesTest : testing::SetupFixture {
  EdiFilesTest() {
    run.dxcc = core::testing::ExportDxcc();
    run.setup.StartBand = 'C';
    run.setup.SetupBands = "CE";
    dataFile =
        WriteFile("MV_C_144/MV050704/MV050704.DAT", core::testing::ExportTestData("MV050704.DAT"));
    // The station data of the golden files.
    WriteFile("STATION.INI",
              "TName=IARU R1 VHF Contest\r\nPSect=MULTI\r\nPClub=EDR\r\nRName=Ole Hansen\r\n"
              "RCall=OZ1ABC\r\nRAdr1=Strandvej 1\r\nRPoCo=2900\r\nRCity=Hellerup\r\n"
              "RCoun=Denmark\r\nMOpe1=OZ1ABC\r\nMOpe2=OZ2XY\r\nSPowe=750\r\nSAnte=4x 17el\r\n");
  }

  /// A golden file of the export library, naming this build's version.
  static std::string Golden(const std::string& name) {
    std::string golden = core::testing::ExportTestData(name);
    // Each of the two version forms is replaced once, at its first occurrence; a form that is not
    // found is skipped.
    for (const std::string old : {"Mirvak 9.9", "<PROGRAMVERSION:3>9.9"}) {
      const size_t at = golden.find(old);
      if (at == std::string::npos) continue;
      const std::string version(core::ProgramVersion());
      golden.replace(at, old.size(),
                     old.starts_with('<')
                         ? "<PROGRAMVERSION:" + std::to_string(version.size()) + ">" + version
                         : "Mirvak " + version);
    }
    return golden;
  }

  std::string dataFile;
  // The contest directory beside the log, where the single-band exports are expected.
  const fs::path contest = home / "MV_C_144/MV050704";
};

// Each format's file lands beside the log, and only EDI adds a check line. The data file must stay
// byte-for-byte unchanged after all three exports.
TEST_F(EdiFilesTest, EachFormatIsWrittenBesideTheLog) {
  const std::tuple<ExportFormat, std::string, std::vector<std::string>> cases[] = {
      {ExportFormat::kEdi, "OZ1ABC_P_C.EDI", {"The log check passed."}},
      {ExportFormat::kAdif, "OZ1ABC_P_C.ADI", {}},
      {ExportFormat::kCabrillo, "OZ1ABC_P_C.LOG", {}},
  };
  for (const auto& [format, name, more] : cases) {
    std::vector<std::string> expected = {"Written: MV_C_144/MV050704/" + name};
    expected.insert(expected.end(), more.begin(), more.end());
    EXPECT_EQ(WriteExport(logger::SetupRunViewOf(run), dataFile, format), expected) << name;
    EXPECT_EQ(ReadFile(contest / name), Golden(name)) << name;
  }
  EXPECT_EQ(ReadFile(dataFile), core::testing::ExportTestData("MV050704.DAT"));
}

TEST_F(EdiFilesTest, FaultsOfTheLogCheckAreListed) {
  std::string log = core::testing::ExportTestData("MV050704.DAT");
  // Swapping one callsign for a malformed one yields exactly one fault, reported with its line
  // number in the EDI text.
  log.replace(log.find("G3ABC/P"), 7, "G3/ABC/P/X");
  WriteFile("MV_C_144/MV050704/MV050704.DAT", log);
  EXPECT_EQ(WriteExport(logger::SetupRunViewOf(run), dataFile, ExportFormat::kEdi),
            (std::vector<std::string>{
                "Written: MV_C_144/MV050704/OZ1ABC_P_C.EDI",
                "The log check found 1 fault:", "Line 48: callsign G3/ABC/P/X is not valid"}));
}

// A copy of the log, relabelled as band E, is placed in the E directory, and the date's ADIF then
// covers both logs. The file must start with exactly the bytes of band C's single-band ADIF, and
// the E log adds a 70cm record.
TEST_F(EdiFilesTest, AdifOfTheDateTakesEveryBandsLog) {
  std::string log = core::testing::ExportTestData("MV050704.DAT");
  log.replace(log.find("Band=C"), 6, "Band=E");
  WriteFile("MV_E_432/MV050704/MV050704.DAT", log);
  const fs::path path = home / "OZ1ABC_P_050704.ADI";
  EXPECT_EQ(WriteExport(logger::SetupRunViewOf(run), dataFile, ExportFormat::kAdifOfDate),
            (std::vector<std::string>{"Written: OZ1ABC_P_050704.ADI", "2 band logs"}));
  const std::string adif = ReadFile(path);
  EXPECT_EQ(adif.substr(0, Golden("OZ1ABC_P_C.ADI").size()), Golden("OZ1ABC_P_C.ADI"));
  EXPECT_NE(adif.find("<BAND:4>70cm"), std::string::npos);
}

// The queued keys are: Enter takes the offered contest, "1" picks EDI, and Esc closes the outcome
// window. In the second run, the lone Esc cancels the file selection, so the removed EDI file is
// not written again.
TEST_F(EdiFilesTest, ScreenWritesTheChosenFormatAndShowsTheCheck) {
  keyboard.Enter();    // the contest of 050704 on 144 MHz
  keyboard.Type("1");  // EDI
  keyboard.Esc();      // leaves the outcome
  setup.EdiFiles();
  EXPECT_EQ(ReadFile(contest / "OZ1ABC_P_C.EDI"), Golden("OZ1ABC_P_C.EDI"));
  EXPECT_NE(ShownText().find("Written: MV_C_144/MV050704/OZ1ABC_P_C.EDI"), std::string::npos);
  EXPECT_NE(ShownText().find("The log check passed."), std::string::npos);
  EXPECT_NE(ShownText().find("Press ESC to return"), std::string::npos);
  EXPECT_EQ(keyboard.Pending(), 0u);

  keyboard.Esc();  // no contest chosen: nothing written
  fs::remove(contest / "OZ1ABC_P_C.EDI");
  setup.EdiFiles();
  EXPECT_FALSE(fs::exists(contest / "OZ1ABC_P_C.EDI"));
}

}  // namespace
}  // namespace setup
