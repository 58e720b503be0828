#pragma once
#include <optional>

#include "platform/posix_disk.h"

namespace platform::fake {

/// The real disk for files, with a free-space figure a test sets, and writes
/// that can be made to fail.
class FakeDisk : public Disk {
 public:
  int64_t FreeBytes(const std::string&) override { return freeBytes; }
  WriteResult WriteWhole(const std::string& path, std::string_view bytes) override {
    ++wholeWrites;
    if (failWrites) return {false, "write refused by the test"};
    return real_.WriteWhole(path, bytes);
  }
  WriteResult Append(const std::string& path, std::string_view bytes) override {
    ++appends;
    if (failWrites) return {false, "append refused by the test"};
    return real_.Append(path, bytes);
  }

  int64_t freeBytes = int64_t{1} << 40;
  bool failWrites = false;
  int wholeWrites = 0;
  int appends = 0;

 private:
  PosixDisk real_;
};

}  // namespace platform::fake
