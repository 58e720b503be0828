/*
 * Runs one set of contract cases against both PosixDisk and fake::MemoryDisk, so the two are held
 * to the same behaviour. DiskUnderTest gives each disk a root and ways to plant files, links and
 * FIFOs without going through the disk itself. DiskContract takes a bool parameter: true builds a
 * RealDisk in a fresh temporary directory, false an InMemoryDisk rooted at /home/op.
 * PosixDiskTemporaries drives PosixDisk's temporary names through a name source the test controls,
 * so links can be planted at the names it will try.
 */
#include "platform/posix_disk.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/fake/memory_disk.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// One disk under test with a way to plant names in it, so that the same cases
// hold the real disk and the in-memory one to the same behaviour.
struct DiskUnderTest {
  // Virtual because each disk is owned and destroyed through a std::unique_ptr<DiskUnderTest>.
  virtual ~DiskUnderTest() = default;
  virtual Disk& disk() = 0;
  virtual std::string root() = 0;
  // mode holds permission bits only, such as 0600.
  virtual void PlantFile(const std::string& path, const std::string& bytes, int mode) = 0;
  virtual void PlantLink(const std::string& path, const std::string& target) = 0;
  virtual void PlantFifo(const std::string& path) = 0;
  virtual int Mode(const std::string& path) = 0;
  virtual bool IsLink(const std::string& path) = 0;
};

