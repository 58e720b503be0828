#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Result of a write: ok, or the reason it failed.
struct WriteResult {
  bool ok = true;
  std::string error;
  /// The write was refused because a symbolic link, or something that is not
  /// a regular file, stands at the name.
  bool refused = false;
};

/// What a name in the file system is. Anything that is neither a regular file
/// nor a directory (a FIFO, a device, a socket, a dangling link) is kOther, and
/// readers of contest files leave it alone.
enum class EntryKind { kMissing, kFile, kDirectory, kOther };

/// One name of a directory listing.
struct DirEntry {
  std::string name;  ///< the name alone, without the directory
  EntryKind kind = EntryKind::kOther;
  bool operator==(const DirEntry&) const = default;
};

/// Files on disk that must survive a crash, a full disk or a pulled plug.
/// Every file the programs read or write goes through this interface, so that
/// tests of file formats run on an in-memory disk.
class Disk {
 public:
  virtual ~Disk() = default;

  // Reading.

  /// The whole file; nullopt when it is missing, not a regular file, or cannot be read.
  virtual std::optional<std::string> ReadWhole(const std::string& path) = 0;
  /// At most maxBytes from the start of a regular file; nullopt as ReadWhole.
  virtual std::optional<std::string> ReadHead(const std::string& path, size_t maxBytes) = 0;
  /// What the name is, without following a symbolic link at the end of it
  /// when noFollow is set.
  virtual EntryKind KindOf(const std::string& path, bool noFollow = false) = 0;
  /// Size in bytes of a regular file; -1 otherwise.
  virtual int64_t SizeOf(const std::string& path) = 0;
  /// The names in a directory, sorted by name, without "." and ".."; empty
  /// when it cannot be read.
  virtual std::vector<DirEntry> List(const std::string& directory) = 0;
  /// Whether both names lead to one and the same existing file (through links,
  /// "." and ".." too), so that writing one would replace the other. A disk
  /// without links compares the names.
  virtual bool SameFile(const std::string& a, const std::string& b) { return a == b; }

  // Changing the file system.

  /// Makes the directory and any missing parents; true when it exists afterwards.
  virtual bool MakeDirectories(const std::string& path) = 0;
  /// Removes a file; true when it is gone afterwards.
  virtual bool Remove(const std::string& path) = 0;
  /// Removes a directory only when it is empty (never what is in it); true
  /// when it is gone afterwards.
  virtual bool RemoveEmptyDirectory(const std::string&) { return false; }
  /// Renames a file; refuses (false) when to already exists.
  virtual bool Rename(const std::string& from, const std::string& to) = 0;

  // Writing.

  /// Free bytes on the file system of the directory; -1 when it cannot be read.
  virtual int64_t FreeBytes(const std::string& directory) = 0;
  /// Replaces the file as a whole: written to a temporary file with a unique
  /// name in the same directory, flushed, then renamed over the old one, whose
  /// mode it keeps. A symbolic link at path is refused.
  virtual WriteResult WriteWhole(const std::string& path, std::string_view bytes) = 0;
  /// Appends lines with one write and a flush, creating the file when it is
  /// missing. When the file does not end in a line end (its last byte is not
  /// LF), CR LF goes first in the same write, so the new text never joins the
  /// last line. A failed or short append is cut back to the old length, so the
  /// file is never left with half a line. A symbolic link at path, or anything
  /// but a regular file, is refused.
  virtual WriteResult Append(const std::string& path, std::string_view bytes) = 0;
};

}  // namespace platform
