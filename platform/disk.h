#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

/// Result of a write: ok, or the reason it failed.
struct WriteResult {
  bool ok = true;
  std::string error;
};

/// Files on disk that must survive a crash, a full disk or a pulled plug.
class Disk {
 public:
  virtual ~Disk() = default;
  /// Free bytes on the file system of the directory; -1 when it cannot be read.
  virtual int64_t FreeBytes(const std::string& directory) = 0;
  /// Replaces the file as a whole: written to a temporary file in the same
  /// directory, flushed, then renamed over the old one.
  virtual WriteResult WriteWhole(const std::string& path, std::string_view bytes) = 0;
  /// Appends with one write and a flush; a failed or short append is cut back
  /// to the old length, so the file is never left with half a line.
  virtual WriteResult Append(const std::string& path, std::string_view bytes) = 0;
};

}  // namespace platform
