/*
 * Tests PosixEnvironment against the running process: environment variables, its own executable
 * path, the kernel's available-memory figure, the working directory, writability checks and
 * running the user's shell. SetUp gives each test a fresh temporary directory, and TearDown
 * deletes it. VariableForTest sets a variable for one scope and then restores whatever was there
 * before.
 */
#include "platform/posix_environment.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>

namespace platform {
namespace {

namespace fs = std::filesystem;

// A variable set for one test, put back afterwards.
class VariableForTest {
 public:
  VariableForTest(const char* name, const std::string& value) : name_(name) {
    // The old value is kept only when the variable existed, so the destructor can tell "was unset"
    // from "was empty" and unset it instead of leaving an empty value behind.
    if (const char* old = ::getenv(name)) old_ = old;
    ::setenv(name, value.c_str(), 1);
  }
  ~VariableForTest() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  // Only the pointer is kept, so the name must outlive the object; every caller here passes a
  // string literal.
  const char* name_;
  std::optional<std::string> old_;
};

struct PosixEnvironmentTest : ::testing::Test {
  void SetUp() override {
    char pattern[] = "/tmp/mirvak_env_XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    // mkdtemp fills in the X's in place. The path is resolved because CurrentDirectory is later
    // compared with it as a plain string.
    dir = fs::canonical(pattern);
  }
  void TearDown() override { fs::remove_all(dir); }
  void WriteScript(const fs::path& path, const std::string& body) {
    std::ofstream(path) << "#!/bin/sh\n" << body;
    ::chmod(path.c_str(), 0755);
  }
  PosixEnvironment env;
  fs::path dir;
};

TEST_F(PosixEnvironmentTest, VariablesAndOwnPath) {
  VariableForTest set("MIRVAK_ENV_TEST", "C:\\LOG");
  EXPECT_EQ(env.Get("MIRVAK_ENV_TEST"), "C:\\LOG");
  ::unsetenv("MIRVAK_ENV_TEST_UNSET");
  EXPECT_EQ(env.Get("MIRVAK_ENV_TEST_UNSET"), std::nullopt);
  EXPECT_EQ(fs::path(env.ExecutablePath()).filename(), "mirvak_platform_tests");
  EXPECT_TRUE(fs::path(env.ExecutablePath()).is_absolute());
}

TEST_F(PosixEnvironmentTest, AvailableMemoryIsTheKernelsFigure) {
  std::ifstream meminfo("/proc/meminfo");
  std::string key;
  int64_t kb = -1;
  std::string rest;
  while (meminfo >> key >> kb && key != "MemAvailable:") std::getline(meminfo, rest);
  // Example: 8,000,000 kB is 8,192,000,000 bytes, which may differ by up to 409,600,000 bytes.
  ASSERT_EQ(key, "MemAvailable:");
  // Memory moves between the two reads; within a few percent is the same figure.
  EXPECT_NEAR(static_cast<double>(env.AvailableMemory()), kb * 1024.0, kb * 1024.0 * 0.05);
}

TEST_F(PosixEnvironmentTest, ChangeAndReadTheCurrentDirectory) {
  const std::string before = env.CurrentDirectory();
  ASSERT_FALSE(before.empty());
  EXPECT_TRUE(env.ChangeDirectory(dir.string()));
  EXPECT_EQ(env.CurrentDirectory(), dir.string());
  EXPECT_FALSE(env.ChangeDirectory((dir / "missing").string()));
  // Neither failed change moves the process out of dir, as the next check shows.
  EXPECT_FALSE(env.ChangeDirectory(""));
  EXPECT_EQ(env.CurrentDirectory(), dir.string());
  // Going back means later tests do not start inside a directory that TearDown removes.
  EXPECT_TRUE(env.ChangeDirectory(before));
}

TEST_F(PosixEnvironmentTest, DirectoryWritable) {
  EXPECT_TRUE(env.DirectoryWritable(dir.string()));
  EXPECT_FALSE(env.DirectoryWritable((dir / "missing").string()));
  EXPECT_FALSE(env.DirectoryWritable(""));
  std::ofstream(dir / "file") << "x";
  EXPECT_FALSE(env.DirectoryWritable((dir / "file").string())) << "a file is no directory";
  fs::create_directory(dir / "locked");
  ::chmod((dir / "locked").c_str(), 0555);
  // The superuser may write anywhere the mount allows.
  EXPECT_EQ(env.DirectoryWritable((dir / "locked").string()), ::geteuid() == 0);
  ::chmod((dir / "locked").c_str(), 0755);
}

TEST_F(PosixEnvironmentTest, RunShellRunsTheUsersShellAndSurvivesItsCtrlC) {
  // If SHELL were handed to a shell, the blank and the semicolon would split or chain commands, so
  // the test passes only when the value is executed as one path.
  const fs::path shell = dir / "my shell; rm -rf x";  // a path, never a command line
  const fs::path mark = dir / "ran";
  // The script leaves a mark, sends SIGINT to the process that started it and exits 3. Getting 3
  // back shows that the caller outlived the interrupt and returned the shell's exit status.
  WriteScript(shell, "echo ran > '" + mark.string() + "'\nkill -INT $PPID\nexit 3\n");
  VariableForTest set("SHELL", shell.string());
  EXPECT_EQ(env.RunShell(), 3);
  EXPECT_TRUE(fs::exists(mark));
}

TEST_F(PosixEnvironmentTest, RunShellFallsBackToBinSh) {
  VariableForTest set("SHELL", (dir / "no-such-shell").string());
  // /bin/sh reads its commands from standard input: give it an empty one.
  int saved = ::dup(STDIN_FILENO);
  int empty = ::open("/dev/null", O_RDONLY);
  ::dup2(empty, STDIN_FILENO);
  // An empty input makes /bin/sh end at once with status 0. The saved copy puts standard input
  // back right after the call.
  int result = env.RunShell();
  ::dup2(saved, STDIN_FILENO);
  ::close(saved);
  ::close(empty);
  EXPECT_EQ(result, 0);
}

}  // namespace
}  // namespace platform
