/*
 * Tests the table of required room and the guard against a fake disk whose freeBytes sets the free
 * space. A fake keyboard queues the ESC that closes the warning box before each failing check, so
 * the check returns, and the screen dump shows which lines the box wrote.
 */
#include "core/files/disk_space.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_disk.h"
#include "platform/fake/fake_keyboard.h"
#include "platform/fake/fake_speaker.h"

namespace core {
namespace {

struct DiskSpaceTest : ::testing::Test {
  platform::fake::FakeKeyboard keyboard;
  platform::fake::FakeSpeaker speaker;
  platform::fake::FakeClock clock;
  platform::fake::FakeDisk disk;
  screen::Screen s{keyboard, speaker, clock};
  // Starts true so that a passing check proves the guard clears it.
  bool cancelled = true;
  void SetUp() override { s.discardTypeAhead = false; }
};

TEST_F(DiskSpaceTest, RequiredSpacePerKind) {
  struct Case {
    DiskCheck kind;
    int qsos;
    int64_t bytes;
  } cases[] = {
      {DiskCheck::kStartup, 0, 7000},    {DiskCheck::kIniFile, 5, 2000},
      {DiskCheck::kDefFile, 5, 3000},    {DiskCheck::kSsiFile, 5, 30000},
      {DiskCheck::kDataFile, 100, 7000}, {DiskCheck::kFiles, 10, 8000},
      {DiskCheck::kEdiFile, 10, 3700},   {DiskCheck::kBandSettings, 1999, 100},
  };
  // Every case passes a file size of 0; the kind is printed when a case fails. For example, 100
  // data-file QSOs need 70 * 100 = 7000, and 10 EDI QSOs need 700 + 3000 = 3700.
  for (const Case& c : cases) {
    EXPECT_EQ(RequiredDiskSpace(c.kind, c.qsos, 0), c.bytes) << static_cast<int>(c.kind);
  }
  // A missing NXB file (size -1) cannot be met, whatever the QSO count.
  EXPECT_EQ(RequiredDiskSpace(DiskCheck::kNxbFile, 10, -1), -1);
  EXPECT_EQ(RequiredDiskSpace(DiskCheck::kNxbFile, 10, 380), 380 + 280);
}

TEST_F(DiskSpaceTest, AppendNeedsItsLineAndAMargin) {
  EXPECT_EQ(RequiredAppendSpace(70), 70 + 1024);
  // Exactly the line plus margin is enough: the bound is inclusive.
  disk.freeBytes = 70 + 1024;
  EXPECT_TRUE(CheckAppendSpace(s, disk, 70, cancelled));
  EXPECT_FALSE(cancelled);
  // One byte short of 1094 is refused.
  disk.freeBytes -= 1;
  keyboard.Esc();
  EXPECT_FALSE(CheckAppendSpace(s, disk, 70, cancelled));
  EXPECT_TRUE(cancelled);
  EXPECT_NE(s.Dump().find("Not enough free disk space"), std::string::npos);
  EXPECT_NE(s.Dump().find("to save .DAT file"), std::string::npos);
}

TEST_F(DiskSpaceTest, EnoughRoomClearsTheFlagAndShowsNothing) {
  disk.freeBytes = 7000;
  EXPECT_TRUE(CheckDiskSpace(s, disk, DiskCheck::kDataFile, 100, "", cancelled));
  EXPECT_FALSE(cancelled);
  EXPECT_EQ(s.Dump().find("Not enough"), std::string::npos);
}

TEST_F(DiskSpaceTest, TooLittleRoomWarnsUntilEscAndSetsTheFlag) {
  disk.freeBytes = 99;
  cancelled = false;
  // The keys typed before ESC do not close the box; Pending reaching 0 shows the box read them all
  // and went on to the ESC.
  keyboard.Type("x ");
  keyboard.Esc();  // only Esc closes the box
  EXPECT_FALSE(CheckDiskSpace(s, disk, DiskCheck::kBandSettings, 0, "", cancelled));
  EXPECT_TRUE(cancelled);
  EXPECT_EQ(keyboard.Pending(), 0u);
  std::string page = s.Dump();
  EXPECT_NE(page.find("Not enough free disk space"), std::string::npos);
  EXPECT_NE(page.find("to save .BND file"), std::string::npos);
}

TEST_F(DiskSpaceTest, UnreadableFreeSpaceCountsAsFull) {
  // A free space that cannot be told counts as too little, even for a fixed need of 7000.
  disk.freeBytes = -1;
  keyboard.Esc();
  EXPECT_FALSE(CheckDiskSpace(s, disk, DiskCheck::kStartup, 0, "", cancelled));
  EXPECT_NE(s.Dump().find("to save more than 100 QSOs!"), std::string::npos);
}

TEST_F(DiskSpaceTest, NxbCheckNeedsTheFileToExist) {
  keyboard.Esc();
  // The size of a path that does not exist is -1, so the check fails and the box says the file was
  // not found.
  EXPECT_FALSE(CheckDiskSpace(s, disk, DiskCheck::kNxbFile, 0, "/no/such/file.NXB", cancelled));
  EXPECT_NE(s.Dump().find("or file not found"), std::string::npos);

  auto path = std::filesystem::temp_directory_path() / "mirvak_disk_space.NXB";
  // The file is really written to the temp directory so that SizeOf has 380 bytes to report.
  std::ofstream(path) << std::string(380, 'x');
  // 380 + 28 * 10 = 660, exactly the need, so the check passes; one byte less fails.
  disk.freeBytes = 380 + 28 * 10;
  EXPECT_TRUE(CheckDiskSpace(s, disk, DiskCheck::kNxbFile, 10, path.string(), cancelled));
  disk.freeBytes -= 1;
  keyboard.Esc();
  EXPECT_FALSE(CheckDiskSpace(s, disk, DiskCheck::kNxbFile, 10, path.string(), cancelled));
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace core
