// A writer killed at any moment leaves a data file that loads with every QSO
// whose store had returned.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_keyboard.h"
#include "platform/fake/fake_speaker.h"
#include "platform/posix_disk.h"
#include "store_driver.h"

namespace crash_test {
namespace {

namespace fs = std::filesystem;

constexpr int kKills = 200;
constexpr int kRestartAfter = 600;  ///< QSOs in one file before the test starts a new one

// The child: continues the log in the file from QSO `next` on, and reports
// each number whose store returned through the pipe. Never returns.
[[noreturn]] void StoreUntilKilled(const std::string& home, const std::string& fileName, int next,
                                   int reportFd, platform::PosixDisk::NameSource names = {},
                                   int wholeSaveEvery = 10) {
  platform::fake::FakeKeyboard keyboard;  // a message box would end the child
  platform::fake::FakeSpeaker speaker;
  platform::fake::FakeClock clock;
  platform::PosixDisk disk(std::move(names));
  screen::Screen s(keyboard, speaker, clock);
  core::BandLog log;
  core::TestDefaults defaults;
  core::DxccDatabase dxcc;
  bool cancelled = false;
  core::ContestFiles files{s, disk, home, log, defaults, dxcc, cancelled};
  if (fs::exists(fileName)) {
    core::LoadBandLog(files, fileName, false, false);
    log.QsoCount = static_cast<uint16_t>(log.QsoCount + 1);
  }
  StoreDriver driver{files, fileName};
  driver.wholeSaveEvery = wholeSaveEvery;
  driver.unsaved = log.LastLineCut;  // as the entry loop does: the next store writes the whole file
  for (;; ++next) {
    if (log.QsoCount >= core::kLastQsoSlot) _exit(3);
    if (!driver.Store(next)) _exit(2);
    if (::write(reportFd, &next, sizeof next) != static_cast<ssize_t>(sizeof next)) _exit(4);
  }
}

TEST(CrashTest, KilledWriterLosesNoStoredQso) {
  const fs::path home = fs::temp_directory_path() / ("mirvak_crash_" + std::to_string(getpid()));
  fs::remove_all(home);
  fs::create_directories(home);
  const std::string fileName = (home / "MV050704.DAT").string();
  std::mt19937 random(20050704);
  std::uniform_int_distribution<int> killAfterUs(0, 50000);

  int first = 1;         // the first QSO number in the file
  int lastReported = 0;  // the last number whose store returned
  int kills = 0, storesSeen = 0, killsMidFile = 0;
  for (int round = 0; round < kKills; ++round) {
    int fds[2];
    ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
    const pid_t pid = ::fork();
    if (pid < 0) {
      ::close(fds[0]);
      ::close(fds[1]);
      GTEST_SKIP() << "cannot fork here: the crash test needs fork";
    }
    if (pid == 0) {
      ::close(fds[0]);
      StoreUntilKilled(home.string(), fileName, lastReported + 1, fds[1]);
    }
    ::close(fds[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(killAfterUs(random)));
    ::kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the writer stopped by itself, status " << status;
    ++kills;
    int number = 0;
    while (::read(fds[0], &number, sizeof number) == static_cast<ssize_t>(sizeof number)) {
      EXPECT_EQ(number, lastReported + 1);
      lastReported = number;
      ++storesSeen;
    }
    ::close(fds[0]);

    if (!fs::exists(fileName)) {
      // Only before the first store of a file has returned.
      ASSERT_LT(lastReported, first) << "round " << round;
      continue;
    }
    core::BandLog log;
    core::TestDefaults defaults;
    core::DxccDatabase dxcc;
    ASSERT_TRUE(core::ParseBandLog(ReadFile(fileName), log, defaults, dxcc))
        << "round " << round << ": the file does not load";
    // The file holds first..m in order, complete QSOs only, where m is the last
    // reported one or the one whose store was cut short by the kill.
    for (int i = 1; i <= log.QsoCount; ++i) {
      ASSERT_EQ(NumberOf(log.Qso(i)), first + i - 1)
          << "round " << round << ", QSO " << i << " of " << log.QsoCount;
    }
    const int last = first + log.QsoCount - 1;
    ASSERT_GE(last, lastReported) << "round " << round << ": a stored QSO is missing";
    ASSERT_LE(last, lastReported + 1) << "round " << round;
    if (last > lastReported) ++killsMidFile;
    lastReported = last;  // the next writer goes on after what the file holds

    if (log.QsoCount >= kRestartAfter) {
      fs::remove(fileName);
      first = lastReported + 1;
    }
  }
  fs::remove_all(home);
  EXPECT_EQ(kills, kKills);
  EXPECT_GT(storesSeen, kKills);  // the kills fell among many stores
  RecordProperty("stores", storesSeen);
  RecordProperty("killsAfterAWriteBeforeItsReport", killsMidFile);
}

// The temporary name of the k-th try of a round's writer.
std::string TryName(int round, int k) {
  return "R" + std::to_string(round) + "_" + std::to_string(k);
}

std::string ReadOrMissing(const fs::path& path) {
  return fs::exists(fs::symlink_status(path)) ? ReadFile(path.string()) : "(missing)";
}

// Whole-file saves, one after every other store, while links to files outside
// the directory stand at every other name the writer tries for its temporary
// file and at the fixed temporary name of old. Killed at any moment, the
// writer never writes through a link: the file outside stays as it was, no
// file appears outside, the data file stays a file, and it holds every QSO
// whose store returned.
TEST(CrashTest, PlantedLinksAreNeverFollowedByAKilledWriter) {
  constexpr int kRounds = 40;
  constexpr int kTries = 400;  // names planted per round: the even tries below this
  const fs::path base = fs::temp_directory_path() / ("mirvak_links_" + std::to_string(getpid()));
  const fs::path home = base / "home";
  const fs::path outside = base / "outside";
  fs::remove_all(base);
  fs::create_directories(home);
  fs::create_directories(outside);
  const fs::path victim = outside / "victim.txt";
  const fs::path absent = outside / "made-by-the-writer.txt";
  std::ofstream(victim, std::ios::binary) << "not a log";
  const std::string fileName = (home / "MV050704.DAT").string();
  fs::create_symlink(victim, fileName + ".tmp~");
  std::mt19937 random(20050705);
  std::uniform_int_distribution<int> killAfterUs(0, 150000);

  int lastReported = 0, storesSeen = 0, roundsWithAFile = 0;
  for (int round = 0; round < kRounds; ++round) {
    for (int k = 0; k < kTries; k += 2) {
      fs::create_symlink(k % 4 == 0 ? victim : absent,
                         fileName + "." + TryName(round, k) + ".tmp~");
    }
    int fds[2];
    ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
    const pid_t pid = ::fork();
    if (pid < 0) {
      ::close(fds[0]);
      ::close(fds[1]);
      GTEST_SKIP() << "cannot fork here: the crash test needs fork";
    }
    if (pid == 0) {
      ::close(fds[0]);
      auto tries = std::make_shared<int>(0);
      StoreUntilKilled(
          home.string(), fileName, lastReported + 1, fds[1],
          [round, tries] { return TryName(round, (*tries)++); }, 2);
    }
    ::close(fds[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(killAfterUs(random)));
    ::kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the writer stopped by itself, status " << status;
    int number = 0;
    while (::read(fds[0], &number, sizeof number) == static_cast<ssize_t>(sizeof number)) {
      lastReported = number;
      ++storesSeen;
    }
    ::close(fds[0]);

    ASSERT_EQ(ReadOrMissing(victim), "not a log") << "round " << round;
    ASSERT_FALSE(fs::exists(fs::symlink_status(absent))) << "round " << round;
    ASSERT_EQ(std::distance(fs::directory_iterator(outside), fs::directory_iterator()), 1);
    for (int k = 0; k < kTries; k += 2) {
      const fs::path link = fileName + "." + TryName(round, k) + ".tmp~";
      ASSERT_TRUE(fs::is_symlink(link)) << "round " << round << ", try " << k;
      fs::remove(link);
    }
    ASSERT_TRUE(fs::is_symlink(fileName + ".tmp~"));
    if (!fs::exists(fileName)) {
      ASSERT_EQ(lastReported, 0) << "round " << round;
      continue;
    }
    ASSERT_FALSE(fs::is_symlink(fileName)) << "round " << round;
    core::BandLog log;
    core::TestDefaults defaults;
    core::DxccDatabase dxcc;
    ASSERT_TRUE(core::ParseBandLog(ReadFile(fileName), log, defaults, dxcc)) << "round " << round;
    for (int i = 1; i <= log.QsoCount; ++i) {
      ASSERT_EQ(NumberOf(log.Qso(i)), i) << "round " << round << ", QSO " << i;
    }
    ASSERT_GE(log.QsoCount, lastReported) << "round " << round << ": a stored QSO is missing";
    ASSERT_LE(log.QsoCount, lastReported + 1) << "round " << round;
    lastReported = log.QsoCount;
    roundsWithAFile += lastReported > 0 ? 1 : 0;
    // What the killed writer may have left: its temporary files, never a link.
    for (const auto& entry : fs::directory_iterator(home)) {
      if (entry.path().string() == fileName || entry.path().string() == fileName + ".tmp~")
        continue;
      ASSERT_TRUE(entry.is_regular_file()) << entry.path();
      fs::remove(entry.path());
    }
    // A fast writer fills a log within a few rounds; start a new one well before
    // the log is full, so every round ends by the kill.
    if (lastReported >= kRestartAfter) {
      fs::remove(fileName);
      lastReported = 0;
    }
  }
  fs::remove_all(base);
  EXPECT_GT(storesSeen, kRounds);  // the kills fell among many stores
  EXPECT_GT(roundsWithAFile, 0);
  RecordProperty("stores", storesSeen);
}

// A link put in the place of the data file itself is refused: the save
// fails with a message, and the file it points to is not written.
TEST(CrashTest, ALinkInPlaceOfTheDataFileIsRefused) {
  const fs::path base = fs::temp_directory_path() / ("mirvak_link_" + std::to_string(getpid()));
  fs::remove_all(base);
  fs::create_directories(base / "home");
  const fs::path victim = base / "victim.txt";
  std::ofstream(victim, std::ios::binary) << "not a log";
  const std::string fileName = (base / "home" / "MV050704.DAT").string();
  fs::create_symlink(victim, fileName);

  platform::fake::FakeKeyboard keyboard;
  keyboard.Esc();  // the error box of the save
  keyboard.Esc();  // the error box of the append
  platform::fake::FakeSpeaker speaker;
  platform::fake::FakeClock clock;
  platform::PosixDisk disk;
  screen::Screen s(keyboard, speaker, clock);
  s.discardTypeAhead = false;  // the keys are scripted before the boxes open
  core::BandLog log;
  core::TestDefaults defaults;
  core::DxccDatabase dxcc;
  bool cancelled = false;
  const std::string home = (base / "home").string();
  core::ContestFiles files{s, disk, home, log, defaults, dxcc, cancelled};
  StoreDriver driver{files, fileName};
  EXPECT_FALSE(driver.Store(1));
  EXPECT_TRUE(cancelled);
  driver.unsaved = false;
  EXPECT_FALSE(driver.Store(2));
  EXPECT_EQ(keyboard.Pending(), 0u);
  EXPECT_EQ(ReadFile(victim.string()), "not a log");
  EXPECT_TRUE(fs::is_symlink(fileName));
  fs::remove_all(base);
}

}  // namespace
}  // namespace crash_test