// The directory's name joins the process id and the running test's name, so tests and concurrent
// runs never share one; it is cleared first so leftovers from an earlier run cannot change
// results, and removed again on destruction.
struct RealDisk : DiskUnderTest {
  RealDisk() {
    dir = fs::temp_directory_path() /
          ("mirvak_disk_" + std::to_string(::getpid()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~RealDisk() override { fs::remove_all(dir); }
  Disk& disk() override { return posix; }
  std::string root() override { return dir.string(); }
  void PlantFile(const std::string& path, const std::string& bytes, int mode) override {
    // The temporary stream is flushed and closed at the end of this statement, before the
    // permissions are set.
    std::ofstream(path, std::ios::binary) << bytes;
    // fs::permissions sets the bits exactly, without the umask.
    fs::permissions(path, static_cast<fs::perms>(mode));
  }
  void PlantLink(const std::string& path, const std::string& target) override {
    fs::create_symlink(target, path);
  }
  // A failed ASSERT here returns only from PlantFifo; the calling test goes on.
  void PlantFifo(const std::string& path) override { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }
  int Mode(const std::string& path) override {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
  }
  bool IsLink(const std::string& path) override { return fs::is_symlink(path); }
  fs::path dir;
  PosixDisk posix;
};

struct InMemoryDisk : DiskUnderTest {
  InMemoryDisk() { memory.AddDirectory("/home/op"); }
  Disk& disk() override { return memory; }
  std::string root() override { return "/home/op"; }
  void PlantFile(const std::string& path, const std::string& bytes, int mode) override {
    memory.AddFile(path, bytes, mode);
  }
  void PlantLink(const std::string& path, const std::string& target) override {
    memory.AddSymlink(path, target);
  }
  void PlantFifo(const std::string& path) override { memory.AddOther(path); }
  int Mode(const std::string& path) override { return memory.ModeOf(path); }
  // A name that is kOther when not followed but some other kind when followed counts as a link.
  bool IsLink(const std::string& path) override {
    return memory.KindOf(path, true) == EntryKind::kOther &&
           memory.KindOf(path) != EntryKind::kOther;
  }
  fake::MemoryDisk memory;
};

class DiskContract : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    if (GetParam()) {
      under = std::make_unique<RealDisk>();
    } else {
      under = std::make_unique<InMemoryDisk>();
    }
    root = under->root();
  }
  Disk& disk() { return under->disk(); }
  std::unique_ptr<DiskUnderTest> under;
  std::string root;
};

TEST_P(DiskContract, WriteWholeReplacesAndKeepsTheMode) {
  const std::string path = root + "/MV261212.DAT";
  ASSERT_TRUE(disk().WriteWhole(path, "first\r\n").ok);
  EXPECT_EQ(disk().ReadWhole(path), "first\r\n");
  // Seven bytes: the five letters of "first" plus CR and LF.
  EXPECT_EQ(disk().SizeOf(path), 7);

  // The planted 0600 file replaces the first; the next WriteWhole must carry 0600 over rather than
  // fall back to 0644.
  under->PlantFile(path, "old", 0600);
  ASSERT_TRUE(disk().WriteWhole(path, "second").ok);
  EXPECT_EQ(disk().ReadWhole(path), "second");
  EXPECT_EQ(under->Mode(path), 0600);
  EXPECT_EQ(disk().ReadHead(path, 3), "sec");
  // Nothing but the file is left in the directory: no temporary behind.
  EXPECT_EQ(disk().List(root), (std::vector<DirEntry>{{"MV261212.DAT", EntryKind::kFile}}));
}

TEST_P(DiskContract, WritesRefuseALinkAtTheTarget) {
  const std::string outside = root + "/outside.txt";
  const std::string path = root + "/MV261212.DAT";
  under->PlantFile(outside, "precious", 0644);
  under->PlantLink(path, outside);

  // Neither write may reach outside.txt, and the link must still stand afterwards.
  const WriteResult whole = disk().WriteWhole(path, "log");
  EXPECT_FALSE(whole.ok);
  EXPECT_EQ(whole.error, "refusing to write through the symbolic link " + path);
  const WriteResult append = disk().Append(path, "line\r\n");
  EXPECT_FALSE(append.ok);
  EXPECT_EQ(append.error, "refusing to append through the symbolic link " + path);

  EXPECT_EQ(disk().ReadWhole(outside), "precious");
  EXPECT_TRUE(under->IsLink(path));
}

TEST_P(DiskContract, SameFileFollowsLinksAndSpellings) {
  const std::string file = root + "/A.TXT";
  under->PlantFile(file, "text", 0644);
  under->PlantFile(root + "/B.TXT", "text", 0644);
  under->PlantLink(root + "/LINK.TXT", file);
  EXPECT_TRUE(disk().SameFile(file, file));
  EXPECT_TRUE(disk().SameFile(root + "/./A.TXT", file));
  EXPECT_TRUE(disk().SameFile(root + "//A.TXT", file));
  EXPECT_TRUE(disk().SameFile(root + "/LINK.TXT", file));
  EXPECT_FALSE(disk().SameFile(root + "/B.TXT", file));
  EXPECT_FALSE(disk().SameFile(root + "/NONE.TXT", root + "/NONE.TXT"));
}

TEST_P(DiskContract, AppendEndsTheLastLineFirst) {
  struct Case {
    std::string before;
    std::string after;
  };
  // Append adds CR LF first only when the last byte is not LF: "Q1" gains it, "Q1\n" does not, and
  // "Q1\r" ends in CR, so it becomes "Q1\r\r\nQ2\r\n". An empty file gets nothing added.
  const Case cases[] = {
      {"", "Q2\r\n"},         {"Q1\r\n", "Q1\r\nQ2\r\n"}, {"Q1", "Q1\r\nQ2\r\n"},
      {"Q1\n", "Q1\nQ2\r\n"}, {"Q1\r", "Q1\r\r\nQ2\r\n"},
  };
  int n = 0;
  for (const Case& c : cases) {
    // Each case gets its own file, case1 to case5.
    const std::string path = root + "/case" + std::to_string(++n);
    under->PlantFile(path, c.before, 0644);
    ASSERT_TRUE(disk().Append(path, "Q2\r\n").ok) << c.before;
    EXPECT_EQ(disk().ReadWhole(path), c.after) << c.before;
  }
  // A missing file is created.
  ASSERT_TRUE(disk().Append(root + "/new", "Q1\r\n").ok);
  EXPECT_EQ(disk().ReadWhole(root + "/new"), "Q1\r\n");
}

TEST_P(DiskContract, AFifoIsNeitherReadNorWritten) {
  const std::string path = root + "/MV261212.DAT";
  under->PlantFifo(path);
  // KindOf follows the name by default, and a FIFO is neither file nor directory.
  EXPECT_EQ(disk().KindOf(path), EntryKind::kOther);
  EXPECT_EQ(disk().ReadWhole(path), std::nullopt);
  EXPECT_EQ(disk().ReadHead(path, 10), std::nullopt);
  EXPECT_EQ(disk().SizeOf(path), -1);
  const WriteResult append = disk().Append(path, "x");
  EXPECT_FALSE(append.ok);
  EXPECT_EQ(append.error, "refusing to append to " + path + ": not a regular file");
  const WriteResult whole = disk().WriteWhole(path, "x");
  EXPECT_FALSE(whole.ok);
  EXPECT_EQ(whole.error, "refusing to write over " + path + ": not a regular file");
}

TEST_P(DiskContract, DirectoriesListsRemovesAndRenames) {
  const std::string dir = root + "/MV_C_144/MV261212";
  // Fails because the directory does not exist yet.
  EXPECT_FALSE(disk().WriteWhole(dir + "/MV261212.DAT", "x").ok);
  ASSERT_TRUE(disk().MakeDirectories(dir));
  EXPECT_TRUE(disk().MakeDirectories(dir));  // already there
  EXPECT_EQ(disk().KindOf(dir), EntryKind::kDirectory);
  ASSERT_TRUE(disk().WriteWhole(dir + "/MV261212.DAT", "x").ok);
  ASSERT_TRUE(disk().WriteWhole(dir + "/A.TXT", "a").ok);
  under->PlantFifo(dir + "/MV261213.DAT");
  // List sorts by name, and the FIFO shows as kOther.
  EXPECT_EQ(disk().List(dir), (std::vector<DirEntry>{{"A.TXT", EntryKind::kFile},
                                                     {"MV261212.DAT", EntryKind::kFile},
                                                     {"MV261213.DAT", EntryKind::kOther}}));
  EXPECT_EQ(disk().List(root + "/nothing"), std::vector<DirEntry>{});

  // A file in the way of a directory to make.
  EXPECT_FALSE(disk().MakeDirectories(dir + "/A.TXT/sub"));

  // The real disk renames by hard link, which fails when the target exists, so MV261212.DAT keeps
  // its "x".
  EXPECT_FALSE(disk().Rename(dir + "/A.TXT", dir + "/MV261212.DAT"));  // never replaces
  EXPECT_EQ(disk().ReadWhole(dir + "/MV261212.DAT"), "x");
  ASSERT_TRUE(disk().Rename(dir + "/MV261212.DAT", dir + "/MV261212.001"));
  EXPECT_EQ(disk().KindOf(dir + "/MV261212.DAT"), EntryKind::kMissing);
  EXPECT_EQ(disk().ReadWhole(dir + "/MV261212.001"), "x");

  EXPECT_TRUE(disk().Remove(dir + "/A.TXT"));
  // A name that is already gone counts as removed.
  EXPECT_TRUE(disk().Remove(dir + "/A.TXT"));  // gone already
  EXPECT_EQ(disk().KindOf(dir + "/A.TXT"), EntryKind::kMissing);
}

TEST_P(DiskContract, OnlyAnEmptyDirectoryIsRemoved) {
  const std::string dir = root + "/MV_C_144/MV261212";
  ASSERT_TRUE(disk().MakeDirectories(dir + "/SUB"));
  // A sibling whose name begins with dir's name; it must survive every removal below, as the last
  // check shows.
  ASSERT_TRUE(disk().MakeDirectories(root + "/MV_C_144/MV261212-X"));  // sorts between
  EXPECT_FALSE(disk().RemoveEmptyDirectory(dir));                      // holds SUB
  EXPECT_EQ(disk().KindOf(dir + "/SUB"), EntryKind::kDirectory);
  ASSERT_TRUE(disk().WriteWhole(dir + "/SUB/A.TXT", "a").ok);
  EXPECT_FALSE(disk().RemoveEmptyDirectory(dir + "/SUB"));
  EXPECT_FALSE(disk().RemoveEmptyDirectory(dir + "/SUB/A.TXT"));  // a file stays
  EXPECT_EQ(disk().ReadWhole(dir + "/SUB/A.TXT"), "a");
  under->PlantLink(root + "/LINK", dir + "/SUB");
  // The real disk's rmdir refuses a link with an error other than ENOENT, so the result is false
  // and SUB stays.
  EXPECT_FALSE(disk().RemoveEmptyDirectory(root + "/LINK"));  // never through a link
  ASSERT_TRUE(disk().Remove(dir + "/SUB/A.TXT"));
  EXPECT_TRUE(disk().RemoveEmptyDirectory(dir + "/SUB"));
  EXPECT_TRUE(disk().RemoveEmptyDirectory(dir));
  EXPECT_EQ(disk().KindOf(dir), EntryKind::kMissing);
  // As with Remove, a directory that is already gone counts as removed.
  EXPECT_TRUE(disk().RemoveEmptyDirectory(dir));  // gone already
  EXPECT_EQ(disk().KindOf(root + "/MV_C_144/MV261212-X"), EntryKind::kDirectory);
}

TEST(MemoryDiskTest, WritesFailWhereTheTestSays) {
  fake::MemoryDisk disk;
  disk.AddFile("/home/op/MV.DAT", "old");
  disk.AddDirectory("/backup");
  // failWritesUnder matches by directory: the doubled slash in "/home/op//MV.DAT" still fails,
  // while "/home/opera.DAT" beside it succeeds.
  disk.failWritesUnder = "/home/op/";
  EXPECT_FALSE(disk.WriteWhole("/home/op/MV.DAT", "new").ok);
  EXPECT_FALSE(disk.Append("/home/op//MV.DAT", "line").ok);
  EXPECT_EQ(disk.Contents("/home/op/MV.DAT"), "old");
  EXPECT_TRUE(disk.WriteWhole("/backup/MV.DAT", "copy").ok);
  EXPECT_TRUE(disk.WriteWhole("/home/opera.DAT", "beside").ok);
  // Failed attempts are counted too: the three WriteWhole calls and the one Append above.
  EXPECT_EQ(disk.wholeWrites, 3);
  EXPECT_EQ(disk.appends, 1);

  disk.failWritesUnder.clear();
  disk.failMakeDirectories = true;
  EXPECT_FALSE(disk.MakeDirectories("/home/op/MV_C_144"));
  EXPECT_EQ(disk.KindOf("/home/op/MV_C_144"), EntryKind::kMissing);
  // Succeeds despite failMakeDirectories because the directory already exists.
  EXPECT_TRUE(disk.MakeDirectories("/home/op"));  // already there
}

INSTANTIATE_TEST_SUITE_P(RealAndInMemory, DiskContract, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) {
                           // Names each instance, so tests read DiskContract.X/Posix and
                           // DiskContract.X/Memory.
                           return p.param ? "Posix" : "Memory";
                         });

