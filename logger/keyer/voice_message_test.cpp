/*
 * Checks that voice message paths stay below the home directory, and that VoiceMessage keys PTT
 * for the message's length, stops on ESC and reports each failure in a box. VoiceWorld builds a
 * band session on fakes; its keyboard records the transmit mark at every wait, so a test can check
 * PTT stayed on while playback was waited on. Playback runs on the ALSA driver with the "null"
 * device or on a fake driver whose answer each case sets.
 */
#include "logger/keyer/voice_message.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "logger/entry/entry_loop_fixture.h"
#include "platform/alsa_voice_driver.h"
#include "platform/fake/fake_voice_driver.h"
#include "platform/test_sound_files.h"
#include "screen/screen_fixture.h"

namespace logger {
namespace {

namespace scan = platform::scan;

// Each row gives the home, the configured name and the expected path, nullopt meaning refused.
TEST(VoiceMessagePath, StaysBelowTheHomeDirectory) {
  const struct {
    const char* home;
    const char* configured;
    std::optional<std::string> path;
  } cases[] = {
      {"/h/MV", "VOICE/CQ.WAV", "/h/MV/VOICE/CQ.WAV"},
      {"/h/MV/", "CQ.WAV", "/h/MV/CQ.WAV"},
      {"/h/MV", "/h/MV/VOICE/CQ.WAV", "/h/MV/VOICE/CQ.WAV"},
      {"/h/MV", "./VOICE/../CQ.WAV", "/h/MV/CQ.WAV"},
      {"/h/MV", "../CQ.WAV", std::nullopt},
      {"/h/MV", "VOICE/../../MV2/CQ.WAV", std::nullopt},
      {"/h/MV", "/h/MV2/CQ.WAV", std::nullopt},  // a neighbour with the same start
      {"/h/MV", "/etc/passwd", std::nullopt},
      {"/h/MV", ".", std::nullopt},
      {"/h/MV", "", std::nullopt},
      {"", "VOICE/CQ.WAV", "VOICE/CQ.WAV"},
      {"", "../CQ.WAV", std::nullopt},
      {"", "/tmp/CQ.WAV", std::nullopt},
  };
  for (const auto& c : cases) {
    // The streamed home and name tell which row failed.
    EXPECT_EQ(VoiceMessagePath(c.home, c.configured), c.path) << c.home << " " << c.configured;
  }
}

/// A keyboard that notes the PTT state each time the code waits on it.
struct PttWatchingKeyboard : platform::fake::FakeKeyboard {
  // Notes the mark before each wait, then waits as the plain fake keyboard would.
  bool WaitForKey(const platform::WaitOptions& options) override {
    if (scr != nullptr) pttWhileWaiting.push_back(scr->transmitting);
    return FakeKeyboard::WaitForKey(options);
  }
  const screen::Screen* scr = nullptr;
  std::vector<bool> pttWhileWaiting;
};

/// A band session on fakes, with a home directory of its own and the voice
/// messages' keyer port set.
struct VoiceWorld {
  explicit VoiceWorld(const std::string& name) : home(name) {
    // Type-ahead is kept, so keys queued before the call are still there for the wait loop.
    scr.discardTypeAhead = false;
    scr.terminal = &terminal;
    keyboard.scr = &scr;
    keyboard.SetClock(&clock);
    run.HomeDirectory = home.Path();
    // With no keyer port object, SetPtt writes nothing but the TX mark still follows the state
    // asked for.
    run.setup.KeyerPort = 1;
  }
  std::string Put(const std::string& name, const std::string& bytes = "RIFF") {
    const std::string path = home.Path() + "/" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  bool AnyShotShows(const std::string& text) const {
    for (const platform::PageCells& page : terminal.shots) {
      // Rows 1 to 25 of every shot are searched, so text shown only inside a box that closed is
      // still found.
      if (screen::testing::PageRows(page, 1, 25).find(text) != std::string::npos) return true;
    }
    return false;
  }

  testing::TempHome home;
  PttWatchingKeyboard keyboard;
  platform::fake::FakeSpeaker speaker;
  platform::fake::FakeClock clock;
  screen::testing::ShotTerminal terminal;
  screen::Screen scr{keyboard, speaker, clock};
  platform::fake::FakeEnvironment environment;
  platform::fake::FakeDisk disk;
  RunContext run{scr, environment, disk};
  BandSession session{run};
};

TEST(VoiceMessage, AWavPlaysOnTheNullDeviceWithPttOnForItsLength) {
  VoiceWorld w("VoicePlays");
  const std::string wav = w.home.Path() + "/CQ.WAV";
  // 2400 frames at 8000 Hz is 0.3 s, the 300 ms the clock should advance.
  ASSERT_TRUE(platform::testing::WriteTestWav(wav, 8000, 2400));  // 300 ms
  platform::AlsaVoiceDriver alsa("null");
  w.run.voiceDriver = &alsa;
  w.run.setup.VoiceMessages[2] = "CQ.WAV";
  // A long idle stretch means no key ends the wait before the message does.
  w.keyboard.Idle(60000);
  const std::string before = w.scr.Dump();

  VoiceMessage(w.session, scan::kCtrlF1 + 2);
  // The fake clock reached the deadline of 300 ms, so the loop waited out the whole length.
  EXPECT_EQ(w.clock.ms, 300);  // the keyboard was waited on for the message's length
  EXPECT_EQ(alsa.FramesWritten(), 2400);
  ASSERT_FALSE(w.keyboard.pttWhileWaiting.empty());
  for (bool on : w.keyboard.pttWhileWaiting) EXPECT_TRUE(on);
  EXPECT_FALSE(w.scr.transmitting);
  EXPECT_TRUE(w.AnyShotShows("Playing message 3: Msg 3"));
  // The first shot already carries TX on row 1, so PTT was on before playback started.
  EXPECT_NE(screen::testing::PageRows(w.terminal.shots.at(0), 1, 1).find("TX"), std::string::npos);
  // The saved screen is restored once the message ends.
  EXPECT_EQ(w.scr.Dump(), before);
}

TEST(VoiceMessage, EscStopsTheMessageAndOtherKeysDoNot) {
  VoiceWorld w("VoiceEsc");
  const std::string wav = w.home.Path() + "/LONG.WAV";
  ASSERT_TRUE(platform::testing::WriteTestWav(wav, 8000, 8000 * 5));  // 5 s
  platform::AlsaVoiceDriver alsa("null");
  w.run.voiceDriver = &alsa;
  w.run.setup.VoiceMessages[0] = "LONG.WAV";
  // ESC arrives at 400 + 600 = 1000 ms, after 'A', which the loop drops; 'B' is queued after ESC.
  w.keyboard.Idle(400);
  w.keyboard.PressChar('A');
  w.keyboard.Idle(600);
  w.keyboard.Esc();
  w.keyboard.PressChar('B');

  VoiceMessage(w.session, scan::kCtrlF1);
  // The clock stops at ESC's time, 1000 ms, not the five seconds of the file.
  EXPECT_EQ(w.clock.ms, 1000);
  EXPECT_FALSE(alsa.Playing());
  EXPECT_LT(alsa.FramesWritten(), 8000 * 5);
  EXPECT_FALSE(w.scr.transmitting);
  for (bool on : w.keyboard.pttWhileWaiting) EXPECT_TRUE(on);
  EXPECT_EQ(w.keyboard.Pending(), 1u);  // "B" is the entry line's again
}

TEST(VoiceMessage, WhatCannotBePlayedIsReportedAndKeysNothing) {
  const struct {
    const char* name;
    const char* configured;
    platform::VoiceStart driverAnswer;
    bool withDriver;
    const char* line1;
    const char* line2;
  } cases[] = {
      {"not set", "", platform::VoiceStart::kPlaying, true, "No file for voice message 2",
       "(VoiceMessage2)"},
      {"above home", "../CQ.WAV", platform::VoiceStart::kPlaying, true, "Voice file must lie below",
       "the Mirvak directory"},
      {"elsewhere", "/etc/passwd", platform::VoiceStart::kPlaying, true,
       "Voice file must lie below", "the Mirvak directory"},
      {"missing", "VOICE/NONE.WAV", platform::VoiceStart::kPlaying, true,
       "Voice message file missing:", "VOICE/NONE.WAV"},
      {"a directory", "VOICE", platform::VoiceStart::kPlaying, true,
       "Voice message file missing:", "VOICE"},
      {"no driver", "CQ.WAV", platform::VoiceStart::kPlaying, false, "No sound device to play",
       "voice message 2"},
      {"no device", "CQ.WAV", platform::VoiceStart::kNoDevice, true, "No sound device to play",
       "voice message 2"},
      {"not a sound file", "CQ.WAV", platform::VoiceStart::kUnreadable, true,
       "Voice file not playable:", "CQ.WAV"},
  };
  for (const auto& c : cases) {
    // The case's index in the table gives each case its own home directory.
    VoiceWorld w(std::string("VoiceFails") + std::to_string(&c - cases));
    std::filesystem::create_directories(w.home.Path() + "/VOICE");
    w.Put("CQ.WAV");
    platform::fake::FakeVoiceDriver fake;
    fake.answer = {c.driverAnswer, 0};
    if (c.withDriver) w.run.voiceDriver = &fake;
    w.run.setup.VoiceMessages[1] = c.configured;
    // The space key closes the warning box.
    w.keyboard.PressChar(' ');  // the box

    VoiceMessage(w.session, scan::kCtrlF1 + 1);
    EXPECT_TRUE(w.AnyShotShows(c.line1)) << c.name;
    EXPECT_TRUE(w.AnyShotShows(c.line2)) << c.name;
    EXPECT_FALSE(w.scr.transmitting) << c.name;
    // Nothing left queued shows the box took the space.
    EXPECT_EQ(w.keyboard.Pending(), 0u) << c.name;
    // In this table only the cases whose driver answer is not kPlaying get past the checks that
    // come before Start.
    const bool reachedDriver = c.driverAnswer != platform::VoiceStart::kPlaying;
    EXPECT_EQ(fake.started.size(), reachedDriver ? 1u : 0u) << c.name;
  }
}

TEST(VoiceMessage, OnlyCtrlF1ToCtrlF4AreVoiceMessages) {
  VoiceWorld w("VoiceKeys");
  platform::fake::FakeVoiceDriver fake;
  w.run.voiceDriver = &fake;
  for (std::string& file : w.run.setup.VoiceMessages) file = "CQ.WAV";
  w.Put("CQ.WAV");
  // A zero length makes the wait loop end at once, with no ESC.
  fake.answer.lengthMs = 0;
  // The keys just below Ctrl+F1, just above Ctrl+F4, and plain F1 all fall outside 1..4.
  for (int key : {scan::kCtrlF1 - 1, scan::kCtrlF1 + 4, int{scan::kF1}}) {
    VoiceMessage(w.session, static_cast<char>(key));
  }
  EXPECT_TRUE(fake.started.empty());
  VoiceMessage(w.session, scan::kCtrlF1 + 3);
  EXPECT_EQ(fake.started, std::vector<std::string>{w.home.Path() + "/CQ.WAV"});
  // A playback that ran to its end, not stopped by ESC, is finished once.
  EXPECT_EQ(fake.finished, 1);
}

}  // namespace
}  // namespace logger
