#include "platform/posix_environment.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace platform {
namespace {

// Runs one program in a child and waits for it; 127 from the child when exec fails.
int RunAndWait(const std::string& program) {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  struct sigaction oldInt {
  }, oldQuit{};
  // Like system(): Ctrl+C and Ctrl+\ in the shell are the shell's business.
  ::sigaction(SIGINT, &ignore, &oldInt);
  ::sigaction(SIGQUIT, &ignore, &oldQuit);
  pid_t child = ::fork();
  if (child == 0) {
    ::signal(SIGINT, SIG_DFL);
    ::signal(SIGQUIT, SIG_DFL);
    const char* argv[] = {program.c_str(), nullptr};
    ::execv(program.c_str(), const_cast<char* const*>(argv));
    ::_exit(127);
  }
  int result = -1;
  if (child > 0) {
    int status = 0;
    pid_t done;
    do {
      done = ::waitpid(child, &status, 0);
    } while (done < 0 && errno == EINTR);
    if (done == child) {
      result = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
  }
  ::sigaction(SIGINT, &oldInt, nullptr);
  ::sigaction(SIGQUIT, &oldQuit, nullptr);
  return result;
}

// An interactive shell with job control takes the terminal's foreground for
// itself; make sure it is ours again, or the next read would stop us.
void TakeTerminalBack() {
  if (!::isatty(STDIN_FILENO) || ::tcgetpgrp(STDIN_FILENO) == ::getpgrp()) return;
  struct sigaction ignore {
  }, old{};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ::sigaction(SIGTTOU, &ignore, &old);
  ::tcsetpgrp(STDIN_FILENO, ::getpgrp());
  ::sigaction(SIGTTOU, &old, nullptr);
}

}  // namespace

std::optional<std::string> PosixEnvironment::Get(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

std::string PosixEnvironment::ExecutablePath() {
  std::vector<char> buffer(256);
  for (;;) {
    ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (n < 0) return {};
    if (static_cast<size_t>(n) < buffer.size())
      return std::string(buffer.data(), static_cast<size_t>(n));
    buffer.resize(buffer.size() * 2);
  }
}

int64_t PosixEnvironment::AvailableMemory() {
  std::ifstream meminfo("/proc/meminfo");
  std::string key;
  int64_t value = 0;
  std::string unit;
  while (meminfo >> key >> value) {
    std::getline(meminfo, unit);
    if (key == "MemAvailable:") return value * 1024;
  }
  // Kernels before 3.14 have no MemAvailable: free pages are a fair lower bound.
  long pages = ::sysconf(_SC_AVPHYS_PAGES);
  long pageSize = ::sysconf(_SC_PAGESIZE);
  if (pages < 0 || pageSize < 0) return 0;
  return static_cast<int64_t>(pages) * pageSize;
}

bool PosixEnvironment::ChangeDirectory(const std::string& dir) {
  return !dir.empty() && ::chdir(dir.c_str()) == 0;
}

bool PosixEnvironment::DirectoryWritable(const std::string& dir) {
  return !dir.empty() && ::access(dir.c_str(), W_OK | X_OK) == 0;
}

std::string PosixEnvironment::CurrentDirectory() {
  std::vector<char> buffer(256);
  while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) return {};
    buffer.resize(buffer.size() * 2);
  }
  return buffer.data();
}

int PosixEnvironment::RunShell() {
  // $SHELL is run as a program, never handed to another shell as a command.
  const char* shell = std::getenv("SHELL");
  int result = -1;
  if (shell != nullptr && shell[0] == '/') result = RunAndWait(shell);
  if (result == 127 || result < 0) result = RunAndWait("/bin/sh");
  TakeTerminalBack();
  return result;
}

}  // namespace platform
