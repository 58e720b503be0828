/*
 * Finds and runs outside programs without a shell. ProgramOnPath walks the PATH entries itself and
 * asks access() for execute permission. RunProgram hands the arguments to posix_spawnp with all
 * three standard streams on /dev/null. It then checks on the child every 10 ms until it exits or
 * the time limit passes, and kills and reaps it on timeout.
 */
#include "platform/program_runner.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

extern char** environ;

namespace platform {

bool ProgramOnPath(std::string_view name) {
  // A name with a slash is a path rather than a program to look up, so it is refused, as the
  // test's "/bin/sh" shows.
  if (name.empty() || name.find('/') != std::string_view::npos) return false;
  const char* path = std::getenv("PATH");
  std::string_view dirs = path != nullptr ? path : "/usr/bin:/bin";
  while (!dirs.empty()) {
    const size_t colon = dirs.find(':');
    const std::string_view dir = dirs.substr(0, colon);
    // An empty entry, as in "/a::/b", is skipped rather than read as the current directory, so
    // only /a/name and /b/name are checked.
    if (!dir.empty()) {
      const std::string file = std::string(dir) + "/" + std::string(name);
      if (access(file.c_str(), X_OK) == 0) return true;
    }
    if (colon == std::string_view::npos) break;
    dirs.remove_prefix(colon + 1);
  }
  return false;
}

bool RunProgram(const std::vector<std::string>& argv, int timeoutMs) {
  if (argv.empty()) return false;
  std::vector<char*> args;
  // The strings stay owned by argv, which outlives the spawn; the cast only fits the char* array
  // that posix_spawnp takes.
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  // posix_spawnp returns an error number rather than setting errno; nonzero means there is no
  // child to wait for.
  const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  int status = 0;
  for (;;) {
    const pid_t done = waitpid(pid, &status, WNOHANG);
    // A child ended by a signal counts as a failure, just like a nonzero exit code.
    if (done == pid) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (done < 0) return false;
    if (std::chrono::steady_clock::now() >= deadline) {
      kill(pid, SIGKILL);
      // The blocking wait after SIGKILL reaps the child, so no zombie is left behind.
      waitpid(pid, &status, 0);
      return false;
    }
    // The timeout is met only to within this 10 ms step.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

}  // namespace platform
