#include "platform/port_init.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace platform {
namespace {

namespace fs = std::filesystem;

// Ports that are not there, or files that are no ports, are left as they are.
// (The serial settings on a real terminal are checked by WAKEIO's test.)
TEST(PortInitTest, LeavesAloneWhatIsNoPort) {
  SystemPortInit ports;
  EXPECT_EQ(ports.InitSerialPort("/nonexistent/ttyS0"), PortInitResult::kMissing);
  EXPECT_EQ(ports.ResetParallelPort("/nonexistent/parport0"), PortInitResult::kMissing);

  const fs::path file = fs::temp_directory_path() / "mirvak_port_init_plain";
  std::ofstream(file, std::ios::binary) << "data";
  EXPECT_EQ(ports.InitSerialPort(file.string()), PortInitResult::kFailed);
  EXPECT_EQ(ports.ResetParallelPort(file.string()), PortInitResult::kFailed);
  std::ifstream in(file, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
            "data");
  fs::remove(file);
}

}  // namespace
}  // namespace platform
