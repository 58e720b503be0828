/*
 * Checks that the run's printers and keyer port are opened again to match the current set-up, and
 * that a printer a test put in itself is kept. Each test works in its own temporary directory
 * holding two empty printer files, with a RunContext built over fake devices. Printing goes
 * through state.printer, as the logger does.
 */
#include "logger/start/run_devices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_disk.h"
#include "platform/fake/fake_environment.h"
#include "platform/fake/fake_keyboard.h"
#include "platform/fake/fake_printer.h"
#include "platform/fake/fake_speaker.h"

namespace logger {
namespace {

namespace fs = std::filesystem;

struct RunDevicesTest : ::testing::Test {
  RunDevicesTest() {
    dir = fs::temp_directory_path() /
          ("mirvak_devices_" +
           std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears anything left from an earlier run of the same test, since the directory is named
    // after the test.
    fs::remove_all(dir);
    fs::create_directories(dir);
    // A printer file is appended to, never made.
    std::ofstream(dir / "A.PRN");
    std::ofstream(dir / "B.PRN");
  }
  ~RunDevicesTest() override { fs::remove_all(dir); }
  std::string Read(const std::string& name) const {
    std::ifstream in(dir / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Fails when no printer is in place or Open fails; Close still runs after a failed write.
  bool Print(int n, std::string_view text) {
    if (state.printer == nullptr || !state.printer->Open(n)) return false;
    const bool ok = state.printer->Write(n, text) && state.printer->Flush(n);
    state.printer->Close(n);
    return ok;
  }

  fs::path dir;
  platform::fake::FakeKeyboard keyboard;
  platform::fake::FakeSpeaker speaker;
  platform::fake::FakeClock clock;
  platform::fake::FakeEnvironment environment;
  platform::fake::FakeDisk disk;
  screen::Screen screen{keyboard, speaker, clock};
  RunContext state{screen, environment, disk};
  RunDevices devices;
};

TEST_F(RunDevicesTest, DevicesOpenedAgainServeAsTheSetUpNowNamesThem) {
  state.setup.PrinterTargets[1] = (dir / "A.PRN").string();
  EXPECT_EQ(OpenRunDevices(state, devices), "");
  ASSERT_TRUE(Print(1, "first"));

  state.setup.PrinterTargets[1] = (dir / "B.PRN").string();
  // Serial keyer port on a path that does not exist, so the open fails while the printers still
  // open.
  state.setup.KeyerPort = 1;
  state.setup.KeyerDevice = (dir / "NOTTY").string();
  CloseRunDevices(state, devices);
  EXPECT_EQ(state.printer, nullptr);
  const std::string problem = OpenRunDevices(state, devices);
  // The serial opener's error begins with the device path and ": ".
  EXPECT_TRUE(problem.starts_with((dir / "NOTTY").string() + ": ")) << problem;
  EXPECT_EQ(state.keyerPort, nullptr);
  ASSERT_TRUE(Print(1, "second"));
  EXPECT_EQ(Read("A.PRN"), "first");
  EXPECT_EQ(Read("B.PRN"), "second");

  CloseRunDevices(state, devices);
  EXPECT_EQ(state.printer, nullptr);
}

TEST_F(RunDevicesTest, AnotherPrinterPutInIsLeftAsItIs) {
  platform::fake::FakePrinter own;
  own.printers[1] = {};
  // Being set before OpenRunDevices, this printer makes OpenPrinters return nullptr, so
  // devices.printers stays empty and CloseRunDevices leaves state.printer in place.
  state.printer = &own;
  state.setup.PrinterTargets[1] = (dir / "A.PRN").string();
  EXPECT_EQ(OpenRunDevices(state, devices), "");
  CloseRunDevices(state, devices);
  EXPECT_EQ(OpenRunDevices(state, devices), "");
  EXPECT_EQ(state.printer, &own);
  ASSERT_TRUE(Print(1, "x"));
  EXPECT_EQ(own.printers[1].written, "x");
  // A.PRN gets nothing: the configured target was never opened.
  EXPECT_EQ(Read("A.PRN"), "");
}

}  // namespace
}  // namespace logger
