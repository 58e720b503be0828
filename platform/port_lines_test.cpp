#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "platform/parallel_port_lines.h"
#include "platform/serial_port_lines.h"
#include "platform/test_pty.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// A pseudo-terminal has no modem lines (the kernel refuses TIOCMBIC on it),
// so the serial port can only be shown to refuse it, as it refuses every
// path that cannot key a transmitter; nothing is left open or armed.
TEST(PortLinesOpen, PathsThatCannotKeyATransmitterAreRefusedWithTheReason) {
  testing::TestPty pty;
  ASSERT_TRUE(pty.ok());
  const std::string ptyPath = ::ptsname(pty.master());
  const fs::path file = fs::temp_directory_path() / ("mirvak_port_" + std::to_string(::getpid()));
  std::ofstream(file) << "x";
  const std::string missing = "/nonexistent/ttyUSB0";

  std::string error;
  EXPECT_EQ(SerialPortLines::Open(ptyPath, error), nullptr);
  EXPECT_EQ(error, ptyPath + ": no modem lines");
  EXPECT_EQ(SerialPortLines::Open(file.string(), error), nullptr);
  EXPECT_EQ(error, file.string() + ": not a terminal");
  EXPECT_EQ(SerialPortLines::Open(missing, error), nullptr);
  EXPECT_EQ(error, missing + ": No such file or directory");

  const auto fixed = ParallelPortLines::OffStyle::kFixed;
  EXPECT_EQ(ParallelPortLines::Open(file.string(), fixed, error), nullptr);
  EXPECT_EQ(error, file.string() + ": not a parallel port");
  EXPECT_EQ(ParallelPortLines::Open(ptyPath, fixed, error), nullptr);
  EXPECT_EQ(error, ptyPath + ": not a parallel port");
  EXPECT_EQ(ParallelPortLines::Open("/nonexistent/parport0", fixed, error), nullptr);
  EXPECT_EQ(error, "/nonexistent/parport0: No such file or directory");
  fs::remove(file);
}

}  // namespace
}  // namespace platform
