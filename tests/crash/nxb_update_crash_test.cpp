// The call database updated from a log by a writer killed at any moment is
// the old database or the new one, whole, and loads.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <thread>

#include "core/model/calendar.h"
#include "core/nxb/log_calls.h"
#include "core/nxb/nxb_database.h"
#include "platform/posix_disk.h"

namespace crash_test {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

/// A database of n stations, large enough that a write takes a while.
std::string OldDatabase(int n) {
  std::string bytes;
  for (int i = 0; i < n; ++i) {
    char call[16];
    std::snprintf(call, sizeof call, "DL%05dA", i);
    core::AppendNxbRecord({call, "JO31AA", "", core::DateNumberToPacked(20040501), ' '}, bytes);
  }
  return bytes;
}

TEST(NxbUpdateCrashTest, KilledWriterLeavesTheOldOrTheNewDatabase) {
  const fs::path dir = fs::temp_directory_path() / ("mirvak_nxb_crash_" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string path = (dir / "MIRVAK.NXB").string();
  const std::string before = OldDatabase(20000);
  { std::ofstream(path, std::ios::binary) << before; }
  // The update: every station moved, so the whole file changes.
  std::vector<core::QsoRecord> qsos(1);
  for (int i = 0; i < 20000; i += 7) {
    core::QsoRecord q;
    char call[16];
    std::snprintf(call, sizeof call, "DL%05dA", i);
    q.SetCallsign(call);
    q.Wwl = "JO32BB";
    q.Date = 20240504;
    qsos.push_back(q);
  }
  core::NxbDatabase old;
  old.Assign(before);
  const std::string after = core::AddLogCalls(old, qsos).Database;
  ASSERT_NE(after, before);

  std::mt19937 random(12345);
  for (int kill = 0; kill < 40; ++kill) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      platform::PosixDisk disk;
      for (bool flip = false;; flip = !flip) {
        if (!disk.WriteWhole(path, flip ? before : after).ok) _exit(2);
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200 + random() % 20000));
    ::kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself";

    const std::string now = ReadFile(path);
    ASSERT_TRUE(now == before || now == after) << "kill " << kill << ": " << now.size() << " bytes";
    core::NxbDatabase db;
    ASSERT_TRUE(db.Open(path));
    core::NxbRecord r;
    EXPECT_TRUE(core::NxbFindCall(db, "DL00007A", r));
    EXPECT_EQ(r.Wwl1, now == after ? "JO32BB" : "JO31AA");
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace crash_test
