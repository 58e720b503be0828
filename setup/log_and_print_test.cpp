/*
 * Tests ListLog on a sample data file copied into the home tree. The written list must equal kList
 * byte for byte. The printer must get the same list with the wide print texts around its column
 * header, ending in a form feed. A port without a printer must bring up the warning.
 */
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/fake/fake_printer.h"
#include "setup/setup_fixture.h"

namespace setup {
namespace {

// Read in binary mode, so the CR LF line ends are compared as they are.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The expected list has a heading, the column header, one row per QSO and the totals, and each
// line ends in CR LF.
constexpr const char* kList =
    "OZ1ABC  JO55WM  144 MHz  Field Day 2005\r\n"
    "\r\n"
    "Date.... UTC. Callsign...... RST-S-No RST-R-No Modes.. PREFIX WWL.....* Points OWDQ OP.... "
    "REM\r\n"
    "20050704 1412 DL1ABC         599  001 579  045 CW/CW   DL1    JO31AB       512 210 OWD  "
    "OZ1ABC\r\n"
    "20050704 1415 G4XYZ/P        59   002 57   007 SSB/SSB G4     IO91AB       900 250 OWDQ "
    "OZ2XY\r\n"
    "20050704 1431 DL5QQ          599  004 59   012 SSB/CW  DL5    JO31AC  *      0 211      "
    "OZ1ABC\r\n"
    "20050704 1500 OZ9ZZ/R             005                                        0        X "
    "\r\n"
    "\r\n"
    "QSOs: 4  QSO points: 1412  Total score: 5648\r\n";

struct LogAndPrintTest : testing::SetupFixture {
  LogAndPrintTest() {
    // Each name becomes both an entity and a prefix that points back to it. Both counts are raised
    // before storing, so each new slot follows the last one used.
    for (const char* name : {"DL", "G", "OZ"}) {
      run.dxcc.EntityNames[++run.dxcc.EntityCount] = name;
      run.dxcc.Prefixes[++run.dxcc.PrefixCount] = name;
      run.dxcc.PrefixEntities[run.dxcc.PrefixCount] = static_cast<int16_t>(run.dxcc.EntityCount);
    }
    dataFile =
        WriteFile("MV_C_144/MV050704/MV050704.DAT",
                  ReadFile(std::string(MIRVAK_SOURCE_DIR) + "/core/files/testdata/MV050704.DAT"));
    // Loaded as band C from its place in the home tree, so the list is written beside it there.
    chosen = LoadPostContestLog(logger::SetupRunViewOf(run), 'C', dataFile);
  }
  std::string dataFile;
  std::unique_ptr<PostContestLog> chosen;
};

TEST_F(LogAndPrintTest, TheListGoesToAFileBesideTheLog) {
  ASSERT_NE(chosen, nullptr);
  // A space queued to close the message box that ListLog shows.
  keyboard.Type(" ");
  setup.ListLog(*chosen, false);
  EXPECT_NE(ShownText().find("MV050704.LST"), std::string::npos);
  EXPECT_EQ(ReadFile(home / "MV_C_144/MV050704/MV050704.LST"), kList);
}

TEST_F(LogAndPrintTest, ThePrinterGetsTheListWithItsWidePrintTexts) {
  ASSERT_NE(chosen, nullptr);
  platform::fake::FakePrinter printer;
  printer.printers[2].busyPolls = 3;
  run.printer = &printer;
  run.setup.PrinterPort = 2;
  run.setup.PrinterCodes = true;
  run.setup.WidePrintStart = "<W>";
  run.setup.WidePrintEnd = "</W>";
  setup.ListLog(*chosen, true);
  std::string want = kList;
  const size_t header = want.find("Date....");
  // The column header line is expected wrapped in the wide print texts, with the end text before
  // its CR LF.
  want.insert(want.find("\r\n", header), "</W>");
  want.insert(header, "<W>");
  EXPECT_EQ(printer.printers[2].written, want + "\f");
  EXPECT_EQ(printer.printers[2].isOpen, false);

  // A printer that is not there says so.
  run.setup.PrinterPort = 3;
  keyboard.Type(" ");
  setup.ListLog(*chosen, true);
  EXPECT_NE(ShownText().find("The printer did not take"), std::string::npos);
}

}  // namespace
}  // namespace setup
