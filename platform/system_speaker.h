#pragma once
#include <memory>
#include <string>

#include "platform/speaker.h"

namespace platform {

/// The best speaker there is: an ALSA tone on the device, else the console's
/// own speaker on the terminal, else the terminal's bell. Never fails.
std::unique_ptr<Speaker> OpenSystemSpeaker(int terminalFd,
                                           const std::string& alsaDevice = "default");

}  // namespace platform
