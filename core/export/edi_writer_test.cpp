/*
 * Tests the EDI writer: the whole file against a golden file, the ATV/SSTV code swap, the header
 * fallbacks, an empty log, and the replacement of characters outside ASCII.
 */
#include "core/export/edi_writer.h"

#include "core/export/export_fixture.h"

namespace core {
namespace {

using testing::ExportFixture;

// The test log holds every status, modes 8 and 9, an 8-character locator, a
// duplicate, an error QSO and a removed QSO.
TEST_F(ExportFixture, EdiFileOfTheTestLogIsTheGolden) {
  // Any byte of difference from the golden file fails, CR LF included.
  EXPECT_EQ(EdiText(Input()), testing::ExportTestData("OZ1ABC_P_C.EDI"));
}

TEST(EdiModeCode, ExchangesAtvAndSstv) {
  for (int mode = 0; mode <= 7; ++mode) EXPECT_EQ(EdiModeCode(mode), mode);
  EXPECT_EQ(EdiModeCode(kModeAtv), 9);
  EXPECT_EQ(EdiModeCode(kModeSstv), 8);
}

TEST_F(ExportFixture, HeaderFallsBackToTheCommentAndOwnExchange) {
  // With empty station data, TName comes from ContestName and PExch falls back to the own optional
  // exchange.
  station = {};
  ExportLog& source = Loaded();
  source.defaults.OwnOptionalExchange = "KO";
  const std::string edi = EdiText({source, station, "9.9"});
  EXPECT_NE(edi.find("\r\nTName=IARU Region 1 VHF 2005\r\n"), std::string::npos);
  EXPECT_NE(edi.find("\r\nPExch=KO\r\n"), std::string::npos);
}

TEST_F(ExportFixture, EmptyLogHasNoDatesNoOdxAndNoRecords) {
  ExportLog& source = Loaded();
  ClearBandLog(source.log);
  source.log.Band = 'C';
  const std::string edi = EdiText({source, station, "9.9"});
  for (const char* line :
       {"\r\nTDate=;\r\n", "\r\nCQSOs=0;1\r\n", "\r\nCQSOP=0\r\n", "\r\nCToSc=0\r\n",
        "\r\nCODXC=;;\r\n", "\r\n[Remarks]\r\n[QSORecords;0]\r\n[END;Mirvak 9.9]\r\n"}) {
    EXPECT_NE(edi.find(line), std::string::npos) << line;
  }
}

TEST_F(ExportFixture, TextsOutsideAsciiBecomeQuestionMarks) {
  // The bytes 0x94 and 0xFC are outside ASCII, and each one is expected as '?'.
  station.RName = "J\x94rgen M\xFCller";
  ExportLog& source = Loaded();
  EXPECT_NE(EdiText({source, station, "9.9"}).find("\r\nRName=J?rgen M?ller\r\n"),
            std::string::npos);
}

}  // namespace
}  // namespace core
