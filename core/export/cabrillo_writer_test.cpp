/*
 * Tests the Cabrillo writer three ways: the whole text against a golden .LOG file, the mode table
 * including the fallback to the reports, and the band column for several band letters.
 */
#include "core/export/cabrillo_writer.h"

#include "core/export/export_fixture.h"

namespace core {
namespace {

using testing::ExportFixture;

TEST_F(ExportFixture, CabrilloFileOfTheTestLogIsTheGolden) {
  // A byte-for-byte comparison, so any change to header order, padding, trimming or CR LF ends
  // fails here.
  EXPECT_EQ(CabrilloText(Input()), testing::ExportTestData("OZ1ABC_P_C.LOG"));
}

TEST(CabrilloMode, FollowsTheTransmitModeAndTheReportsWhenItIsUnknown) {
  struct Case {
    int mode;
    int rstSent;
    int rstReceived;
    std::string_view expected;
  };
  // The kModeNone rows exercise the fallback to the reports. The received report decides: 599
  // received gives CW whatever was sent, while 590 received or zero reports give PH.
  const Case cases[] = {
      {kModeSsb, 590, 590, "PH"},   {kModeCw, 599, 599, "CW"},   {kModeSsbCw, 599, 590, "PH"},
      {kModeCwSsb, 590, 599, "CW"}, {kModeAm, 590, 590, "PH"},   {kModeFm, 590, 590, "FM"},
      {kModeRtty, 599, 599, "RY"},  {kModeAtv, 590, 590, "DG"},  {kModeSstv, 590, 590, "DG"},
      {kModeNone, 599, 599, "CW"},  {kModeNone, 590, 599, "CW"}, {kModeNone, 599, 590, "PH"},
      {kModeNone, 0, 0, "PH"},
  };
  for (const Case& c : cases) {
    QsoRecord qso;
    qso.SetMode(c.mode);
    qso.RstSent = static_cast<int16_t>(c.rstSent);
    qso.RstReceived = static_cast<int16_t>(c.rstReceived);
    EXPECT_EQ(CabrilloMode(qso), c.expected) << c.mode << " " << c.rstSent << " " << c.rstReceived;
  }
}

TEST_F(ExportFixture, CabrilloBandsFollowTheBandLetter) {
  ExportLog& source = Loaded();
  // Each expected start shows the right-aligned 5-column band: "50" gets three blanks and "1.2G"
  // one. 'P' checks the last entry of the band table.
  const std::pair<char, std::string_view> cases[] = {{'A', "QSO:    50 CW"},
                                                     {'G', "QSO:  1.2G CW"},
                                                     {'N', "QSO:   75G CW"},
                                                     {'P', "QSO:  134G CW"}};
  for (const auto& [band, start] : cases) {
    source.log.Band = band;
    // Builds an ExportInput with an empty program version. Slot 1 is the log's first QSO.
    EXPECT_TRUE(CabrilloQsoLine({source, station, ""}, 1).starts_with(start)) << band;
  }
}

}  // namespace
}  // namespace core
