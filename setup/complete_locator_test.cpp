#include <gtest/gtest.h>

#include "core/geography/locator.h"
#include "logger/entry/band_session.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_disk.h"
#include "platform/fake/fake_environment.h"
#include "platform/fake/fake_keyboard.h"
#include "platform/fake/fake_speaker.h"
#include "setup/mirvak_setup.h"

namespace setup {
namespace {

struct CompleteLocatorTest : ::testing::Test {
  std::string Complete(const char* ownWwl, const char* word) {
    state.defaults.OwnWWL = ownWwl;
    state.log.OwnPosition = core::WwlToPosition(ownWwl);
    component.AttachBand(&band);
    return component.CompleteLocator(word);
  }

  platform::fake::FakeKeyboard keyboard;
  platform::fake::FakeSpeaker speaker;
  platform::fake::FakeClock clock;
  screen::Screen screen{keyboard, speaker, clock};
  platform::fake::FakeEnvironment environment;
  platform::fake::FakeDisk disk;
  logger::RunContext run{screen, environment, disk};
  logger::BandSession state{run};
  logger::SetupBandView band = logger::SetupBandViewOf(state);
  MirvakSetup component{logger::SetupRunViewOf(run)};
};

TEST_F(CompleteLocatorTest, TheFieldNearestToTheOwnStation) {
  struct Case {
    const char* own;
    const char* word;
    const char* locator;
  } cases[] = {
      {"JO65HP", "58TD", "JO58TD"},      // the own field
      {"JO65HP", "05AA", "KO05AA"},      // the field to the east
      {"JN99XX", "90AA", "JO90AA"},      // the field to the north
      {"JO00AA", "99XX", "IN99XX"},      // south-west, across a corner
      {"JO65HP", "58TD12", "JO58TD12"},  // an extended locator
      {"RO70AA", "00AA", "AO00AA"},      // across the date line
      {"JO65HP", "5XTD", "JO5XTD"},      // no locator in any field: the own field letters
  };
  for (const Case& c : cases)
    EXPECT_EQ(Complete(c.own, c.word), c.locator) << c.own << " " << c.word;
}

}  // namespace
}  // namespace setup
