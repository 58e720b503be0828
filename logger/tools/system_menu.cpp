#include "logger/tools/system_menu.h"

#include <algorithm>
#include <string>

#include "logger/start/setup_component.h"
#include "screen/keys.h"
#include "screen/screen.h"
#include "screen/window.h"

namespace logger {
namespace {

constexpr size_t kPathWidth = 70;

/// The path, its start cut off with "..." when it does not fit the window.
std::string Fitted(const std::string& path) {
  if (path.size() <= kPathWidth) return path;
  return "..." + path.substr(path.size() - (kPathWidth - 3));
}

}  // namespace

void SystemMenu(BandSession& s) {
  // The set-up component has the set-up screen; without one the box tells
  // where the set-up is kept.
  if (s.run.setupComponent != nullptr) {
    s.run.setupComponent->SystemMenu();
    return;
  }
  screen::Screen& scr = s.run.screen;
  const std::string path = Fitted(s.run.HomeDirectory + "/MIRVAK.INI");
  screen::ScreenCopy copy = screen::SaveScreen(scr);
  const bool cursorWasOn = scr.cursorVisible;
  screen::CursorOff(scr);
  const int width = static_cast<int>(std::max<size_t>(path.size(), 40)) + 6;
  const int x1 = (80 - width) / 2;
  screen::OpenWindow(scr, x1, 10, x1 + width - 1, 16, scr.colours.MenuText,
                     scr.colours.MenuBackground, "System");
  screen::WriteAt(scr, 3, 2, "The set-up is kept in the file");
  screen::WriteAt(scr, 3, 3, path);
  screen::WriteAt(scr, 3, 5, "ESC-" + scr.texts.EscMenuWord);
  for (;;) {
    const char ch = screen::ReadKeyPair(scr).ch;
    if (ch == 27 || ch == 13) break;
  }
  screen::RestoreScreen(scr, copy);
  if (cursorWasOn) screen::CursorOn(scr);
}

}  // namespace logger
