#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

/// A file opened read-only and mapped into memory, so that searches run over its bytes
/// without a copy. When the file cannot be mapped (a pipe, a file of /proc, no address
/// space) its contents are read into memory instead; callers see no difference.
/// The bytes stay as they were at Open: a file that is replaced by a rename meanwhile
/// keeps its old contents here until Close.
class MappedFile {
 public:
  MappedFile() = default;
  ~MappedFile();
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  MappedFile(MappedFile&& other) noexcept;
  MappedFile& operator=(MappedFile&& other) noexcept;

  /// Opens and maps the file; false (and closed) when it cannot be opened or read.
  bool Open(const std::string& path);
  /// The same, but always reads the file into memory (the path taken when mapping fails).
  bool OpenCopy(const std::string& path);
  void Close();

  bool IsOpen() const { return open_; }
  /// True while the bytes come from a mapping, false for the in-memory copy.
  bool IsMapped() const { return mapping_ != nullptr; }
  const char* Data() const { return data_; }
  size_t Size() const { return size_; }
  std::string_view Bytes() const { return {data_, size_}; }

 private:
  bool OpenFile(const std::string& path, bool allowMap);

  bool open_ = false;
  void* mapping_ = nullptr;  // the mapped region, or null for a copy
  std::string copy_;         // the bytes when the file is not mapped
  const char* data_ = nullptr;
  size_t size_ = 0;
};

}  // namespace platform
