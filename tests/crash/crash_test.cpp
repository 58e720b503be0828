// A writer killed at any moment leaves a data file that loads with every QSO
// whose store had returned.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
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
                                   int reportFd) {
  platform::fake::FakeKeyboard keyboard;  // a message box would end the child
  platform::fake::FakeSpeaker speaker;
  platform::fake::FakeClock clock;
  platform::PosixDisk disk;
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

}  // namespace
}  // namespace crash_test
