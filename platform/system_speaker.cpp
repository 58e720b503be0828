/*
 * Tries the speakers in order: ALSA on the device if it opens, else the console speaker if Works
 * agrees, else the terminal bell.
 */
#include "platform/system_speaker.h"

#include "platform/alsa_speaker.h"
#include "platform/console_speaker.h"

namespace platform {

std::unique_ptr<Speaker> OpenSystemSpeaker(int terminalFd, const std::string& alsaDevice) {
  if (auto alsa = AlsaSpeaker::Open(alsaDevice)) return alsa;
  if (ConsoleSpeaker::Works(terminalFd)) return std::make_unique<ConsoleSpeaker>(terminalFd);
  return std::make_unique<BellSpeaker>(terminalFd);
}

}  // namespace platform
