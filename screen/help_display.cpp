/*
 * Shows a help section in a framed window over the current screen and puts the screen back
 * afterwards. HelpKey passes the configured colours and language to HelpDisplay, which saves the
 * cursor, loads the section when a disk is attached and hands it to ShowHelpText. That function
 * substitutes the language's message for an empty section, then either shows a small window until
 * Esc or runs ScrollingViewer, which redraws or scrolls a 15-line page per key.
 */
#include "screen/help_display.h"

#include <algorithm>

#include "screen/keys.h"
#include "screen/list_navigation.h"
#include "screen/window.h"
#include "text/text_helpers.h"

namespace screen {
namespace {

constexpr int kPageLines = 15;

struct Message {
  std::string_view code;
  std::string_view text;
};

// Code page 437 bytes, except the Croatian one which starts with the
// code page 852 letter Z with caron.
constexpr Message kMissingHelp[] = {
    {"DAN", "Desv\x91rre ingen hj\x91lp."},
    {"ITA", "Help in linea non disponibile."},
    {"DEU", "Keine Hilfe verf\x81gbar."},
    {"NED", "Sorry, op dit moment is er geen help beschikbaar."},
    {"POL", "Przykro, pomoc niedostepna."},
    {"CZE", "Bohuzel, napoveda nebyla nalezena."},
    {"HRV",
     "\xA6"
     "alim, nema helpa."},
    {"SPA", "Perd\xA2n, ninguna ayuda disponible."},
    {"FIN", "Sori, mutta t\x84h\x84n ei ole aputeksti\x84."},
    {"LIT", "Gaila, apie tai patarimu nera."},
};

// Navigation keys arrive as ch 0 with a scan code; any typed character is rejected first, even one
// whose value equals a scan code.
bool IsNavigationKey(platform::KeyPair key) {
  namespace scan = platform::scan;
  if (key.ch != 0) return false;
  switch (key.scan) {
    case scan::kHome:
    case scan::kUp:
    case scan::kPgUp:
    case scan::kEnd:
    case scan::kDown:
    case scan::kPgDn:
      return true;
    default:
      return false;
  }
}

void ScrollingViewer(Screen& s, const HelpSection& section, int x1, int x2, uint8_t fg,
                     uint8_t bg) {
  const int n = static_cast<int>(section.lines.size());
  // Lines are numbered from 1 here, to match top and bottom.
  auto line = [&section](int i) { return section.lines[static_cast<size_t>(i - 1)]; };
  int top = 1, bottom = kPageLines;
  ViewAction action = ViewAction::kRedrawPage;
  for (;;) {
    switch (action) {
      case ViewAction::kRedrawPage:
        s.ClrScr();
        for (int i = top; i <= bottom; ++i) WriteAt(s, 4, 2 + i - top, line(i));
        break;
      case ViewAction::kMovedUp:
        // ScrollRegion takes screen coordinates: rows 6 to 20 are where window rows 2 to 16 land,
        // so only the text rows move while the frame and the blank rows above and below stay.
        ScrollRegion(s, x1 + 4, 6, x2 - 4, 20, fg, bg, 1, kScrollUp);
        WriteAt(s, 4, kPageLines + 1, line(bottom));
        s.ClrEol();
        break;
      case ViewAction::kMovedDown:
        ScrollRegion(s, x1 + 4, 6, x2 - 4, 20, fg, bg, 1, kScrollDown);
        WriteAt(s, 4, 2, line(top));
        s.ClrEol();
        break;
      case ViewAction::kNothing:
        break;
    }
    platform::KeyPair key;
    do {
      key = ReadKeyPair(s);
    } while (key.ch != 27 && !IsNavigationKey(key));
    if (key.ch == 27) return;
    action = ScrollView(kPageLines, n, key.scan, top, bottom);
  }
}

}  // namespace

std::string MissingHelpText(std::string_view language) {
  const std::string code = text::UpperText(language);
  for (const Message& m : kMissingHelp)
    if (m.code == code) return std::string(m.text);
  return "Sorry, no help available.";
}

void ShowHelpText(Screen& s, std::string_view language, uint8_t fg, uint8_t bg,
                  HelpSection section) {
  ScreenCopy copy = SaveScreen(s);
  s.TextColor(fg);
  s.TextBackground(bg);
  if (section.lines.empty()) {
    section.lines = {MissingHelpText(language)};
    // The width follows the message so the window fits it; for "Sorry, no help available." a width
    // of 25 gives x1 = 24.
    section.width = static_cast<int>(section.lines[0].size());
  }
  const int n = static_cast<int>(section.lines.size());
  // Centres on column 36: width 15 gives x1 = 29 and x2 = 51, which leaves three columns of
  // padding on each side of the text.
  const int x1 = 36 - section.width / 2;
  const int x2 = x1 + section.width + 7;
  if (n <= kPageLines) {
    // Two lines give y1 = 10 and a bottom edge at 15; fifteen lines give rows 4 to 22, the same
    // rows the scrolling window uses.
    const int y1 = 11 - n / 2;
    OpenWindow(s, x1, y1, x2, y1 + n + 3, fg, bg, "?");
    for (int i = 0; i < n; ++i) WriteAt(s, 4, 2 + i, section.lines[static_cast<size_t>(i)]);
    WaitForChar(s, 27);
  } else {
    OpenWindow(s, x1, 4, x2, 22, fg, bg, "?");
    ScrollingViewer(s, section, x1, x2, fg, bg);
  }
  RestoreScreen(s, copy);
}

void HelpDisplay(Screen& s, uint8_t fg, uint8_t bg, std::string_view language, uint16_t context) {
  const int cursorX = s.cursorX, cursorY = s.cursorY;
  const bool visible = s.cursorVisible;
  CursorOff(s);
  ShowHelpText(
      s, language, fg, bg,
      s.disk ? LoadHelpSection(*s.disk, s.homeDirectory, language, context) : HelpSection{});
  s.cursorX = cursorX;
  s.cursorY = cursorY;
  if (visible) CursorOn(s);
}

void HelpKey(Screen& s, uint16_t context) {
  HelpDisplay(s, s.colours.ScreenText, s.colours.MenuText, s.texts.LanguageCode, context);
  ShowTransmitIndicator(s);
}

}  // namespace screen
