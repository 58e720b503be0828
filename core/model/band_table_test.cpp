/*
 * Checks band names and directories, date stamps and contest file names. A fixture on an in-memory
 * disk checks that EnsureBandDirectories creates, repeats and fails as its header describes.
 */
#include "core/model/band_table.h"

#include <gtest/gtest.h>

#include "platform/fake/memory_disk.h"

namespace core {
namespace {

TEST(BandTableTest, NamesAndDirectories) {
  EXPECT_EQ(BandName('G'), "1,3 GHz");
  EXPECT_EQ(BandDirectory("/home/mv", 'G'), "/home/mv/MV_G_1");
  EXPECT_EQ(BandName('A'), "50 MHz");
  EXPECT_EQ(BandDirectory("/home/mv", 'P'), "/home/mv/MV_P_144");
  EXPECT_EQ(BandName('Q'), "");
  EXPECT_EQ(BandName(' '), "");
  EXPECT_EQ(BandName('c'), "");
  EXPECT_EQ(BandDirectory("/home/mv", ' '), "/home/mv");
  // Each entry must fit its widths and start with "/MV_" followed by its own letter and "_".
  for (const BandInfo& band : kBands) {
    EXPECT_LE(band.name.size(), 7u) << band.letter;
    EXPECT_LE(band.directory.size(), 9u) << band.letter;
    EXPECT_EQ(band.directory.substr(0, 6), std::string("/MV_") + band.letter + "_");
  }
}

TEST(BandTableTest, DateStamp) {
  EXPECT_EQ(ContestDateStamp(20050704), "050704");
  EXPECT_EQ(ContestDateStamp(19991231), "991231");
  // 20000101 leaves 101, so this case proves the zero padding.
  EXPECT_EQ(ContestDateStamp(20000101), "000101");
  EXPECT_EQ(ContestDateStamp(0), "000000");
}

TEST(BandTableTest, ContestFileName) {
  EXPECT_EQ(ContestFileName("/h", 'C', 20000101, "DAT"), "/h/MV_C_144/MV000101/MV000101.DAT");
  EXPECT_EQ(ContestFileName("/h", 'C', 20050704, ""), "/h/MV_C_144/MV050704/MV050704");
  // "BAKUP" is cut to its first three characters.
  EXPECT_EQ(ContestFileName("/h", 'E', 20050704, "BAKUP"), "/h/MV_E_432/MV050704/MV050704.BAK");
}

class BandDirectoriesTest : public ::testing::Test {
 protected:
  // The home directory must exist; otherwise every EnsureBandDirectories call returns false.
  void SetUp() override { disk.AddDirectory(home); }
  bool IsDirectory(const std::string& path) {
    return disk.KindOf(path) == platform::EntryKind::kDirectory;
  }
  platform::fake::MemoryDisk disk;
  std::string home = "/home/op";
};

TEST_F(BandDirectoriesTest, DateZeroMakesOnlyTheBandDirectory) {
  EXPECT_TRUE(EnsureBandDirectories(disk, home, 'C', 0));
  EXPECT_TRUE(IsDirectory(home + "/MV_C_144"));
  // With date 0, no contest directory is made inside the band directory.
  EXPECT_TRUE(disk.List(home + "/MV_C_144").empty());
}

TEST_F(BandDirectoriesTest, MakesBandAndContestDirectoriesOnceAndAgain) {
  EXPECT_TRUE(EnsureBandDirectories(disk, home, 'G', 20050704));
  EXPECT_TRUE(IsDirectory(home + "/MV_G_1/MV050704"));
  // A second call finds the directories already there and still returns true.
  EXPECT_TRUE(EnsureBandDirectories(disk, home, 'G', 20050704));  // already there
}

TEST_F(BandDirectoriesTest, FailureIsReported) {
  // A file in place of the band directory makes creation fail. A missing home directory is refused
  // and is not created.
  disk.AddFile(home + "/MV_A_50", "a file, not a directory");
  EXPECT_FALSE(EnsureBandDirectories(disk, home, 'A', 20050704));
  EXPECT_FALSE(EnsureBandDirectories(disk, home + "/missing", 'B', 0));
  EXPECT_FALSE(IsDirectory(home + "/missing"));
}

}  // namespace
}  // namespace core
