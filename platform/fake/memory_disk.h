#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/disk.h"

namespace platform::fake {

/// A file system held in memory, for tests of file formats and of the code
/// that saves and loads them: files with their bytes and modes, directories,
/// symbolic links and "other" names (a FIFO, a device). It behaves as
/// PosixDisk does: a write needs its directory, WriteWhole replaces the file
/// keeping its mode, Append puts CR LF before text that would join the last
/// line, and a link at the target of a write is refused. A test sets the free
/// space, makes writes fail, and reads the counters.
class MemoryDisk : public Disk {
 public:
  MemoryDisk();

  // Building the file system of a test. Parent directories are made as needed.

  void AddFile(const std::string& path, std::string bytes, int mode = 0644);
  void AddDirectory(const std::string& path);
  /// A name that is neither a file nor a directory, such as a FIFO.
  void AddOther(const std::string& path);
  /// A symbolic link at path pointing to target.
  void AddSymlink(const std::string& path, const std::string& target);

  /// The bytes of a file, as ReadWhole gives them but without counting a read.
  std::optional<std::string> Contents(const std::string& path) const;
  /// The mode of a file or directory; -1 when there is none.
  int ModeOf(const std::string& path) const;
  /// Every name held, sorted, directories included (for "nothing else was written").
  std::vector<std::string> Names() const;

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

  /// What FreeBytes reports; -1 stands for a disk whose free space cannot be read.
  int64_t freeBytes = int64_t{1} << 40;
  /// Every WriteWhole and Append fails, leaving the files as they were.
  bool failWrites = false;
  /// Writes below this directory fail (a full or read-only disk there); empty: none.
  std::string failWritesUnder;
  /// MakeDirectories makes nothing and fails.
  bool failMakeDirectories = false;

  int reads = 0;        ///< ReadWhole and ReadHead calls
  int wholeWrites = 0;  ///< WriteWhole calls, failed ones included
  int appends = 0;      ///< Append calls, failed ones included

 private:
  enum class Kind { kFile, kDirectory, kOther, kLink };
  struct Node {
    Kind kind = Kind::kFile;
    std::string bytes;  ///< a file's contents, or a link's target
    int mode = 0644;
  };

  /// The path in one form: single slashes, no "." parts, ".." taken back, no
  /// trailing slash; "" for the current directory.
  static std::string Normal(const std::string& path);
  static std::string Parent(const std::string& normalPath);
  /// The node a name ends at after following links; null when missing.
  const Node* Resolve(const std::string& path) const;
  /// True when the directory a new name would go into exists.
  bool ParentExists(const std::string& normalPath) const;
  /// True when a write to the name is to fail by the test's wish.
  bool Fails(const std::string& normalPath) const;

  std::map<std::string, Node> nodes_;
};

}  // namespace platform::fake
