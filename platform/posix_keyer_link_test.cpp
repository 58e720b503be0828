/*
 * Exercises PosixKeyerLink against real endpoints: UDP listeners on loopback, plain files and
 * FIFOs in a per-test directory, and a running cwdaemon when one is installed. UdpListener stands
 * in for a keyer program and returns each datagram as text, so the tests compare exactly what the
 * link put on the wire. Each test drives one link through several Send calls. This checks that the
 * link reopens its socket or path when the target text changes or after a failure, and that its
 * destructor switches PTT off.
 */
#include "platform/posix_keyer_link.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

// Passed to posix_spawn so cwdaemon inherits the test's environment.
extern char** environ;

namespace platform {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A UDP socket bound on loopback, as a keyer program would listen.
class UdpListener {
 public:
  UdpListener() {
    fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    // Zeroed, so the port is 0 and the kernel picks a free one; getsockname then reads back which
    // port it chose.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof a;
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&a), size) == 0 &&
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &size) == 0) {
      // port_ stays 0 when bind or getsockname fails, which the tests assert against.
      port_ = ntohs(a.sin_port);
    }
  }
  ~UdpListener() { Close(); }
  void Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
  int port() const { return port_; }
  std::string target(const char* kind = "udp") const {
    return std::string(kind) + ":127.0.0.1:" + std::to_string(port_);
  }
  /// The next datagram, or "(none)" when none came within waitMs.
  std::string Receive(int waitMs = 2000) {
    pollfd p{fd_, POLLIN, 0};
    // A timeout or an error from poll both count as nothing received.
    if (::poll(&p, 1, waitMs) != 1) return "(none)";
    char buffer[512];
    const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
    return n < 0 ? "(error)" : std::string(buffer, static_cast<size_t>(n));
  }

 private:
  int fd_ = -1;
  int port_ = 0;
};

struct PosixKeyerLinkTest : ::testing::Test {
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("mirvak_keyer_link_" +
           std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  static std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }

  fs::path dir;
  PosixKeyerLink link;
};

TEST_F(PosixKeyerLinkTest, UdpSendsOneWrappedDatagramPerPayload) {
  UdpListener keyer;
  ASSERT_NE(keyer.port(), 0);
  EXPECT_EQ(link.Send(keyer.target(), "1;CQ TEST OK1KHL;120;0"), KeyerLinkResult::kSent);
  EXPECT_EQ(link.Send(keyer.target(), "8"), KeyerLinkResult::kSent);
  // Each payload arrives as a datagram of its own, wrapped in "{$MirvakWVK;1;" and "}", in the
  // order sent.
  EXPECT_EQ(keyer.Receive(), "{$MirvakWVK;1;1;CQ TEST OK1KHL;120;0}");
  EXPECT_EQ(keyer.Receive(), "{$MirvakWVK;1;8}");

  // Another target takes over at once.
  UdpListener other;
  // A different target text closes the old socket and opens one for the new target, so the first
  // listener gets nothing more; the 100 ms wait keeps that negative check short.
  EXPECT_EQ(link.Send(other.target(), "3;125"), KeyerLinkResult::kSent);
  EXPECT_EQ(other.Receive(), "{$MirvakWVK;1;3;125}");
  EXPECT_EQ(keyer.Receive(100), "(none)");
}

// A link that is destroyed with PTT on switches it off; one without sends nothing more.
TEST_F(PosixKeyerLinkTest, PttGoesOffWhenTheLinkEnds) {
  UdpListener keyer;
  {
    PosixKeyerLink ending;
    EXPECT_EQ(ending.Send(keyer.target(), "4"), KeyerLinkResult::kSent);
    EXPECT_EQ(ending.Send(keyer.target(), "1;CQ;100;0"), KeyerLinkResult::kSent);
  }
  // The two payloads the link was told to send come first, then the "8" its destructor sent
  // because PTT was still on.
  EXPECT_EQ(keyer.Receive(), "{$MirvakWVK;1;4}");
  EXPECT_EQ(keyer.Receive(), "{$MirvakWVK;1;1;CQ;100;0}");
  EXPECT_EQ(keyer.Receive(), "{$MirvakWVK;1;8}");
  {
    PosixKeyerLink ending;
    EXPECT_EQ(ending.Send(keyer.target(), "4"), KeyerLinkResult::kSent);
    // "8" clears the PTT flag, so this destructor sends nothing and the short receive below finds
    // no third datagram.
    EXPECT_EQ(ending.Send(keyer.target(), "8"), KeyerLinkResult::kSent);
  }
  EXPECT_EQ(keyer.Receive(), "{$MirvakWVK;1;4}");
  EXPECT_EQ(keyer.Receive(), "{$MirvakWVK;1;8}");
  EXPECT_EQ(keyer.Receive(100), "(none)");
}

