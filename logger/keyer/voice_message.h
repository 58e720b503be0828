#pragma once
#include <optional>
#include <string>

#include "logger/entry/band_session.h"

namespace logger {

/// The file of a voice message as MIRVAK.INI names it (relative to the home
/// directory, or absolute), made whole; nullopt when it is empty or lies
/// outside the home directory.
std::optional<std::string> VoiceMessagePath(const std::string& home, const std::string& configured);

/// Ctrl+F1..Ctrl+F4: plays the sound file of VoiceMessage1..4 with PTT on
/// for its length, while the keyboard stays live; ESC stops it. A file that
/// is not set, lies outside the home directory, is missing or cannot be
/// played, and a missing sound device, are reported in a box.
void VoiceMessage(BandSession& s, char key);

}  // namespace logger
