/*
 * Runs AlsaVoiceDriver on ALSA's null device with WAV files written into a fresh temporary
 * directory. The tests cover a whole message, one cut short by Stop, and restarts. They also check
 * the statuses for unreadable files and an unknown device.
 */
#include "platform/alsa_voice_driver.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>

#include "platform/test_sound_files.h"

namespace platform {
namespace {

struct AlsaVoiceDriverTest : ::testing::Test {
  AlsaVoiceDriverTest() {
    char dir[] = "/tmp/mirvak_voice_XXXXXX";
    if (::mkdtemp(dir) != nullptr) directory = dir;
  }
  // Removes each file name a test may have written, then the directory, which rmdir removes only
  // once it is empty.
  ~AlsaVoiceDriverTest() override {
    for (const char* name : {"/short.wav", "/long.wav", "/text.wav"}) {
      ::unlink((directory + name).c_str());
    }
    ::rmdir(directory.c_str());
  }
  std::string directory;
};

TEST_F(AlsaVoiceDriverTest, PlaysTheWholeFileOnTheNullDevice) {
  const std::string path = directory + "/short.wav";
  ASSERT_TRUE(testing::WriteTestWav(path, 8000, 2000));  // 250 ms
  AlsaVoiceDriver driver("null");
  const VoicePlayback playback = driver.Start(path);
  ASSERT_EQ(playback.status, VoiceStart::kPlaying) << "ALSA's null device is missing";
  // Start rounds up: (2000 * 1000 + 7999) / 8000 = 250 ms.
  EXPECT_EQ(playback.lengthMs, 250);
  EXPECT_TRUE(driver.Playing());
  const auto start = std::chrono::steady_clock::now();
  driver.Finish(2000);
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_FALSE(driver.Playing());
  // The count of frames handed to the device equals the file's 2000.
  EXPECT_EQ(driver.FramesWritten(), 2000);
  // Held to real time (less the device's buffer of 100 ms), and bounded.
  EXPECT_GE(took, std::chrono::milliseconds(100));
  EXPECT_LT(took, std::chrono::milliseconds(1500));
}

TEST_F(AlsaVoiceDriverTest, StopCutsTheMessageShort) {
  const std::string path = directory + "/long.wav";
  ASSERT_TRUE(testing::WriteTestWav(path, 8000, 8000 * 5));  // 5 s
  AlsaVoiceDriver driver("null");
  ASSERT_EQ(driver.Start(path).status, VoiceStart::kPlaying);
  const auto start = std::chrono::steady_clock::now();
  driver.Stop();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
  EXPECT_FALSE(driver.Playing());
  // 8000 frames is one second at this rate, far more than the 100 ms the driver may run ahead
  // before it paces itself.
  EXPECT_LT(driver.FramesWritten(), 8000);  // no more than the device's buffer ahead
  // A new start after a stop plays again; a start while playing stops the old one.
  ASSERT_EQ(driver.Start(path).status, VoiceStart::kPlaying);
  // The second Start stops the first message itself before opening the file again.
  ASSERT_EQ(driver.Start(path).status, VoiceStart::kPlaying);
  EXPECT_TRUE(driver.Playing());
}  // the destructor stops it without hanging

TEST_F(AlsaVoiceDriverTest, FilesThatCannotBePlayedAndMissingDevices) {
  const std::string wav = directory + "/short.wav";
  ASSERT_TRUE(testing::WriteTestWav(wav, 8000, 800));
  const std::string text = directory + "/text.wav";
  std::ofstream(text) << "not a sound file\n";
  const struct {
    const char* device;
    std::string path;
    VoiceStart status;
  } cases[] = {
      {"null", directory + "/missing.wav", VoiceStart::kUnreadable},
      {"null", text, VoiceStart::kUnreadable},
      {"null", directory, VoiceStart::kUnreadable},
      {"no_such_device_here", wav, VoiceStart::kNoDevice},
  };
  // Each case gets its own driver. The file is checked before the device is opened, so only the
  // readable file reaches the unknown device and gives kNoDevice.
  for (const auto& c : cases) {
    AlsaVoiceDriver driver(c.device);
    const VoicePlayback playback = driver.Start(c.path);
    EXPECT_EQ(playback.status, c.status) << c.device << " " << c.path;
    EXPECT_EQ(playback.lengthMs, 0) << c.path;
    EXPECT_FALSE(driver.Playing()) << c.path;
    // done_ starts true and no thread runs, so the wait ends at once and Stop has nothing to join.
    driver.Finish(10);  // harmless without a message
  }
}

}  // namespace
}  // namespace platform
