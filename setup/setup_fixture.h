#pragma once
// Shared by the set-up component's tests: the component on a run and a band
// session with fake devices and a home directory of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "logger/entry/band_session.h"
#include "logger/start/run_context.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_disk.h"
#include "platform/fake/fake_environment.h"
#include "platform/fake/fake_keyboard.h"
#include "platform/fake/fake_speaker.h"
#include "platform/fake/fake_terminal.h"
#include "screen/screen.h"
#include "setup/mirvak_setup.h"

namespace setup::testing {

struct SetupFixture : ::testing::Test {
  SetupFixture() {
    const auto* test = ::testing::UnitTest::GetInstance();
    home = std::filesystem::temp_directory_path() /
           ("mirvak_setup_" + std::to_string(test->random_seed()) + "_" +
            test->current_test_info()->test_suite_name() + "_" + test->current_test_info()->name());
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home);
    run.HomeDirectory = home.string();
    setup.AttachBand(&band);
    screen.homeDirectory = home.string();
    screen.discardTypeAhead = false;
  }
  ~SetupFixture() override { std::filesystem::remove_all(home); }

  /// Writes a file below the home directory, making its directories.
  std::string WriteFile(const std::string& relative, const std::string& bytes) {
    const std::filesystem::path path = home / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }
  /// The whole text of the page that was shown last (when a key was awaited).
  std::string ShownText() const {
    std::string out;
    for (const platform::Cell& cell : terminal.shown) out += static_cast<char>(cell.ch);
    return out;
  }

  std::filesystem::path home;
  platform::fake::FakeKeyboard keyboard;
  platform::fake::FakeSpeaker speaker;
  platform::fake::FakeClock clock;
  platform::fake::FakeTerminal terminal;
  platform::fake::FakeEnvironment environment;
  platform::fake::FakeDisk disk;
  screen::Screen screen{keyboard, speaker, clock, &terminal};
  logger::RunContext run{screen, environment, disk};
  /// The band being logged, attached to the component as a contest start does.
  logger::BandSession state{run};
  logger::SetupBandView band = logger::SetupBandViewOf(state);
  MirvakSetup setup{logger::SetupRunViewOf(run)};
};

}  // namespace setup::testing
