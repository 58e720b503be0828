// Any bytes as a help file: the section reader keeps its limits, and the
// help window shows and scrolls whatever it read.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_keyboard.h"
#include "platform/fake/fake_speaker.h"
#include "screen/help_display.h"
#include "screen/help_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  // The first two bytes pick the context, low byte first; the rest is the file.
  const uint16_t context = static_cast<uint16_t>(data[0] | (data[1] << 8));
  std::istringstream in(std::string(reinterpret_cast<const char*>(data) + 2, size - 2));
  const screen::HelpSection section = screen::ReadHelpSection(in, context);

  if (section.lines.size() > screen::kHelpLinesMax || section.width < 4) __builtin_trap();
  for (const std::string& line : section.lines) {
    if (line.size() > screen::kHelpLineMax || static_cast<int>(line.size()) > section.width)
      __builtin_trap();
    // Reading stops at any line that starts with a bracket, so no such line can be among the
    // section's lines.
    if (!line.empty() && line[0] == '[') __builtin_trap();
  }

  platform::fake::FakeKeyboard keyboard;
  platform::fake::FakeSpeaker speaker;
  platform::fake::FakeClock clock;
  screen::Screen s(keyboard, speaker, clock);
  s.discardTypeAhead = false;
  namespace scan = platform::scan;
  // Navigation keys followed by Esc end both paths: the small window waits for Esc, and the viewer
  // acts on the keys and then returns.
  for (char key : {scan::kPgDn, scan::kDown, scan::kEnd, scan::kUp, scan::kPgUp, scan::kPgDn,
                   scan::kHome, scan::kDown})
    keyboard.PressScan(key);
  keyboard.Esc();
  const platform::PageCells before = s.page;
  screen::ShowHelpText(s, "ENG", 15, 1, section);
  // The page must be unchanged after the window closes, whatever the size of the section.
  if (s.page != before) __builtin_trap();
  return 0;
}
