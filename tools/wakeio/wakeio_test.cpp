#include "tools/wakeio/wakeio.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "platform/test_pty.h"

namespace wakeio {
namespace {

namespace fs = std::filesystem;

// Records which device each call was for.
struct RecordingPorts : platform::PortInit {
  platform::PortInitResult InitSerialPort(const std::string& device) override {
    calls.push_back("serial " + device);
    return platform::PortInitResult::kMissing;
  }
  platform::PortInitResult ResetParallelPort(const std::string& device) override {
    calls.push_back("parallel " + device);
    return platform::PortInitResult::kMissing;
  }
  std::vector<std::string> calls;
};

constexpr const char* kTitle = "\nMirvak initialise port utility";
constexpr const char* kSyntax =
    "\nSyntax: WAKEIO PortType PortNumber\n\n"
    "   e.g. WAKEIO S 2, for COM 2\n"
    "        WAKEIO P 1, for LPT 1\n";

TEST(WakeioTest, MessagesAndThePortTouched) {
  const struct {
    std::vector<std::string> args;
    std::string after;  // what follows the title
    std::string call;   // empty: no port touched
  } cases[] = {
      {{}, kSyntax, ""},
      {{"S"}, kSyntax, ""},
      {{"S", "1", "2"}, kSyntax, ""},
      {{"X", "1"}, "Invalid PortType\n", ""},
      {{"", "1"}, "Invalid PortType\n", ""},
      {{"S", "0"}, "Invalid PortNumber\n", ""},
      {{"S", "5"}, "Invalid PortNumber\n", ""},
      {{"P", "-1"}, "Invalid PortNumber\n", ""},
      {{"S", "2x"}, "Invalid PortNumber\n", ""},
      {{"S", ""}, "Invalid PortNumber\n", ""},
      // Only the first character of the type counts, in either case.
      {{"SERIAL", "1"}, ", serial port 1\n", "serial /dev/ttyS0"},
      {{"s", "2"}, ", serial port 2\n", "serial /dev/ttyS1"},
      {{"S", "4"}, ", serial port 4\n", "serial /dev/ttyS3"},
      {{"P", "3"}, ", parallel port 3\n", "parallel /dev/parport2"},
      {{"parallel", "1"}, ", parallel port 1\n", "parallel /dev/parport0"},
  };
  for (const auto& c : cases) {
    std::string label;
    for (const std::string& a : c.args) label += "[" + a + "]";
    RecordingPorts ports;
    std::ostringstream out;
    EXPECT_EQ(RunWakeio(c.args, out, ports, PortDevices{}), 0) << label;
    EXPECT_EQ(out.str(), kTitle + c.after) << label;
    const std::vector<std::string> expected =
        c.call.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.call};
    EXPECT_EQ(ports.calls, expected) << label;
  }
}

// The real port code on a pseudo-terminal standing in for COM1: it comes out
// at 9600 baud, 8 data bits, no parity, 1 stop bit. (A pseudo-terminal keeps
// the speed and the stop bits it is given, but always has 8 bits without
// parity, so the line starts at 1200 baud with 2 stop bits.)
TEST(WakeioTest, SetsATerminalTo9600EightNOne) {
  platform::testing::TestPty pty;
  ASSERT_TRUE(pty.ok());
  ASSERT_TRUE(pty.SetLineSettings("1200 8N2"));
  ASSERT_EQ(pty.LineSettings(), "1200 8N2");

  const fs::path dir = fs::temp_directory_path() / "mirvak_wakeio_pty";
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::create_symlink(pty.SlavePath(), dir / "ttyS0");

  platform::SystemPortInit ports;
  std::ostringstream out;
  EXPECT_EQ(RunWakeio({"S", "1"}, out, ports, {.serialPrefix = (dir / "ttyS").string()}), 0);
  fs::remove_all(dir);
  EXPECT_EQ(out.str(), std::string(kTitle) + ", serial port 1\n");

  EXPECT_EQ(pty.LineSettings(), "9600 8N1");
}

// A port that is not there is left alone, and confirmed all the same.
TEST(WakeioTest, MissingPortsAreConfirmed) {
  platform::SystemPortInit ports;
  const PortDevices nowhere{.serialPrefix = "/nonexistent/ttyS",
                            .parallelPrefix = "/nonexistent/parport"};
  std::ostringstream serial, parallel;
  EXPECT_EQ(RunWakeio({"S", "2"}, serial, ports, nowhere), 0);
  EXPECT_EQ(RunWakeio({"P", "1"}, parallel, ports, nowhere), 0);
  EXPECT_EQ(serial.str(), std::string(kTitle) + ", serial port 2\n");
  EXPECT_EQ(parallel.str(), std::string(kTitle) + ", parallel port 1\n");
}

}  // namespace
}  // namespace wakeio
