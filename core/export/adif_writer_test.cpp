/*
 * Checks the ADIF output against a golden file for the test log. It also checks that a two-band
 * export holds the first band's file followed by the second band's records, and that each mode
 * maps to its ADIF name.
 */
#include "core/export/adif_writer.h"

#include "core/export/export_fixture.h"

namespace core {
namespace {

using testing::ExportFixture;

TEST_F(ExportFixture, AdifFileOfTheTestLogIsTheGolden) {
  const ExportInput input = Input();
  EXPECT_EQ(AdifText({&input, 1}), testing::ExportTestData("OZ1ABC_P_C.ADI"));
}

TEST_F(ExportFixture, AdifOfAContestDateHoldsTheBandsOneAfterTheOther) {
  const ExportInput twoMetres = Input();
  ExportLog seventy;
  std::string file = testing::ExportTestData("MV050704.DAT");
  // The same data file is relabelled as band E, so its QSOs load a second time as the 70 cm log.
  file.replace(file.find("Band=C"), 6, "Band=E");
  disk.AddFile("/home/mv/MV_E_432/MV050704/MV050704.DAT", file);
  ASSERT_EQ(LoadLogForExport(disk, testing::kExportHome, "/home/mv/MV_E_432/MV050704/MV050704.DAT",
                             dxcc, seventy),
            ExportLoad::kOk);
  // The second input's version, "9.9", never reaches the header, because AdifText takes it from
  // the first input only.
  const ExportInput inputs[] = {twoMetres, {seventy, station, "9.9"}};

  const std::string adif = AdifText(inputs);
  const std::string one = AdifText({&twoMetres, 1});
  // The 2 m records, then the same QSOs on 70 cm.
  ASSERT_TRUE(adif.starts_with(one));
  // The 7 skips "<EOH>\r\n", leaving only the records of the one-band file.
  std::string rest = one.substr(one.find("<EOH>\r\n") + 7);
  for (size_t at = rest.find("<BAND:2>2m"); at != std::string::npos; at = rest.find("<BAND:2>2m")) {
    // The 10 characters of "<BAND:2>2m" become "<BAND:4>70cm". Everything else about the records
    // must match the 2 m ones.
    rest.replace(at, 10, "<BAND:4>70cm");
  }
  EXPECT_EQ(adif.substr(one.size()), rest);
}

TEST(AdifMode, IsTheTransmitMode) {
  // The combined modes take the name of the mode written first: SSB/CW gives "SSB" and CW/SSB
  // gives "CW".
  const std::pair<int, std::string_view> cases[] = {
      {kModeNone, ""},    {kModeSsb, "SSB"},  {kModeCw, "CW"}, {kModeSsbCw, "SSB"},
      {kModeCwSsb, "CW"}, {kModeAm, "AM"},    {kModeFm, "FM"}, {kModeRtty, "RTTY"},
      {kModeAtv, "ATV"},  {kModeSstv, "SSTV"}};
  for (const auto& [mode, name] : cases) EXPECT_EQ(AdifMode(mode), name) << mode;
}

}  // namespace
}  // namespace core
