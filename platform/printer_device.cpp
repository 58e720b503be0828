#include "platform/printer_device.h"

#include <fcntl.h>
#include <linux/lp.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

extern char** environ;

namespace platform {

namespace {

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Writes all bytes without letting a closed pipe kill the program: SIGPIPE
// is blocked for the write and a pending one is taken off again.
bool WriteAllNoSigpipe(int fd, std::string_view bytes) {
  sigset_t pipeSet, old;
  sigemptyset(&pipeSet);
  sigaddset(&pipeSet, SIGPIPE);
  sigset_t pending;
  sigpending(&pending);
  const bool wasPending = sigismember(&pending, SIGPIPE) == 1;
  pthread_sigmask(SIG_BLOCK, &pipeSet, &old);
  bool ok = true;
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      // A device opened without blocking: wait until it takes more.
      pollfd p{fd, POLLOUT, 0};
      if (::poll(&p, 1, 10000) <= 0) {
        ok = false;
        break;
      }
      continue;
    }
    if (n <= 0) {
      ok = false;
      break;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  if (!wasPending) {
    const timespec zero{0, 0};
    while (sigtimedwait(&pipeSet, nullptr, &zero) == SIGPIPE) {
    }
  }
  pthread_sigmask(SIG_SETMASK, &old, nullptr);
  return ok;
}

bool IsDevice(const struct stat& st) { return S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode); }

// Opens a printer path for appending, or gives -1. Only a device, a FIFO or a
// plain data file: never create a file, and never write into a program. A
// symbolic link is followed only to a device (udev names printers so); one
// that leads to a file is refused, so a link planted at a file's name cannot
// send the printout into another file.
int OpenPrinterPath(const std::string& path) {
  constexpr int kFlags = O_WRONLY | O_APPEND | O_NOCTTY | O_NONBLOCK | O_CLOEXEC;
  int fd = ::open(path.c_str(), kFlags | O_NOFOLLOW);
  bool viaLink = false;
  if (fd < 0 && errno == ELOOP) {
    struct stat target {};
    if (::stat(path.c_str(), &target) != 0 || !IsDevice(target)) return -1;
    fd = ::open(path.c_str(), kFlags);
    viaLink = true;
  }
  if (fd < 0) return -1;
  // Checked on what was opened, so a path swapped meanwhile changes nothing.
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    ::close(fd);
    return -1;
  }
  const bool dataFile = S_ISREG(st.st_mode) && (st.st_mode & 0111) == 0;
  if (!IsDevice(st) && !(dataFile && !viaLink)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Whether a command child has ended; reaps it when it has.
bool ChildEnded(pid_t pid) {
  int status = 0;
  const pid_t r = ::waitpid(pid, &status, WNOHANG);
  return r == pid || (r < 0 && errno == ECHILD);
}

}  // namespace

PrinterTarget ParsePrinterTarget(std::string_view configured) {
  configured = Trim(configured);
  PrinterTarget target;
  if (!configured.empty() && configured.front() == '|') {
    target.kind = PrinterTarget::Kind::kCommand;
    target.text = std::string(Trim(configured.substr(1)));
  } else {
    target.kind = PrinterTarget::Kind::kDevice;
    target.text = std::string(configured);
  }
  return target;
}

struct ConfiguredPrinters::Open_ {
  int fd = -1;
  pid_t child = -1;  ///< the command reading fd, or -1 for a device
};

ConfiguredPrinters::ConfiguredPrinters(std::map<int, PrinterTarget> targets)
    : targets_(std::move(targets)) {}

ConfiguredPrinters::~ConfiguredPrinters() {
  while (!open_.empty()) Close(open_.begin()->first);
  for (pid_t pid : children_) {
    int status = 0;
    ::waitpid(pid, &status, 0);
  }
}

bool ConfiguredPrinters::Open(int n) {
  // Reap commands of earlier print runs that have ended meanwhile.
  std::erase_if(children_, [](pid_t pid) { return ChildEnded(pid); });
  if (open_.count(n) != 0) return true;
  auto it = targets_.find(n);
  if (it == targets_.end() || it->second.text.empty()) return false;
  const PrinterTarget& target = it->second;
  auto open = std::make_unique<Open_>();

  if (target.kind == PrinterTarget::Kind::kDevice) {
    open->fd = OpenPrinterPath(target.text);
    if (open->fd < 0) return false;
  } else {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[0], 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    // The command is the user's own configuration, run exactly as written.
    std::string command = target.text;
    char shell[] = "/bin/sh";
    char dashC[] = "-c";
    char* argv[] = {shell, dashC, command.data(), nullptr};
    pid_t pid = -1;
    const int error = posix_spawn(&pid, "/bin/sh", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[0]);
    if (error != 0) {
      ::close(fds[1]);
      return false;
    }
    open->fd = fds[1];
    open->child = pid;
  }
  open_[n] = std::move(open);
  return true;
}

bool ConfiguredPrinters::Ready(int n) {
  auto it = open_.find(n);
  if (it == open_.end()) return false;
  const Open_& o = *it->second;
  if (o.child < 0) {
    int status = 0;
    if (::ioctl(o.fd, LPGETSTATUS, &status) == 0) {
      // Status register: bit 7 set is "not busy", bit 3 set is "no error".
      return (status & LP_PBUSY) != 0 && (status & LP_PERRORP) != 0;
    }
  } else {
    int status = 0;
    if (::waitpid(o.child, &status, WNOHANG) != 0) return false;  // the command has ended
  }
  pollfd p{o.fd, POLLOUT, 0};
  return ::poll(&p, 1, 0) == 1 && (p.revents & POLLOUT) != 0 &&
         (p.revents & (POLLERR | POLLHUP)) == 0;
}

bool ConfiguredPrinters::Write(int n, std::string_view bytes) {
  auto it = open_.find(n);
  if (it == open_.end()) return false;
  return WriteAllNoSigpipe(it->second->fd, bytes);
}

bool ConfiguredPrinters::Flush(int n) {
  auto it = open_.find(n);
  if (it == open_.end()) return false;
  // Nothing is buffered here; a device gets what was written on its way.
  if (it->second->child < 0) ::fsync(it->second->fd);
  return true;
}

void ConfiguredPrinters::Close(int n) {
  auto it = open_.find(n);
  if (it == open_.end()) return;
  Open_& o = *it->second;
  ::close(o.fd);
  if (o.child >= 0) {
    // The command ends once its input is closed; wait a little for it, and
    // reap it later when it takes longer (a print queue may be slow).
    bool ended = ChildEnded(o.child);
    for (int i = 0; i < 50 && !ended; ++i) {
      const timespec tenMs{0, 10'000'000};
      nanosleep(&tenMs, nullptr);
      ended = ChildEnded(o.child);
    }
    if (!ended) children_.push_back(o.child);
  }
  open_.erase(it);
}

}  // namespace platform
