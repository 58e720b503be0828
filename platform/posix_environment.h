#pragma once
#include "platform/environment.h"

namespace platform {

/// The process's real surroundings on Linux.
class PosixEnvironment : public Environment {
 public:
  std::optional<std::string> Get(const std::string& name) override;
  /// From /proc/self/exe.
  std::string ExecutablePath() override;
  /// MemAvailable of /proc/meminfo (what can be had without swapping).
  int64_t AvailableMemory() override;
  bool ChangeDirectory(const std::string& dir) override;
  /// access(W_OK): the permissions and a read-only mount both count.
  bool DirectoryWritable(const std::string& dir) override;
  std::string CurrentDirectory() override;
  /// Runs $SHELL (else /bin/sh) as an interactive shell and waits for it;
  /// Ctrl+C in the shell does not reach this program. Gives the shell's exit
  /// code, 128 + signal when it was killed, -1 when it could not start.
  int RunShell() override;
};

}  // namespace platform
