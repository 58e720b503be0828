#include "platform/mapped_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace platform {
namespace {

namespace fs = std::filesystem;

class MappedFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("mirvak_mapped_" + std::to_string(::getpid()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string Write(const std::string& name, const std::string& bytes) {
    std::string path = (dir / name).string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  fs::path dir;
};

TEST_F(MappedFileTest, MapsAndCopiesGiveTheSameBytes) {
  std::string bytes("AB\0CD\xff", 6);
  std::string path = Write("a.bin", bytes);
  MappedFile mapped;
  ASSERT_TRUE(mapped.Open(path));
  EXPECT_TRUE(mapped.IsMapped());
  EXPECT_EQ(mapped.Bytes(), bytes);
  MappedFile copied;
  ASSERT_TRUE(copied.OpenCopy(path));
  EXPECT_FALSE(copied.IsMapped());
  EXPECT_EQ(copied.Size(), 6u);
  EXPECT_EQ(copied.Bytes(), bytes);
}

TEST_F(MappedFileTest, MissingFileAndDirectoryAreNotOpened) {
  MappedFile f;
  EXPECT_FALSE(f.Open((dir / "none").string()));
  EXPECT_FALSE(f.IsOpen());
  EXPECT_FALSE(f.Open(dir.string()));
  EXPECT_FALSE(f.IsOpen());
}

// A FIFO under the database's name has no writer: opening it must neither hang nor succeed.
TEST_F(MappedFileTest, FifoIsRefusedWithoutWaiting) {
  const std::string path = (dir / "CALLS.NXB").string();
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  MappedFile f;
  EXPECT_FALSE(f.Open(path));
  EXPECT_FALSE(f.OpenCopy(path));
  EXPECT_FALSE(f.IsOpen());
}

TEST_F(MappedFileTest, EmptyFileIsOpenWithNoBytes) {
  MappedFile f;
  ASSERT_TRUE(f.Open(Write("empty", "")));
  EXPECT_TRUE(f.IsOpen());
  EXPECT_EQ(f.Size(), 0u);
}

// Files of /proc report size 0 and cannot be mapped: the contents are read all the same.
TEST_F(MappedFileTest, UnmappableFileIsReadIntoMemory) {
  MappedFile f;
  if (!f.Open("/proc/self/status")) GTEST_SKIP() << "no /proc here";
  EXPECT_FALSE(f.IsMapped());
  EXPECT_NE(f.Bytes().find("Name:"), std::string_view::npos);
}

// The open file keeps its bytes when the path is replaced by a rename, as the safe writers do.
TEST_F(MappedFileTest, KeepsOldBytesWhenFileIsReplaced) {
  std::string path = Write("db", "old contents");
  MappedFile f;
  ASSERT_TRUE(f.Open(path));
  std::string other = Write("db.new", "new");
  fs::rename(other, path);
  EXPECT_EQ(f.Bytes(), "old contents");
}

TEST_F(MappedFileTest, MoveHandsOverTheBytes) {
  MappedFile a;
  ASSERT_TRUE(a.OpenCopy(Write("s", "short")));
  MappedFile b(std::move(a));
  EXPECT_EQ(b.Bytes(), "short");
  MappedFile c;
  ASSERT_TRUE(c.Open(Write("m", "mapped")));
  b = std::move(c);
  EXPECT_EQ(b.Bytes(), "mapped");
  b.Close();
  EXPECT_FALSE(b.IsOpen());
  EXPECT_EQ(b.Size(), 0u);
}

}  // namespace
}  // namespace platform
