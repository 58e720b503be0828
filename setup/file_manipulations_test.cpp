/*
 * Tests the contest listing, the backup copy and the move to TRASH against a home directory the
 * fixture builds. It holds a 144 MHz contest with a data file and a band file, a 432 MHz contest
 * with an empty QSO section, and a 144 MHz directory without a data file, which the listing must
 * leave out.
 */
#include "setup/file_manipulations.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "setup/setup_fixture.h"

namespace setup {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string.
std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

struct FileManipulationsTest : testing::SetupFixture {
  FileManipulationsTest() {
    data = ReadFile(std::string(MIRVAK_SOURCE_DIR) + "/core/files/testdata/MV050704.DAT");
    WriteFile("MV_C_144/MV050704/MV050704.DAT", data);
    WriteFile("MV_C_144/MV050704/MIRVAK_C.BND", "Bell=0\r\n");
    WriteFile("MV_E_432/MV990102/MV990102.DAT", "[Mirvak Data]\r\n[QSORecords]\r\n");
    fs::create_directories(home / "MV_C_144/MV010101");  // no data file
  }
  // The 144 MHz contest as the menu would build it; its 4 QSOs match the listing of the test data
  // file.
  ContestEntry C() const {
    const std::string dir = (home / "MV_C_144/MV050704").string();
    return {'C', "050704", dir, dir + "/MV050704.DAT", 4};
  }
  std::string data;
};

TEST_F(FileManipulationsTest, ListsTheContestsByBandAndDateWithTheirQsos) {
  // The directory without a data file is missing from the list, and the empty QSO section counts
  // 0.
  EXPECT_EQ(ContestListLines(ListContests(logger::SetupRunViewOf(run))),
            (std::vector<std::string>{"Band      Date         QSOs", "144 MHz   2005-07-04      4",
                                      "432 MHz   1999-01-02      0"}));
}

TEST_F(FileManipulationsTest, CopiesToTheBackupAndNeverReplacesAnotherFile) {
  const std::string backup = (home / "BACKUP").string();
  EXPECT_EQ(CopyContest(disk, C(), home.string(), backup), "");
  EXPECT_EQ(ReadFile(home / "BACKUP/MV_C_144/MV050704/MV050704.DAT"), data);
  EXPECT_EQ(ReadFile(home / "BACKUP/MV_C_144/MV050704/MIRVAK_C.BND"), "Bell=0\r\n");
  // Identical files already in the backup are skipped, so a second copy still returns "".
  EXPECT_EQ(CopyContest(disk, C(), home.string(), backup), "");  // the same again: fine

  std::ofstream(home / "BACKUP/MV_C_144/MV050704/MV050704.DAT", std::ios::binary) << "other";
  // The altered backup file stops the copy and keeps its own content.
  EXPECT_EQ(CopyContest(disk, C(), home.string(), backup), "MV050704.DAT differs in backup");
  EXPECT_EQ(ReadFile(home / "BACKUP/MV_C_144/MV050704/MV050704.DAT"), "other");
}

TEST_F(FileManipulationsTest, DeleteAsksTwiceAndMovesTheFilesToTrash) {
  // 'Y' to the first question and 'N' to the second, so nothing may move.
  keyboard.Type("YN");  // changed its mind at the second question
  setup.ManipulateContest(C(), true);
  EXPECT_EQ(ReadFile(home / "MV_C_144/MV050704/MV050704.DAT"), data);

  // The space closes the result box, which takes only " " as its key.
  keyboard.Type("YY ");
  setup.ManipulateContest(C(), true);
  EXPECT_FALSE(fs::exists(home / "MV_C_144/MV050704/MV050704.DAT"));
  EXPECT_EQ(ReadFile(home / "TRASH/MV_C_144/MV050704/MV050704.DAT"), data);
  EXPECT_EQ(ReadFile(home / "TRASH/MV_C_144/MV050704/MIRVAK_C.BND"), "Bell=0\r\n");
  EXPECT_NE(ShownText().find("Moved to TRASH"), std::string::npos);
  // No empty contest directory is left for the file selections to offer.
  EXPECT_FALSE(fs::exists(home / "MV_C_144/MV050704"));

  // A contest of the same name deleted later keeps the first one in TRASH.
  WriteFile("MV_C_144/MV050704/MV050704.DAT", "newer");
  // The second move finds the name taken in TRASH and adds ".1", leaving the first file as it was.
  EXPECT_EQ(MoveContestToTrash(disk, C(), home.string()), "");
  EXPECT_EQ(ReadFile(home / "TRASH/MV_C_144/MV050704/MV050704.DAT"), data);
  EXPECT_EQ(ReadFile(home / "TRASH/MV_C_144/MV050704/MV050704.DAT.1"), "newer");
}

}  // namespace
}  // namespace setup
