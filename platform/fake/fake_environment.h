/*
 * Stands in for the process environment: tests set the public fields, and each override reads them
 * or records what was asked.
 */
#pragma once
#include <map>
#include <set>

#include "platform/environment.h"

namespace platform::fake {

/// Environment variables, program path and memory as a test sets them.
class FakeEnvironment : public Environment {
 public:
  std::optional<std::string> Get(const std::string& name) override {
    auto it = variables.find(name);
    if (it == variables.end()) return std::nullopt;
    return it->second;
  }
  std::string ExecutablePath() override { return executablePath; }
  int64_t AvailableMemory() override { return availableMemory; }
  // When changeDirectoryWorks is false, the call fails and currentDirectory keeps its old value.
  bool ChangeDirectory(const std::string& dir) override {
    if (!changeDirectoryWorks) return false;
    currentDirectory = dir;
    return true;
  }
  // The directory must match an entry of readOnly exactly to count as not writable; every other
  // directory counts as writable.
  bool DirectoryWritable(const std::string& dir) override { return !readOnly.contains(dir); }
  std::string CurrentDirectory() override { return currentDirectory; }
  // Counts the call and reports exit status 0.
  int RunShell() override { return ++shellRuns, 0; }

  std::map<std::string, std::string> variables;
  std::string executablePath = "/opt/mirvak/mirvak";
  int64_t availableMemory = int64_t{1} << 30;
  bool changeDirectoryWorks = true;
  std::set<std::string> readOnly;  ///< directories that are not writable
  std::string currentDirectory = "/";
  int shellRuns = 0;
};

}  // namespace platform::fake
