/*
 * Tests QslServicesOf on the sample data file. Each bulk marking saves the data file. The labels
 * list every QSO that was marked to send. A reload shows that the marks were kept and that the
 * calls and locators are unchanged.
 */
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/model/qsl_marks.h"
#include "setup/setup_fixture.h"

namespace setup {
namespace {

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

struct QslCardServicesTest : testing::SetupFixture {};

TEST_F(QslCardServicesTest, MarksInBulkAreSavedWithTheLogAndLabelsWritten) {
  const std::string dataFile =
      WriteFile("MV_C_144/MV050704/MV050704.DAT",
                ReadFile(std::string(MIRVAK_SOURCE_DIR) + "/core/files/testdata/MV050704.DAT"));
  std::unique_ptr<PostContestLog> chosen =
      LoadPostContestLog(logger::SetupRunViewOf(run), 'C', dataFile);
  ASSERT_NE(chosen, nullptr);
  // Unmarked to send, the labels, then those to send as sent.
  keyboard.Type("13 2\x1b");
  // The queued keys run here: the space closes the labels notice before '2', and ESC leaves the
  // menu.
  setup.QslServicesOf(*chosen);

  // The duplicate is a contact too; the incomplete rover keeps its own mark X.
  EXPECT_EQ(ReadFile(home / "MV_C_144/MV050704/MV050704.QSL"),
            "To: DL1ABC\r\n"
            "Confirming our QSO with OZ1ABC JO55WM\r\n"
            "2005-07-04 1412 UTC  144 MHz  CW/CW\r\n"
            "RST 599  WWL JO31AB  QSO 1\r\n\r\n"
            "To: G4XYZ/P\r\n"
            "Confirming our QSO with OZ1ABC JO55WM\r\n"
            "2005-07-04 1415 UTC  144 MHz  SSB/SSB\r\n"
            "RST 59  WWL IO91AB  QSO 2\r\n\r\n"
            "To: DL5QQ\r\n"
            "Confirming our QSO with OZ1ABC JO55WM\r\n"
            "2005-07-04 1431 UTC  144 MHz  SSB/CW\r\n"
            "RST 599  WWL JO31AC  QSO 4\r\n\r\n");
  EXPECT_EQ(disk.wholeWrites, 3);  // two saves of the data file, the labels
  // Read again from disk, so the counted marks come from the saved file.
  std::unique_ptr<PostContestLog> again =
      LoadPostContestLog(logger::SetupRunViewOf(run), 'C', dataFile);
  ASSERT_NE(again, nullptr);
  ASSERT_EQ(again->log.QsoCount, 4);
  EXPECT_EQ(core::CountQslMarks(again->log, 4), (core::QslCounts{.sent = 3, .other = 1}));
  // The rewritten file keeps each QSO's call and locator in its own slot.
  for (int slot = 1; slot <= 4; ++slot) {
    EXPECT_EQ(again->log.Qso(slot).Callsign, chosen->log.Qso(slot).Callsign) << slot;
    EXPECT_EQ(again->log.Qso(slot).Wwl, chosen->log.Qso(slot).Wwl) << slot;
  }
}

}  // namespace
}  // namespace setup
