#include "screen/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/fake/fake_environment.h"

namespace screen {
namespace {
namespace fs = std::filesystem;

struct FilesTest : ::testing::Test {
  FilesTest() {
    dir = fs::path(::testing::TempDir()) /
          ("screen_files_" +
           std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~FilesTest() override { fs::remove_all(dir); }

  std::string Make(const std::string& name, const std::string& bytes) {
    std::string path = (dir / name).string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  fs::path dir;
};

TEST_F(FilesTest, FileExistsAndSizeOnlyForReadableFiles) {
  const std::string file = Make("A.DAT", "12345");
  fs::permissions(file, fs::perms::owner_read);  // read-only files count
  EXPECT_TRUE(FileExists(file));
  EXPECT_EQ(FileSizeOf(file), 5);
  EXPECT_FALSE(FileExists(""));
  EXPECT_FALSE(FileExists(dir.string()));
  EXPECT_FALSE(FileExists(dir.string() + "/"));
  EXPECT_FALSE(FileExists((dir / "MISSING").string()));
  EXPECT_EQ(FileSizeOf((dir / "MISSING").string()), -1);
  EXPECT_EQ(FileSizeOf(dir.string()), -1);
}

TEST_F(FilesTest, DirectoryExists) {
  EXPECT_TRUE(DirectoryExists(dir.string()));
  EXPECT_FALSE(DirectoryExists(""));
  EXPECT_FALSE(DirectoryExists(Make("F", "x")));
  EXPECT_FALSE(DirectoryExists((dir / "NONE").string()));
}

TEST_F(FilesTest, DriveWritableLeavesNothingBehindAndSparesAFileOfTheScratchName) {
  EXPECT_TRUE(DriveWritable(dir.string()));
  EXPECT_TRUE(fs::is_empty(dir));
  const std::string precious = Make("~2730PAS.TMP", "keep me");
  EXPECT_TRUE(DriveWritable(dir.string()));
  EXPECT_EQ(Read(precious), "keep me");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
  EXPECT_FALSE(DriveWritable((dir / "NONE").string()));
}

TEST_F(FilesTest, EraseFileRemovesOnlyFilesItCanOpen) {
  const std::string file = Make("E.TMP", "x");
  EXPECT_EQ(EraseFile(file), 0);
  EXPECT_FALSE(fs::exists(file));
  EXPECT_EQ(EraseFile(file), kFileNotFound);
  fs::create_directory(dir / "SUB");
  EXPECT_NE(EraseFile((dir / "SUB").string()), 0);
  EXPECT_TRUE(fs::exists(dir / "SUB"));
}

TEST_F(FilesTest, CopyFileCopiesEveryByteAndRefusesToCopyOntoItself) {
  std::string bytes;
  for (int i = 0; i < 3 * 4096 + 17; ++i) bytes += static_cast<char>(i * 7);
  const std::string source = Make("SRC.DAT", bytes);
  const std::string target = Make("DST.DAT", "old longer content that must go" + bytes);
  EXPECT_TRUE(CopyFile(source, target));
  EXPECT_EQ(Read(target), bytes);
  const std::string exact = Make("EXACT.DAT", std::string(4096, 'e'));
  EXPECT_TRUE(CopyFile(exact, (dir / "EXACT2.DAT").string()));
  EXPECT_EQ(Read((dir / "EXACT2.DAT").string()), std::string(4096, 'e'));

  EXPECT_FALSE(CopyFile(source, source));
  EXPECT_FALSE(CopyFile(source, (dir / "." / "SRC.DAT").string()));
  EXPECT_EQ(Read(source), bytes);
  EXPECT_FALSE(CopyFile((dir / "MISSING").string(), (dir / "X").string()));
  EXPECT_FALSE(fs::exists(dir / "X"));
  EXPECT_FALSE(CopyFile(source, (dir / "NODIR" / "X").string()));
}

TEST(ProgramDirectoryTest, VariableFirstThenTheProgramsOwnDirectory) {
  struct Case {
    std::map<std::string, std::string> variables;
    const char* executable;
    const char* want;
  } cases[] = {
      {{{"MIRVAK", "/home/op/log/"}}, "/opt/mirvak/mirvak", "/home/op/log/"},
      {{{"MIRVAK", ""}}, "/opt/mirvak/mirvak", "/opt/mirvak"},
      {{}, "/opt/mirvak/mirvak", "/opt/mirvak"},
      {{}, "/mirvak", ""},
      {{}, "", ""},
  };
  for (const Case& c : cases) {
    platform::fake::FakeEnvironment env;
    env.variables = c.variables;
    env.executablePath = c.executable;
    EXPECT_EQ(ProgramDirectory(env, "MIRVAK"), c.want) << c.executable;
  }
  platform::fake::FakeEnvironment env;
  env.variables["MIRVAKHO"] = "/cut";
  EXPECT_EQ(ProgramDirectory(env, "MIRVAKHOME"), "/cut");  // names are cut to 8
}

}  // namespace
}  // namespace screen
