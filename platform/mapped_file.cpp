#include "platform/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace platform {
namespace {

// Reads until the end of the file; the size from fstat is only a hint, since files of
// /proc report 0. False on a read error.
bool ReadAll(int fd, std::string& out) {
  out.clear();
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) return true;
    out.append(buffer, static_cast<size_t>(n));
  }
}

}  // namespace

MappedFile::~MappedFile() { Close(); }

MappedFile::MappedFile(MappedFile&& other) noexcept { *this = std::move(other); }

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
  if (this == &other) return *this;
  Close();
  open_ = std::exchange(other.open_, false);
  mapping_ = std::exchange(other.mapping_, nullptr);
  size_ = std::exchange(other.size_, 0);
  copy_ = std::move(other.copy_);
  data_ = mapping_ != nullptr ? static_cast<const char*>(mapping_) : copy_.data();
  other.copy_.clear();
  other.data_ = nullptr;
  return *this;
}

bool MappedFile::Open(const std::string& path) { return OpenFile(path, true); }

bool MappedFile::OpenCopy(const std::string& path) { return OpenFile(path, false); }

bool MappedFile::OpenFile(const std::string& path, bool allowMap) {
  Close();
  // O_NONBLOCK so that a FIFO planted under the database's name cannot hang the
  // open; only a regular file is read.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return false;
  }
  if (allowMap && S_ISREG(st.st_mode) && st.st_size > 0) {
    void* p = ::mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    if (p != MAP_FAILED) {
      mapping_ = p;
      size_ = static_cast<size_t>(st.st_size);
      data_ = static_cast<const char*>(p);
    }
  }
  if (mapping_ == nullptr) {
    if (!ReadAll(fd, copy_)) {
      ::close(fd);
      copy_.clear();
      return false;
    }
    size_ = copy_.size();
    data_ = copy_.data();
  }
  // The mapping lives on without the descriptor.
  ::close(fd);
  open_ = true;
  return true;
}

void MappedFile::Close() {
  if (mapping_ != nullptr) ::munmap(mapping_, size_);
  mapping_ = nullptr;
  copy_.clear();
  copy_.shrink_to_fit();
  data_ = nullptr;
  size_ = 0;
  open_ = false;
}

}  // namespace platform
