/*
 * Sounds tones through the Linux console's KIOCSOUND ioctl, or else rings the terminal bell once
 * each time a tone starts.
 */
#include "platform/console_speaker.h"

#include <linux/kd.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr long kTimerHz = 1193180;  // the PC's timer clock, which KIOCSOUND divides

}  // namespace

ConsoleSpeaker::~ConsoleSpeaker() { Off(); }

bool ConsoleSpeaker::Works(int fd) { return fd >= 0 && ::ioctl(fd, KIOCSOUND, 0) == 0; }

void ConsoleSpeaker::Tone(int hz) {
  if (hz <= 0) {
    Off();
    return;
  }
  // The divisor is the timer clock over the pitch, clamped to 1..0xFFFF; 440 Hz gives 1193180 /
  // 440 = 2711.
  long divisor = kTimerHz / hz;
  if (divisor < 1) divisor = 1;
  if (divisor > 0xFFFF) divisor = 0xFFFF;
  ::ioctl(fd_, KIOCSOUND, divisor);
}

void ConsoleSpeaker::Off() { ::ioctl(fd_, KIOCSOUND, 0); }

void BellSpeaker::Tone(int hz) {
  if (hz <= 0) {
    Off();
    return;
  }
  // Repeated Tone calls without an Off in between ring only once.
  if (sounding_) return;
  sounding_ = true;
  if (fd_ >= 0) (void)!::write(fd_, "\a", 1);
}

}  // namespace platform
