// Storing QSOs on a disk that fills up: every store either reaches the disk
// or is reported, and the data file always loads with every QSO stored.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

#include "logger/entry/entry_loop.h"
#include "logger/entry/entry_loop_fixture.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_keyboard.h"
#include "platform/fake/fake_speaker.h"
#include "platform/posix_disk.h"
#include "screen/screen_fixture.h"
#include "store_driver.h"

namespace crash_test {
namespace {

namespace fs = std::filesystem;

/// The real disk, but one that always claims room: the writes themselves run
/// into the full disk, past the guard.
struct OptimisticDisk : platform::PosixDisk {
  int64_t FreeBytes(const std::string&) override { return int64_t{1} << 40; }
};

class DiskFullTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "mounting a small tmpfs needs root";
    dir_ = fs::temp_directory_path() / ("mirvak_full_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    if (::mount("tmpfs", dir_.c_str(), "tmpfs", 0, "size=64k") != 0) {
      const std::string why = std::strerror(errno);
      fs::remove(dir_);
      GTEST_SKIP() << "cannot mount a tmpfs here (" << why << ")";
    }
    mounted_ = true;
    oldDirectory_ = fs::current_path();
    fs::current_path(dir_);  // the guard looks at the current directory's disk
    home_ = dir_.string();
    fileName_ = home_ + "/MV050704.DAT";
    s_.discardTypeAhead = false;
  }

  void TearDown() override {
    if (!mounted_) return;
    fs::current_path(oldDirectory_);
    ::umount2(dir_.c_str(), MNT_DETACH);
    fs::remove(dir_);
  }

  int64_t FreeBytes() {
    struct statvfs fs {};
    ::statvfs(home_.c_str(), &fs);
    return static_cast<int64_t>(fs.f_bavail) * static_cast<int64_t>(fs.f_frsize);
  }

  /// Stores QSO `number` with one Esc ready for a message box, and checks
  /// that a failure was reported and the file still loads with every QSO the
  /// writes said were stored. Gives whether the store reached the disk.
  bool StoreAndCheck(StoreDriver& driver, int number, const char* phase) {
    if (keyboard_.Pending() == 0) keyboard_.Esc();
    terminal_.shots.clear();
    const int64_t sizeBefore = fs::exists(fileName_) ? fs::file_size(fileName_) : -1;
    const bool ok = driver.Store(number);
    if (ok) {
      EXPECT_EQ(keyboard_.Pending(), 1u) << phase << " QSO " << number << ": a box was shown";
    } else {
      EXPECT_EQ(keyboard_.Pending(), 0u) << phase << " QSO " << number << ": no box was shown";
      EXPECT_TRUE(cancelled_);
      bool reported = false;
      for (const auto& shot : terminal_.shots) {
        const std::string page = screen::testing::PageRows(shot, 1, 25);
        reported = reported || page.find("Not enough free disk space") != std::string::npos ||
                   page.find("Error writing to disk") != std::string::npos;
      }
      EXPECT_TRUE(reported) << phase << " QSO " << number;
      const int64_t sizeAfter = fs::exists(fileName_) ? fs::file_size(fileName_) : -1;
      EXPECT_EQ(sizeAfter, sizeBefore)
          << phase << " QSO " << number << ": a failed store changed the file";
    }
    if (driver.onDisk > 0) {
      core::BandLog loaded;
      core::TestDefaults defaults;
      core::DxccDatabase dxcc;
      EXPECT_TRUE(core::ParseBandLog(ReadFile(fileName_), loaded, defaults, dxcc))
          << phase << " QSO " << number << ": the file does not load";
      EXPECT_EQ(loaded.QsoCount, driver.onDisk) << phase << " QSO " << number;
      for (int i = 1; i <= loaded.QsoCount; ++i) {
        if (NumberOf(loaded.Qso(i)) != i) {
          ADD_FAILURE() << phase << " QSO " << number << ": slot " << i << " is wrong";
          break;
        }
      }
    }
    return ok;
  }

  platform::fake::FakeKeyboard keyboard_;
  platform::fake::FakeSpeaker speaker_;
  platform::fake::FakeClock clock_;
  screen::testing::ShotTerminal terminal_;
  screen::Screen s_{keyboard_, speaker_, clock_, &terminal_};
  core::BandLog log_;
  core::TestDefaults defaults_;
  core::DxccDatabase dxcc_;
  bool cancelled_ = false;
  std::string home_, fileName_;

 private:
  fs::path dir_, oldDirectory_;
  bool mounted_ = false;
};

