#include "platform/posix_disk.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <random>

namespace platform {
namespace {

std::string ErrorText(const std::string& what, const std::string& path) {
  return what + " " + path + ": " + std::strerror(errno);
}

std::string DirectoryOf(const std::string& path) {
  auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Writes all bytes, going on after short writes; false on an error.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) {
      errno = ENOSPC;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

EntryKind KindOfMode(mode_t mode) {
  if (S_ISREG(mode)) return EntryKind::kFile;
  if (S_ISDIR(mode)) return EntryKind::kDirectory;
  return EntryKind::kOther;
}

std::string RandomLetters() {
  static constexpr char kLetters[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device random;
  std::string letters;
  for (int i = 0; i < 6; ++i) letters += kLetters[random() % (sizeof kLetters - 1)];
  return letters;
}

}  // namespace

// Creates a new file beside path under a name no one else holds:
// path + "." + six characters + ".tmp~", made with O_EXCL, so that a file or
// link already standing at that name is never opened. Gives the open
// descriptor and the name, or -1.
int PosixDisk::CreateUniqueTemporary(const std::string& path, unsigned mode, std::string& name) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = path + "." + (temporaryNames_ ? temporaryNames_() : RandomLetters()) + ".tmp~";
    int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                    static_cast<mode_t>(mode));
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

std::optional<std::string> PosixDisk::ReadWhole(const std::string& path) {
  return ReadHead(path, SIZE_MAX);
}

std::optional<std::string> PosixDisk::ReadHead(const std::string& path, size_t maxBytes) {
  // O_NONBLOCK so that a FIFO planted under a data file's name cannot hang the open.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  std::string bytes;
  char buffer[65536];
  while (bytes.size() < maxBytes) {
    size_t want = std::min(sizeof buffer, maxBytes - bytes.size());
    ssize_t n = ::read(fd, buffer, want);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return bytes;
}

EntryKind PosixDisk::KindOf(const std::string& path, bool noFollow) {
  struct stat st {};
  int rc = noFollow ? ::lstat(path.c_str(), &st) : ::stat(path.c_str(), &st);
  if (rc != 0) return errno == ENOENT || errno == ENOTDIR ? EntryKind::kMissing : EntryKind::kOther;
  return KindOfMode(st.st_mode);
}

int64_t PosixDisk::SizeOf(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  return static_cast<int64_t>(st.st_size);
}

std::vector<DirEntry> PosixDisk::List(const std::string& directory) {
  std::vector<DirEntry> entries;
  DIR* dir = ::opendir(directory.empty() ? "." : directory.c_str());
  if (!dir) return entries;
  while (const dirent* e = ::readdir(dir)) {
    std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    entries.push_back({name, KindOf(directory + "/" + name)});
  }
  ::closedir(dir);
  std::sort(entries.begin(), entries.end(),
            [](const DirEntry& a, const DirEntry& b) { return a.name < b.name; });
  return entries;
}

bool PosixDisk::SameFile(const std::string& a, const std::string& b) {
  struct stat sa {};
  struct stat sb {};
  if (::stat(a.c_str(), &sa) != 0 || ::stat(b.c_str(), &sb) != 0) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool PosixDisk::MakeDirectories(const std::string& path) {
  if (path.empty()) return false;
  for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    std::string part = path.substr(0, slash);
    if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
    if (slash == std::string::npos) break;
  }
  return KindOf(path) == EntryKind::kDirectory;
}

bool PosixDisk::Remove(const std::string& path) {
  return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

bool PosixDisk::RemoveEmptyDirectory(const std::string& path) {
  // rmdir removes nothing but an empty directory, and not a link to one.
  return ::rmdir(path.c_str()) == 0 || errno == ENOENT;
}

bool PosixDisk::Rename(const std::string& from, const std::string& to) {
  // A hard link fails when the target exists, so nothing is ever replaced.
  if (::link(from.c_str(), to.c_str()) != 0) return false;
  if (::unlink(from.c_str()) != 0) {
    ::unlink(to.c_str());
    return false;
  }
  return true;
}

int64_t PosixDisk::FreeBytes(const std::string& directory) {
  struct statvfs fs {};
  if (::statvfs(directory.empty() ? "." : directory.c_str(), &fs) != 0) return -1;
  return static_cast<int64_t>(fs.f_bavail) * static_cast<int64_t>(fs.f_frsize);
}

WriteResult PosixDisk::WriteWhole(const std::string& path, std::string_view bytes) {
  // What stands at the target decides the mode of the new file; a link or
  // anything but a regular file is never written through.
  mode_t mode = 0644;
  bool keepMode = false;
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0) {
    if (S_ISLNK(st.st_mode))
      return {false, "refusing to write through the symbolic link " + path, true};
    if (!S_ISREG(st.st_mode))
      return {false, "refusing to write over " + path + ": not a regular file", true};
    mode = st.st_mode & 07777;
    keepMode = true;
  } else if (errno != ENOENT) {
    return {false, ErrorText("cannot examine", path)};
  }

  std::string temp;
  int fd = CreateUniqueTemporary(path, mode, temp);
  if (fd < 0) return {false, ErrorText("cannot create a temporary file for", path)};
  // The mode given to open is cut by the umask; the old file's mode is set exactly.
  if (keepMode) ::fchmod(fd, mode);
  if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) {
    WriteResult failed{false, ErrorText("cannot write", temp)};
    ::close(fd);
    ::unlink(temp.c_str());
    return failed;
  }
  if (::close(fd) != 0) {
    WriteResult failed{false, ErrorText("cannot close", temp)};
    ::unlink(temp.c_str());
    return failed;
  }
  // rename replaces whatever name stands at path, a link planted meanwhile
  // included, and never writes through it.
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    WriteResult failed{false, ErrorText("cannot rename to", path)};
    ::unlink(temp.c_str());
    return failed;
  }
  // The rename itself is only durable once the directory is flushed.
  int dir = ::open(DirectoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return {};
}

WriteResult PosixDisk::Append(const std::string& path, std::string_view bytes) {
  // O_NOFOLLOW refuses a link at the name; O_NONBLOCK keeps a FIFO from
  // hanging the open (it is refused below).
  int fd =
      ::open(path.c_str(), O_RDWR | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) {
    if (errno == ELOOP)
      return {false, "refusing to append through the symbolic link " + path, true};
    return {false, ErrorText("cannot open", path)};
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    WriteResult failed{false, ErrorText("cannot read the size of", path)};
    ::close(fd);
    return failed;
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    return {false, "refusing to append to " + path + ": not a regular file", true};
  }
  const off_t oldLength = st.st_size;
  std::string text;
  if (oldLength > 0) {
    char last = '\n';
    if (::pread(fd, &last, 1, oldLength - 1) != 1) {
      WriteResult failed{false, ErrorText("cannot read the end of", path)};
      ::close(fd);
      return failed;
    }
    if (last != '\n') text = "\r\n";
  }
  text += bytes;
  ssize_t n;
  do {
    n = ::write(fd, text.data(), text.size());
  } while (n < 0 && errno == EINTR);
  bool ok = n == static_cast<ssize_t>(text.size());
  if (!ok && n >= 0) errno = ENOSPC;
  WriteResult result;
  if (ok && ::fdatasync(fd) != 0) ok = false;
  if (!ok) {
    result = {false, ErrorText("cannot append to", path)};
    // Never leave half a line behind: cut the file back to what it was.
    if (::ftruncate(fd, oldLength) == 0) ::fdatasync(fd);
  }
  ::close(fd);
  return result;
}

}  // namespace platform
