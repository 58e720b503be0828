/*
 * Tests the post-contest Calls and WWLs step on a data file copied from the source tree into the
 * fixture's home directory. The fixture adds one DXCC entity and points the call database at
 * DATABASE/MIRVAK.NXB. Listing reopens that database and prints each record's call, both locators
 * and date. One test starts from a hand-made database and checks which stations are added, updated
 * or left alone. The other starts with no database, then puts a directory in the database's place
 * and checks that it is reported as unreadable and kept.
 */
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/model/calendar.h"
#include "core/nxb/nxb_database.h"
#include "setup/setup_fixture.h"

namespace setup {
namespace {

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

struct CallsAndWwlsTest : testing::SetupFixture {
  CallsAndWwlsTest() {
    // The pre-increment puts "DL" in the next slot and raises EntityCount to that slot.
    run.dxcc.EntityNames[++run.dxcc.EntityCount] = "DL";
    run.setup.CallDatabaseFile = "DATABASE/MIRVAK.NXB";
    dataFile =
        WriteFile("MV_C_144/MV050704/MV050704.DAT",
                  ReadFile(std::string(MIRVAK_SOURCE_DIR) + "/core/files/testdata/MV050704.DAT"));
  }
  std::string Listing() const {
    core::NxbDatabase db;
    EXPECT_TRUE(db.Open((home / "DATABASE/MIRVAK.NXB").string()));
    std::string out;
    core::NxbScan(db, [&out](int32_t, const core::NxbRecord& r) {
      out += r.Call + " " + r.Wwl1 + " " + r.Wwl2 + " " +
             std::to_string(core::PackedToDateNumber(r.Date)) + "\n";
      return true;
    });
    return out;
  }
  std::string dataFile;
};

TEST_F(CallsAndWwlsTest, AddsAndUpdatesTheLogsStationsAndSaysHowMany) {
  // A hand-made database: DL1ABC has moved since, DL5QQ is where it was.
  std::string bytes;
  // A date older than the log's: DL1ABC is updated to the log's date, while DL5QQ and PA0XX keep
  // the old one.
  const uint32_t old = core::DateNumberToPacked(20040501);
  core::AppendNxbRecord({"DL1ABC", "JO31AA", "", old, ' '}, bytes);
  core::AppendNxbRecord({"DL5QQ", "JO31AC", "", old, ' '}, bytes);
  core::AppendNxbRecord({"PA0XX", "JO21AA", "JO22", old, ' '}, bytes);
  WriteFile("DATABASE/MIRVAK.NXB", bytes);

  std::unique_ptr<PostContestLog> chosen =
      LoadPostContestLog(logger::SetupRunViewOf(run), 'C', dataFile);
  ASSERT_NE(chosen, nullptr);
  // A key queued for the message box that CallsAndWwlsOf shows at the end.
  keyboard.Type(" ");
  setup.CallsAndWwlsOf(*chosen);
  EXPECT_NE(ShownText().find("Calls added:   1"), std::string::npos);
  EXPECT_NE(ShownText().find("Calls updated: 1"), std::string::npos);
  // The portable call is a station of its own; the rover without a locator is not added.
  EXPECT_EQ(Listing(),
            "DL1ABC JO31AB JO31AA 20050704\n"
            "DL5QQ JO31AC  20040501\n"
            "G4XYZ/P IO91AB  20050704\n"
            "PA0XX JO21AA JO22 20040501\n");
  // The database is written in one whole write, even though one call is added and another updated.
  EXPECT_EQ(disk.wholeWrites, 1);
}

TEST_F(CallsAndWwlsTest, AMissingDatabaseIsMadeAndAnUnreadableOneIsKept) {
  std::unique_ptr<PostContestLog> chosen =
      LoadPostContestLog(logger::SetupRunViewOf(run), 'C', dataFile);
  ASSERT_NE(chosen, nullptr);
  keyboard.Type(" ");
  setup.CallsAndWwlsOf(*chosen);
  EXPECT_EQ(Listing(),
            "DL1ABC JO31AB  20050704\n"
            "DL5QQ JO31AC  20050704\n"
            "G4XYZ/P IO91AB  20050704\n");
  EXPECT_NE(ShownText().find("Calls added:   3"), std::string::npos);

  // A directory where the database should be: nothing is written over it.
  std::filesystem::remove(home / "DATABASE/MIRVAK.NXB");
  // A directory at the path is not kMissing, so CallsAndWwlsOf tries Open, fails and shows the
  // warning without writing anything.
  std::filesystem::create_directories(home / "DATABASE/MIRVAK.NXB");
  keyboard.Type(" ");
  setup.CallsAndWwlsOf(*chosen);
  EXPECT_NE(ShownText().find("Call database not readable"), std::string::npos);
  EXPECT_TRUE(std::filesystem::is_directory(home / "DATABASE/MIRVAK.NXB"));
}

}  // namespace
}  // namespace setup
