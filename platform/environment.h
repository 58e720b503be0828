#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

/// The process's surroundings: environment variables, its own path, memory.
class Environment {
 public:
  virtual ~Environment() = default;
  /// The value of an environment variable, nullopt when it is not set.
  virtual std::optional<std::string> Get(const std::string& name) = 0;
  /// Full path of the running program; empty when it cannot be found.
  virtual std::string ExecutablePath() = 0;
  /// Memory the program may still use, in bytes.
  virtual int64_t AvailableMemory() = 0;
  /// Makes the directory current; false when that fails.
  virtual bool ChangeDirectory(const std::string& dir) = 0;
  /// True when this process may make files in the directory.
  virtual bool DirectoryWritable(const std::string& dir) = 0;
  virtual std::string CurrentDirectory() = 0;
  /// Runs the user's shell in the foreground and waits for it.
  virtual int RunShell() = 0;
};

}  // namespace platform
