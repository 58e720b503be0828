#pragma once
#include "platform/disk.h"

namespace platform::fake {

/// A disk that takes every write and keeps nothing, for benchmarks and fuzzing
/// where the file is not the point.
class NullDisk : public Disk {
 public:
  std::optional<std::string> ReadWhole(const std::string&) override { return std::nullopt; }
  std::optional<std::string> ReadHead(const std::string&, size_t) override { return std::nullopt; }
  EntryKind KindOf(const std::string&, bool = false) override { return EntryKind::kMissing; }
  int64_t SizeOf(const std::string&) override { return -1; }
  std::vector<DirEntry> List(const std::string&) override { return {}; }
  bool MakeDirectories(const std::string&) override { return true; }
  bool Remove(const std::string&) override { return true; }
  bool Rename(const std::string&, const std::string&) override { return true; }
  int64_t FreeBytes(const std::string&) override { return int64_t{1} << 40; }
  WriteResult WriteWhole(const std::string&, std::string_view) override { return {}; }
  WriteResult Append(const std::string&, std::string_view) override { return {}; }
};

}  // namespace platform::fake
