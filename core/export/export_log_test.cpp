/*
 * Checks LoadLogForExport against the fixture's 144 MHz data file, and against variants made by
 * editing its text before putting it on the in-memory disk. It also checks the load messages of
 * ExportLoadError, the names from ExportFileName and the dates from QsoDateSpan. Loaded() expects
 * kOk, so any load failure shows up as a failed expectation there.
 */
#include "core/export/export_log.h"

#include "core/export/export_fixture.h"

namespace core {
namespace {

using testing::ExportFixture;
using testing::kExportHome;

// The file holds one removed QSO, so 8 remain. QSO 3 keeps serial 4 because it went out with that
// serial. Slot 5 gets status 'D' from the re-check. The square, DXCC and score figures are those
// of this fixture.
TEST_F(ExportFixture, LoadDropsTheRemovedQsoAndRechecks) {
  const ExportLog& source = Loaded();
  ASSERT_EQ(source.log.QsoCount, 8);
  EXPECT_EQ(source.log.Band, 'C');
  EXPECT_EQ(source.log.Qso(3).Callsign, "DL5QQ");
  EXPECT_EQ(SentSerial(source.log, 3), 4);  // the serial it went out with
  EXPECT_EQ(source.log.Qso(5).Status(), 'D');
  EXPECT_EQ(source.log.SquareCount, 4);
  EXPECT_EQ(source.log.DxccCount, 3);
  EXPECT_DOUBLE_EQ(source.log.TotalScore, 13508);
}

TEST_F(ExportFixture, SerialsWithoutTheSentFieldCountAsTheDataFileNumbersThem) {
  std::string file = testing::ExportTestData("MV050704.DAT");
  // Each pattern is ";serial;report". Erasing the one character after the first ";" empties the
  // serial field, so ";1;579" becomes ";;579".
  for (const char* serial :
       {";1;579", ";2;57;", ";3;599", ";4;59;", ";5;59;", ";6;599", ";7;;", ";8;;", ";9;599"}) {
    const size_t at = file.find(serial);
    ASSERT_NE(at, std::string::npos) << serial;
    file.erase(at + 1, 1);
  }
  disk.AddFile(testing::kExportDataFile, file);
  const ExportLog& source = Loaded();
  // Without sent serials, the 8 kept QSOs count 1..8, and the removed QSO takes no number.
  for (int slot = 1; slot <= 8; ++slot) EXPECT_EQ(SentSerial(source.log, slot), slot);
}

TEST_F(ExportFixture, BandComesFromThePathWhenTheFileNamesNone) {
  std::string file = testing::ExportTestData("MV050704.DAT");
  // Erases the whole 8-byte line "Band=C" with its CR LF, so the band must come from the path.
  file.erase(file.find("Band=C\r\n"), 8);
  disk.AddFile(testing::kExportDataFile, file);
  EXPECT_EQ(Loaded().log.Band, 'C');
  // The same file under a path with no band directory has nothing to give a band.
  disk.AddFile("/tmp/x/MV050704.DAT", file);
  EXPECT_EQ(LoadLogForExport(disk, kExportHome, "/tmp/x/MV050704.DAT", dxcc, *exportLog),
            ExportLoad::kNoBand);
}

TEST_F(ExportFixture, LoadFailuresAreNamed) {
  disk.AddFile("/home/mv/notes.txt", "Mirvak Data\r\n");
  disk.AddDirectory("/home/mv/MV_C_144/MV050705");
  // A directory reads as unreadable. A text whose first line is "Mirvak Data" without brackets is
  // not a data file.
  const std::tuple<std::string, ExportLoad, std::string> cases[] = {
      {"/home/mv/none.DAT", ExportLoad::kUnreadable, "cannot read /home/mv/none.DAT"},
      {"/home/mv/MV_C_144/MV050705", ExportLoad::kUnreadable,
       "cannot read /home/mv/MV_C_144/MV050705"},
      {"/home/mv/notes.txt", ExportLoad::kNotDataFile,
       "/home/mv/notes.txt is not a Mirvak data file"},
  };
  for (const auto& [path, outcome, message] : cases) {
    EXPECT_EQ(LoadLogForExport(disk, kExportHome, path, dxcc, *exportLog), outcome) << path;
    EXPECT_EQ(ExportLoadError(outcome, path), message);
  }
  // Checked directly, since no case above ends in kNoBand.
  EXPECT_EQ(ExportLoadError(ExportLoad::kNoBand, "/x/MV.DAT"), "/x/MV.DAT names no band");
}

TEST(ExportFileName, IsTheCallAndBandBesideTheDataFile) {
  const std::tuple<std::string_view, std::string_view, char, std::string_view, std::string>
      cases[] = {
          {"/h/MV_C_144/MV050704/MV050704.DAT", "OZ1ABC", 'C', "EDI",
           "/h/MV_C_144/MV050704/OZ1ABC_C.EDI"},
          {"/h/MV_G_1/MV050704/MV050704.DAT", "DL/OZ1ABC/P", 'G', "ADI",
           "/h/MV_G_1/MV050704/DL_OZ1ABC_P_G.ADI"},
          {"MV050704.DAT", "../X", 'A', "LOG", "___X_A.LOG"},
      };
  // The last case covers a path without a directory and the mapping of "." and "/" in the call.
  for (const auto& [dataFile, call, band, extension, expected] : cases) {
    EXPECT_EQ(ExportFileName(dataFile, call, band, extension), expected) << call;
  }
}

TEST(QsoDateSpan, IsTheSmallestAndGreatestDate) {
  BandLog log;
  EXPECT_EQ(QsoDateSpan(log).first, 0);
  // The dates are stored out of order, so the smallest is not QSO 1.
  for (const int32_t date : {20050705, 20050704, 20050706}) log.Qso(++log.QsoCount).Date = date;
  // Removing slot 3 takes out the greatest date, so last falls back to 20050705.
  log.Qso(3).SetCallsign(kRemovedCall);
  EXPECT_EQ(QsoDateSpan(log).first, 20050704);
  EXPECT_EQ(QsoDateSpan(log).last, 20050705);
}

}  // namespace
}  // namespace core