TEST_F(PosixKeyerLinkTest, UdpWithoutListenerIsRefused) {
  UdpListener gone;
  const std::string target = gone.target();
  // Closing the listener frees the port, leaving a numeric target with nothing bound behind it.
  gone.Close();
  // On loopback the refusal comes back with the datagram itself.
  EXPECT_EQ(link.Send(target, "4"), KeyerLinkResult::kRefused);
  EXPECT_EQ(link.Send(target, "8"), KeyerLinkResult::kRefused);
}

TEST_F(PosixKeyerLinkTest, TargetsThatCannotBeUsed) {
  EXPECT_EQ(link.Send("", "4"), KeyerLinkResult::kNoTarget);
  // A host name instead of a numeric address is rejected, and so is a cwdaemon target without a
  // port.
  EXPECT_EQ(link.Send("udp:keyer.example.org:6789", "4"), KeyerLinkResult::kBadTarget);
  EXPECT_EQ(link.Send("cwdaemon:127.0.0.1", "4"), KeyerLinkResult::kBadTarget);
  const fs::path missing = dir / "keyer.fifo";
  // Paths are opened without being created, so a missing path gives kMissing and stays missing.
  EXPECT_EQ(link.Send(missing.string(), "4"), KeyerLinkResult::kMissing);
  EXPECT_FALSE(fs::exists(missing));                                  // not made into a plain file
  EXPECT_EQ(link.Send(dir.string(), "4"), KeyerLinkResult::kFailed);  // a directory
}

TEST_F(PosixKeyerLinkTest, FileGetsOneLinePerPayload) {
  const fs::path file = dir / "keyer.txt";
  // The file is created empty first, because the link appends only to a path that already exists.
  std::ofstream(file) << "";
  EXPECT_EQ(link.Send(file.string(), "4"), KeyerLinkResult::kSent);
  EXPECT_EQ(link.Send(file.string(), "1;CQ TEST OK1KHL;120;5"), KeyerLinkResult::kSent);
  EXPECT_EQ(link.Send(file.string(), "8"), KeyerLinkResult::kSent);
  EXPECT_EQ(ReadFile(file),
            "{$MirvakWVK;1;4}\n{$MirvakWVK;1;1;CQ TEST OK1KHL;120;5}\n{$MirvakWVK;1;8}\n");
}

TEST_F(PosixKeyerLinkTest, FifoWithAndWithoutReader) {
  const fs::path fifo = dir / "keyer.fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

  // Nobody reads: refused at once, never waiting for a reader.
  const auto start = Clock::now();
  // Opening a FIFO for writing without blocking fails at once when nobody reads it. Nothing stays
  // open after that, so the second payload tries again and fails the same way.
  EXPECT_EQ(link.Send(fifo.string(), "4"), KeyerLinkResult::kNoReader);
  EXPECT_EQ(link.Send(fifo.string(), "8"), KeyerLinkResult::kNoReader);
  EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(500));

  // A reader: every payload is a line of its own.
  int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  // The reader was opened without blocking so that its own open does not wait for a writer.
  ASSERT_GE(reader, 0);
  EXPECT_EQ(link.Send(fifo.string(), "3;130"), KeyerLinkResult::kSent);
  EXPECT_EQ(link.Send(fifo.string(), "8"), KeyerLinkResult::kSent);
  char buffer[256];
  // Both lines sit in the FIFO together, so one read returns them just as they were written.
  ssize_t n = ::read(reader, buffer, sizeof buffer);
  EXPECT_EQ(std::string(buffer, n > 0 ? static_cast<size_t>(n) : 0),
            "{$MirvakWVK;1;3;130}\n{$MirvakWVK;1;8}\n");

  // The reader goes away: reported, and the program is not ended by SIGPIPE.
  ::close(reader);
  // The first write after the reader left fails with EPIPE, and the link closes its descriptor.
  // The second send reopens the path and gets kNoReader from the open itself.
  EXPECT_EQ(link.Send(fifo.string(), "4"), KeyerLinkResult::kNoReader);
  EXPECT_EQ(link.Send(fifo.string(), "4"), KeyerLinkResult::kNoReader);
  sigset_t pending;
  sigpending(&pending);
  // The link takes off any SIGPIPE its writes raised, so none is left pending for the test
  // process.
  EXPECT_EQ(sigismember(&pending, SIGPIPE), 0);

  // A new reader gets the next payload.
  reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(reader, 0);
  // The path was closed after the failure, so this send opens it again and reaches the new reader.
  EXPECT_EQ(link.Send(fifo.string(), "8"), KeyerLinkResult::kSent);
  n = ::read(reader, buffer, sizeof buffer);
  EXPECT_EQ(std::string(buffer, n > 0 ? static_cast<size_t>(n) : 0), "{$MirvakWVK;1;8}\n");
  ::close(reader);
}

