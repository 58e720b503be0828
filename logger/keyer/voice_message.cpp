#include "logger/keyer/voice_message.h"

#include <filesystem>

#include "logger/keyer/ptt.h"
#include "screen/message_box.h"
#include "screen/window.h"

namespace logger {
namespace {

constexpr uint16_t kVoiceHelp = 1151;
constexpr char kEsc = 27;
/// How long the device may take, after the message's length, to play what it still holds.
constexpr int kDrainMs = 1000;
constexpr size_t kLine = 30;

/// The last characters of a path that fit a message line.
std::string Tail(const std::string& path) {
  return path.size() <= kLine ? path : path.substr(path.size() - kLine);
}

void Warn(screen::Screen& scr, const std::string& line1, const std::string& line2) {
  screen::MessageBox(scr, true, screen::kWarningScheme, " ", "Voice message", line1, line2,
                     kVoiceHelp);
}

/// Waits for the message's end with the keyboard live; true when ESC stopped it.
bool WaitForEndOrEsc(screen::Screen& scr, int64_t lengthMs) {
  const int64_t deadline = scr.clock.Milliseconds() + lengthMs;
  while (scr.clock.Milliseconds() < deadline) {
    if (!scr.keyboard.WaitForKey({.deadlineMs = deadline})) continue;
    // Other keys are dropped: they would act on a screen the operator cannot see.
    if (scr.keyboard.ReadKey().ch == kEsc) return true;
  }
  return false;
}

}  // namespace

std::optional<std::string> VoiceMessagePath(const std::string& home,
                                            const std::string& configured) {
  namespace fs = std::filesystem;
  if (configured.empty()) return std::nullopt;
  if (home.empty()) {
    // The current directory is home: a relative path that stays in it.
    const fs::path file = fs::path(configured).lexically_normal();
    if (file.is_absolute() || file.empty() || *file.begin() == ".." || file == ".") {
      return std::nullopt;
    }
    return file.string();
  }
  const fs::path base = fs::path(home).lexically_normal();
  const fs::path file = (base / configured).lexically_normal();
  // Below the home directory, component by component: ".." cannot climb out,
  // and /home/op/MIRVAK2 is not below /home/op/MIRVAK.
  auto b = base.begin(), f = file.begin();
  for (; b != base.end() && !b->empty(); ++b, ++f) {
    if (f == file.end() || *f != *b) return std::nullopt;
  }
  if (f == file.end() || *f == ".." || f->empty()) return std::nullopt;
  return file.string();
}

void VoiceMessage(BandSession& s, char key) {
  screen::Screen& scr = s.run.screen;
  const int number = static_cast<uint8_t>(key) - platform::scan::kCtrlF1 + 1;
  if (number < 1 || number > 4) return;
  const std::string& configured = s.run.setup.VoiceMessages[static_cast<size_t>(number - 1)];
  const std::string name = "voice message " + std::to_string(number);

  if (configured.empty()) {
    Warn(scr, "No file for " + name, "(VoiceMessage" + std::to_string(number) + ")");
    return;
  }
  const std::optional<std::string> path = VoiceMessagePath(s.run.HomeDirectory, configured);
  if (!path) {
    Warn(scr, "Voice file must lie below", "the Mirvak directory");
    return;
  }
  if (s.run.disk.KindOf(*path) != platform::EntryKind::kFile) {
    Warn(scr, "Voice message file missing:", Tail(configured));
    return;
  }
  platform::VoiceDriver* driver = s.run.voiceDriver;
  if (driver == nullptr) {
    Warn(scr, "No sound device to play", name);
    return;
  }

  screen::ScreenCopy copy = screen::SaveScreen(scr);
  screen::OpenWindow(scr, 20, 10, 61, 14, scr.colours.MenuText, scr.colours.MenuBackground,
                     "Voice message");
  screen::WriteAt(scr, 3, 2,
                  "Playing message " + std::to_string(number) + ": " +
                      s.run.setup.MessageNames[static_cast<size_t>(number - 1)]);
  screen::WriteAt(scr, 3, 3, "ESC-" + scr.texts.EscButtonWord);
  SetPtt(s, true);
  screen::ShowTransmitIndicator(scr);
  scr.Refresh();
  const platform::VoicePlayback playback = driver->Start(*path);
  if (playback.status == platform::VoiceStart::kPlaying) {
    if (WaitForEndOrEsc(scr, playback.lengthMs)) {
      driver->Stop();
    } else {
      driver->Finish(kDrainMs);
    }
  }
  SetPtt(s, false);
  screen::RestoreScreen(scr, copy);
  if (playback.status == platform::VoiceStart::kUnreadable) {
    Warn(scr, "Voice file not playable:", Tail(configured));
  } else if (playback.status == platform::VoiceStart::kNoDevice) {
    Warn(scr, "No sound device to play", name);
  }
}

}  // namespace logger
