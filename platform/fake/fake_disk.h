#pragma once
#include <optional>

#include "platform/posix_disk.h"

namespace platform::fake {

/// The real disk for files, with a free-space figure a test sets, and writes
/// and directories that can be made to fail. Tests whose code also reaches
/// real files by other ways (a mapped call database, the set-up module) use
/// it; tests of file formats use the in-memory MemoryDisk.
class FakeDisk : public Disk {
 public:
  std::optional<std::string> ReadWhole(const std::string& p) override { return real_.ReadWhole(p); }
  std::optional<std::string> ReadHead(const std::string& p, size_t n) override {
    return real_.ReadHead(p, n);
  }
  EntryKind KindOf(const std::string& p, bool noFollow = false) override {
    return real_.KindOf(p, noFollow);
  }
  int64_t SizeOf(const std::string& p) override { return real_.SizeOf(p); }
  std::vector<DirEntry> List(const std::string& d) override { return real_.List(d); }
  bool SameFile(const std::string& a, const std::string& b) override {
    return real_.SameFile(a, b);
  }
  bool MakeDirectories(const std::string& p) override {
    return !failMakeDirectories && real_.MakeDirectories(p);
  }
  bool Remove(const std::string& p) override { return real_.Remove(p); }
  bool RemoveEmptyDirectory(const std::string& p) override { return real_.RemoveEmptyDirectory(p); }
  bool Rename(const std::string& a, const std::string& b) override { return real_.Rename(a, b); }
  int64_t FreeBytes(const std::string&) override { return freeBytes; }
  WriteResult WriteWhole(const std::string& path, std::string_view bytes) override {
    ++wholeWrites;
    if (Fails(path)) return {false, "write refused by the test"};
    return real_.WriteWhole(path, bytes);
  }
  WriteResult Append(const std::string& path, std::string_view bytes) override {
    ++appends;
    if (Fails(path)) return {false, "append refused by the test"};
    return real_.Append(path, bytes);
  }

  int64_t freeBytes = int64_t{1} << 40;
  bool failWrites = false;
  bool failMakeDirectories = false;  ///< MakeDirectories makes nothing and fails
  /// Writes below this directory fail (a full or read-only disk there); empty: none.
  std::string failWritesUnder;
  int wholeWrites = 0;
  int appends = 0;

 private:
  bool Fails(const std::string& path) const {
    return failWrites || (!failWritesUnder.empty() && path.starts_with(failWritesUnder + "/"));
  }

  PosixDisk real_;
};

}  // namespace platform::fake
