#include "platform/alsa_speaker.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "platform/console_speaker.h"
#include "platform/system_speaker.h"
#include "platform/test_pty.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

std::vector<int16_t> ReadSamples(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<int16_t> samples(bytes.size() / 2);
  std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
  return samples;
}

TEST(AlsaSpeaker, PlaysOnTheNullDevice) {
  auto speaker = AlsaSpeaker::Open("null");
  ASSERT_NE(speaker, nullptr) << "ALSA's null device is missing";
  speaker->Tone(1000);
  std::this_thread::sleep_for(50ms);
  speaker->Off();
  EXPECT_GT(speaker->FramesWritten(), 0);
  speaker->Tone(0);  // same as Off
  speaker.reset();   // stops the thread without hanging
}

// The file device keeps what was played: a 1000 Hz sine that starts and
// ends with 5 ms ramps, and silence before the next tone.
TEST(AlsaSpeaker, ToneIsASineWithRamps) {
  char dir[] = "/tmp/mirvak_speaker_XXXXXX";
  ASSERT_NE(::mkdtemp(dir), nullptr);
  const std::string path = std::string(dir) + "/tone.raw";
  {
    auto speaker = AlsaSpeaker::Open("file:'" + path + "',raw");
    ASSERT_NE(speaker, nullptr);
    speaker->Tone(1000);
    std::this_thread::sleep_for(200ms);
    speaker->Off();
    std::this_thread::sleep_for(50ms);
  }
  std::vector<int16_t> s = ReadSamples(path);
  ::unlink(path.c_str());
  ::rmdir(dir);
  ASSERT_GT(s.size(), 4000u);
  const double full = 32767 * AlsaSpeaker::kVolume;
  // Ramp up: the first millisecond stays well below full volume.
  for (int i = 0; i < 48; ++i) EXPECT_LT(std::abs(s[i]), full * 0.25) << i;
  // The steady part reaches full volume and crosses zero 2000 times a second.
  size_t first = 0, last = s.size() - 1;
  while (last > 0 && s[last] == 0) --last;
  ASSERT_GT(last, 2400u);
  int peak = 0, crossings = 0;
  for (size_t i = 480; i + 480 < last; ++i) {
    peak = std::max(peak, std::abs(static_cast<int>(s[i])));
    if ((s[i] < 0) != (s[i + 1] < 0)) ++crossings;
  }
  EXPECT_NEAR(peak, full, full * 0.02);
  const double seconds = static_cast<double>(last - 960 - first) / AlsaSpeaker::kRate;
  EXPECT_NEAR(crossings / seconds, 2000, 40);
  // Ramp down: the last millisecond before the silence is quiet too.
  for (size_t i = last - 48; i <= last; ++i) EXPECT_LT(std::abs(s[i]), full * 0.25) << i;
  // And no click: no jump between neighbours larger than a full-volume sine step allows.
  const double maxStep = full * 2 * 3.14159 * 1000 / AlsaSpeaker::kRate * 1.1 + 2;
  for (size_t i = 0; i + 1 < s.size(); ++i) {
    ASSERT_LE(std::abs(s[i + 1] - s[i]), maxStep) << i;
  }
}

TEST(AlsaSpeaker, UnknownDeviceIsRefusedQuietly) {
  ::testing::internal::CaptureStderr();
  auto speaker = AlsaSpeaker::Open("no_such_device_xyz");
  std::string printed = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(speaker, nullptr);
  EXPECT_EQ(printed, "");
}

TEST(SystemSpeaker, FallsBackToTheBellOnceEachTone) {
  testing::TestPty pty;
  ASSERT_TRUE(pty.ok());
  EXPECT_FALSE(ConsoleSpeaker::Works(pty.slave()));  // a pty is no console
  auto speaker = OpenSystemSpeaker(pty.slave(), "no_such_device_xyz");
  ASSERT_NE(speaker, nullptr);
  speaker->Tone(1000);
  speaker->Tone(1200);  // still sounding: no second bell
  speaker->Off();
  speaker->Tone(800);
  speaker->Off();
  EXPECT_EQ(pty.TakeOutput(), "\a\a");
}

}  // namespace
}  // namespace platform
