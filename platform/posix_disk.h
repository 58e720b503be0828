#pragma once
#include <functional>

#include "platform/disk.h"

namespace platform {

/// The disk of a POSIX system: statvfs, and writes made safe with fsync and rename.
class PosixDisk : public Disk {
 public:
  /// Gives the six characters that make a temporary file's name unique; each
  /// call a new try. Tests pass their own to plant files at the names to come.
  using NameSource = std::function<std::string()>;

  PosixDisk() = default;
  explicit PosixDisk(NameSource temporaryNames) : temporaryNames_(std::move(temporaryNames)) {}

  std::optional<std::string> ReadWhole(const std::string& path) override;
  std::optional<std::string> ReadHead(const std::string& path, size_t maxBytes) override;
  EntryKind KindOf(const std::string& path, bool noFollow = false) override;
  int64_t SizeOf(const std::string& path) override;
  std::vector<DirEntry> List(const std::string& directory) override;
  bool SameFile(const std::string& a, const std::string& b) override;
  bool MakeDirectories(const std::string& path) override;
  bool Remove(const std::string& path) override;
  bool RemoveEmptyDirectory(const std::string& path) override;
  bool Rename(const std::string& from, const std::string& to) override;
  int64_t FreeBytes(const std::string& directory) override;
  WriteResult WriteWhole(const std::string& path, std::string_view bytes) override;
  WriteResult Append(const std::string& path, std::string_view bytes) override;

 private:
  int CreateUniqueTemporary(const std::string& path, unsigned mode, std::string& name);

  NameSource temporaryNames_;
};

}  // namespace platform