TEST_F(DiskFullTest, GuardStopsTheStoresBeforeTheDiskIsFull) {
  platform::PosixDisk disk;
  core::ContestFiles files{s_, disk, home_, log_, defaults_, dxcc_, cancelled_};
  StoreDriver driver{files, fileName_};
  int stored = 0, refused = 0;
  for (int number = 1; number < core::kLastQsoSlot && refused < 20; ++number) {
    if (StoreAndCheck(driver, number, "guarded")) {
      ++stored;
    } else {
      ++refused;
    }
    if (HasFailure()) return;
  }
  EXPECT_GT(stored, 100);
  EXPECT_EQ(refused, 20);  // the disk did fill up
}

TEST_F(DiskFullTest, WritesThatRunIntoAFullDiskAreCutBackAndReported) {
  OptimisticDisk disk;
  core::ContestFiles files{s_, disk, home_, log_, defaults_, dxcc_, cancelled_};
  StoreDriver driver{files, fileName_};
  driver.wholeSaveEvery = 0;  // appends run into the full disk first
  // Leave about 12 KB of room, then store until the writes fail for good.
  {
    std::ofstream filler(home_ + "/FILLER", std::ios::binary);
    filler << std::string(static_cast<size_t>(FreeBytes() - 12 * 1024), 'f');
  }
  int number = 0, failed = 0, appendsFailed = 0;
  while (failed < 10) {
    ++number;
    const bool appending = !driver.unsaved && log_.QsoCount > 1;
    if (!StoreAndCheck(driver, number, "optimistic")) {
      ++failed;
      if (appending) ++appendsFailed;
    }
    if (HasFailure()) return;
    ASSERT_LT(number, core::kMaxLoggedQsos);
  }
  EXPECT_GT(driver.onDisk, 10);
  EXPECT_GE(appendsFailed, 1);  // an append ran into the full disk and was cut back
  EXPECT_TRUE(driver.unsaved);

  // With room again, the next store writes the whole log, the QSOs whose
  // writes failed included.
  fs::remove(home_ + "/FILLER");
  ++number;
  EXPECT_TRUE(StoreAndCheck(driver, number, "room again"));
  EXPECT_EQ(driver.onDisk, number);
}

/// The callsigns in the QSO lines of a data file.
std::set<std::string> CallsIn(const std::string& path) {
  std::set<std::string> calls;
  for (const std::string& line : logger::testing::QsoLines(path)) {
    const size_t start = line.find(';', line.find(';') + 1) + 1;
    calls.insert(line.substr(start, line.find(';', start) - start));
  }
  return calls;
}

TEST_F(DiskFullTest, LeavingTheBandOnAFullDiskKeepsEveryStoredQsoInTheFileOrTheRescueCopy) {
  logger::testing::EntryWorld w("DiskFullExit");
  logger::testing::TempHome user("DiskFullUser");
  w.session.run.HomeDirectory = home_;
  w.environment.variables["HOME"] = user.Path();
  w.session.run.setup.BackupDirectory = "BACKUP";  // on the full disk too
  {
    std::ofstream filler(home_ + "/FILLER", std::ios::binary);
    filler << std::string(static_cast<size_t>(FreeBytes() - 8 * 1024), 'f');
  }
  // Each QSO line is followed by Esc: it closes the box of a failed write,
  // and the entry line ignores it when the write went well.
  constexpr int kQsos = 150;
  std::vector<std::string> calls;
  for (int i = 0; i < kQsos; ++i) {
    std::string call = "OK1";
    call += static_cast<char>('A' + i / 26 / 26 % 26);
    call += static_cast<char>('A' + i / 26 % 26);
    call += static_cast<char>('A' + i % 26);
    calls.push_back(call);
    char serial[8];
    std::snprintf(serial, sizeof serial, "%03d", i % 999 + 1);
    w.Line(call + " 59 59" + serial + " JO60AA");
    w.keyboard.Esc();
  }
  w.Leave();
  w.keyboard.Esc();           // the exit save's write error
  w.keyboard.PressChar(' ');  // where the rescue copy is
  w.keyboard.Type("4");       // discard, with the rescue copy written
  logger::RunEntryLoop(w.session);

  EXPECT_EQ(w.keyboard.Pending(), 0u) << "the exit save did not fail, or asked otherwise";
  ASSERT_EQ(w.session.log.QsoCount - 1, kQsos);
  const std::string dataFile = home_ + "/MV_C_144/MV240504/MV240504.DAT";
  const std::set<std::string> inFile = CallsIn(dataFile);
  const std::set<std::string> inRescue = CallsIn(user.Path() + "/MV_C_144_MV240504.DAT");
  EXPECT_LT(inFile.size(), calls.size()) << "the disk never filled up";
  for (const std::string& call : calls) {
    EXPECT_TRUE(inFile.count(call) || inRescue.count(call)) << call << " is lost";
  }
  EXPECT_EQ(inRescue.size(), calls.size());
}

}  // namespace
}  // namespace crash_test