// The real disk's temporary names, driven by a name source the test controls.
class PosixDiskTemporaries : public ::testing::Test {
 protected:
  // RealDisk here serves only to plant files and read modes; each test builds its own PosixDisk
  // with the name source it needs.
  void SetUp() override { real = std::make_unique<RealDisk>(); }
  std::string Root() { return real->root(); }
  std::unique_ptr<RealDisk> real;
};

TEST_F(PosixDiskTemporaries, LinksAtTheTemporaryNamesAreNeverFollowed) {
  const std::string path = Root() + "/MV261212.DAT";
  const std::string outside = Root() + "/outside.txt";
  real->PlantFile(outside, "precious", 0644);
  real->PlantFile(path, "old log", 0600);
  // The fixed name of old, and the first two names the source will give.
  for (const char* suffix : {".tmp~", ".AAAAAA.tmp~", ".BBBBBB.tmp~"}) {
    real->PlantLink(path + suffix, outside);
  }
  const char* names[] = {"AAAAAA", "BBBBBB", "CCCCCC"};
  int next = 0;
  // Each call yields the next name; next counts how many tries were made.
  PosixDisk disk([&] { return std::string(names[next++]); });

  ASSERT_TRUE(disk.WriteWhole(path, "new log").ok);
  // O_EXCL meets the links at AAAAAA and BBBBBB with EEXIST, so only the third try, CCCCCC,
  // creates a file.
  EXPECT_EQ(next, 3);
  EXPECT_EQ(disk.ReadWhole(path), "new log");
  // The old file's 0600 is carried over by fchmod on the temporary.
  EXPECT_EQ(real->Mode(path), 0600);
  // rename put a regular file at path.
  EXPECT_FALSE(fs::is_symlink(path));
  EXPECT_EQ(disk.ReadWhole(outside), "precious");
  for (const char* suffix : {".tmp~", ".AAAAAA.tmp~", ".BBBBBB.tmp~"}) {
    EXPECT_TRUE(fs::is_symlink(path + suffix)) << suffix;
  }
  // The temporary was renamed onto path, so nothing stays at its name.
  EXPECT_EQ(disk.KindOf(path + ".CCCCCC.tmp~"), EntryKind::kMissing);
}

TEST_F(PosixDiskTemporaries, NoFreeNameGivesUpWithAMessage) {
  const std::string path = Root() + "/MV261212.DAT";
  // The source gives SAME on every call, so all 100 tries meet EEXIST, and CreateUniqueTemporary
  // sets errno to EEXIST, which strerror renders as "File exists".
  real->PlantFile(path + ".SAME.tmp~", "", 0644);
  PosixDisk disk([] { return std::string("SAME"); });
  const WriteResult result = disk.WriteWhole(path, "x");
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.error, "cannot create a temporary file for " + path + ": File exists");
  // Nothing was written at the target.
  EXPECT_EQ(disk.KindOf(path), EntryKind::kMissing);
}

TEST_F(PosixDiskTemporaries, NewFilesTakeTheUsualMode) {
  const std::string path = Root() + "/MIRVAK.DEF";
  // With umask 022 the 0644 given to open is not cut; the old umask is restored right after the
  // write.
  const mode_t old = ::umask(022);
  PosixDisk disk;
  ASSERT_TRUE(disk.WriteWhole(path, "x").ok);
  ::umask(old);
  // No file stood at path before, so the default 0644 applies.
  EXPECT_EQ(real->Mode(path), 0644);
}

}  // namespace
}  // namespace platform