TEST_F(PosixKeyerLinkTest, CwdaemonGetsItsOwnRequests) {
  UdpListener daemon;
  const std::string target = daemon.target("cwdaemon");
  // A cwdaemon target gets its own request datagrams instead of the wrapped text: these two
  // payloads give the four datagrams below, in order, and nothing more.
  EXPECT_EQ(link.Send(target, "1;CQ TEST OK1KHL;120;0"), KeyerLinkResult::kSent);
  EXPECT_EQ(link.Send(target, "8"), KeyerLinkResult::kSent);
  EXPECT_EQ(daemon.Receive(),
            "\x1b"
            "224");
  EXPECT_EQ(daemon.Receive(), "CQ TEST OK1KHL");
  EXPECT_EQ(daemon.Receive(),
            "\x1b"
            "4");
  EXPECT_EQ(daemon.Receive(),
            "\x1b"
            "a0");
  EXPECT_EQ(daemon.Receive(100), "(none)");
}

// Debian's cwdaemon, run in the foreground on a free loopback port with its
// null keying device and no sound, its debug output in a file: it must have
// taken the speed, the text and the PTT switches the link sent.
std::string FindCwdaemon() {
  // Only these fixed locations are checked, and the first executable one is used; an empty result
  // makes the test skip.
  for (const char* path : {"/usr/sbin/cwdaemon", "/usr/bin/cwdaemon", "/usr/local/sbin/cwdaemon"}) {
    if (::access(path, X_OK) == 0) return path;
  }
  return "";
}

bool PortIsBound(int port) {
  char hex[8];
  // Formats the port as four upper-case hex digits between a colon and a blank, the way
  // /proc/net/udp writes ports; for example, port 6789 gives ":1A85 ".
  std::snprintf(hex, sizeof hex, ":%04X ", port);
  std::ifstream table("/proc/net/udp");
  std::string line;
  while (std::getline(table, line)) {
    if (line.find(hex) != std::string::npos && line.find(hex) < 40) return true;
  }
  return false;
}

TEST_F(PosixKeyerLinkTest, RealCwdaemonTakesTextSpeedAndPtt) {
  const std::string program = FindCwdaemon();
  if (program.empty()) GTEST_SKIP() << "no cwdaemon (Debian package cwdaemon)";
  int port = 0;
  {
    UdpListener free;
    // The listener is bound only to learn a free port. Leaving the scope closes it, so cwdaemon
    // can bind that port itself.
    port = free.port();
  }
  ASSERT_NE(port, 0);
  const fs::path log = dir / "cwdaemon.log";
  const std::string portText = std::to_string(port);
  const char* argv[] = {"cwdaemon",       "-n", "-x", "n",  "-d",     "null", "-p",
                        portText.c_str(), "-y", "i",  "-f", "stderr", nullptr};
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  // Standard input and output go to /dev/null, and standard error goes to the log file, where the
  // debug output is read back below.
  posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&files, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = 0;
  const int spawned =
      posix_spawn(&pid, program.c_str(), &files, nullptr, const_cast<char* const*>(argv), environ);
  posix_spawn_file_actions_destroy(&files);
  ASSERT_EQ(spawned, 0);
  // Ends cwdaemon with SIGTERM and reaps it; it is called on every path after a successful spawn.
  auto stop = [&] {
    ::kill(pid, SIGTERM);
    int status = 0;
    ::waitpid(pid, &status, 0);
  };

  // One 10-second deadline covers both the wait for cwdaemon to bind and the wait for its log.
  const auto deadline = Clock::now() + std::chrono::seconds(10);
  while (!PortIsBound(port) && Clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  if (!PortIsBound(port)) {
    stop();
    FAIL() << "cwdaemon did not listen on port " << port << ":\n" << ReadFile(log);
  }

  const std::string target = "cwdaemon:127.0.0.1:" + portText;
  EXPECT_EQ(link.Send(target, "4"), KeyerLinkResult::kSent);
  EXPECT_EQ(link.Send(target, "1;CQ TEST OK1KHL;120;0"), KeyerLinkResult::kSent);
  EXPECT_EQ(link.Send(target, "3;150"), KeyerLinkResult::kSent);
  EXPECT_EQ(link.Send(target, "8"), KeyerLinkResult::kSent);

  // What cwdaemon says it took, in the order sent.
  const std::vector<std::string> expected = {
      "requested PTT state: \"1\"",  "requested morse speed [wpm]: \"24\"",
      "request: \"CQ TEST OK1KHL\"", "requested morse speed [wpm]: \"30\"",
      "escaped request: \"<ESC>4\"", "requested PTT state: \"0\"",
  };
  // Each expected line must be found at or after the place where the previous one was found, so
  // the log must show them in the order they were sent.
  auto allThere = [&](const std::string& text) {
    size_t at = 0;
    for (const std::string& line : expected) {
      at = text.find(line, at);
      if (at == std::string::npos) return false;
    }
    return true;
  };
  std::string text;
  // The log is read again every 20 ms until it holds every line or the deadline passes; text keeps
  // the last read for the failure message.
  while (!allThere(text = ReadFile(log)) && Clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  stop();
  EXPECT_TRUE(allThere(text)) << text;
}

}  // namespace
}  // namespace platform
