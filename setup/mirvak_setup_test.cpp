#include "setup/mirvak_setup.h"

#include <gtest/gtest.h>

#include "setup/setup_fixture.h"

namespace setup {
namespace {

struct MirvakSetupTest : testing::SetupFixture {
  std::string ReadIni() const {
    std::ifstream file(home / "MIRVAK.INI", std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }
};

TEST_F(MirvakSetupTest, WithoutASetUpFileTheClockFollowsTheSystemZoneAndIsWrittenAsAuto) {
  clock.now.utcOffsetMinutes = 60;  // winter time when the set-up is written
  uint8_t setupByte = 0;
  setup.StartupStep1(setupByte);
  EXPECT_FALSE(state.run.setup.UtcOffsetMinutes.has_value());
  // Any saved change writes the file with every key.
  keyboard.PressChar('3');
  keyboard.PressChar('Y');
  keyboard.PressScan(platform::scan::kUp);
  keyboard.Enter();
  keyboard.Esc();
  keyboard.PressChar('Y');
  keyboard.PressChar(' ');
  setup.ChangeSetup();
  const std::string ini = ReadIni();
  EXPECT_NE(ini.find("\r\nUtcOffsetMinutes=auto\r\n"), std::string::npos) << ini;

  // Read back in summer time: nothing of the winter's offset was kept.
  clock.now.utcOffsetMinutes = 120;
  MirvakSetup again{logger::SetupRunViewOf(run)};
  again.StartupStep1(setupByte);
  EXPECT_FALSE(state.run.setup.UtcOffsetMinutes.has_value());
}

TEST_F(MirvakSetupTest, ATypedOffsetStaysFixed) {
  WriteFile("MIRVAK.INI", "UtcOffsetMinutes=60\r\n");
  clock.now.utcOffsetMinutes = 120;
  uint8_t setupByte = 0;
  setup.StartupStep1(setupByte);
  EXPECT_EQ(state.run.setup.UtcOffsetMinutes, std::optional<int>(60));
}

}  // namespace
}  // namespace setup
