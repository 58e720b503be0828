#pragma once
#include "platform/disk.h"

namespace platform {

/// The disk of a POSIX system: statvfs, and writes made safe with fsync and rename.
class PosixDisk : public Disk {
 public:
  int64_t FreeBytes(const std::string& directory) override;
  WriteResult WriteWhole(const std::string& path, std::string_view bytes) override;
  WriteResult Append(const std::string& path, std::string_view bytes) override;
};

}  // namespace platform
