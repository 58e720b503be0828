/*
 * Draws a centred, boxed, numbered menu and waits for a choice. ParseItems turns the key string
 * and texts into items, the window size comes from the longest line, and the key loop returns an
 * upper-case selectable key or 27. The screen under the menu is saved and put back, unless the
 * work area is cleared instead.
 */
#include "screen/menu.h"

#include <algorithm>
#include <vector>

#include "screen/help_display.h"
#include "screen/keys.h"
#include "screen/window.h"
#include "text/text_helpers.h"

namespace screen {
namespace {

constexpr size_t kTextMax = 30;
constexpr size_t kItemsMax = 16;

struct Item {
  char key;
  bool selectable;
  std::string text;
};

// Each key takes the next text element in turn and a '-' takes none, so "12-345" gives keys 1 to 5
// from elements 1 to 5, the third not selectable.
std::vector<Item> ParseItems(const MenuItems& items) {
  std::vector<Item> out;
  const std::string keys = items[0].substr(0, kTextMax);
  bool disabled = false;
  for (char c : keys) {
    if (c == '-') {
      disabled = true;
      continue;
    }
    // At most 16 items, matching elements 1..16.
    if (out.size() == kItemsMax) break;
    out.push_back({c, !disabled, items[out.size() + 1].substr(0, kTextMax)});
    disabled = false;
  }
  return out;
}

int Length(std::string_view text) { return static_cast<int>(text.size()); }

}  // namespace

char NumberedMenu(Screen& s, const MenuItems& menuItems, const MenuOptions& options) {
  const std::string_view title = std::string_view(options.title).substr(0, kTextMax);
  const std::string_view header = std::string_view(options.header).substr(0, kTextMax);
  const std::string_view footer = std::string_view(options.footer).substr(0, kTextMax);
  const bool doubleSpaced = options.doubleSpaced;
  const bool clearBehind = options.clearWorkArea;
  const bool f10Quits = options.f10Quits;
  const std::vector<Item> items = ParseItems(menuItems);
  const int n = static_cast<int>(items.size());

  int w = std::max(Length(header), Length(footer));
  // Each text needs three more cells for the key and ": " in front of it.
  for (const Item& item : items) w = std::max(w, Length(item.text) + 3);
  // Example: texts up to 28 long give w = 31, x1 = 34 - 15 = 19 and x2 = 57.
  const int x1 = 34 - w / 2, x2 = x1 + w + 7;
  const int step = doubleSpaced ? 2 : 1;
  int y1 = doubleSpaced ? 10 - n : 9 - n / 2;
  int y2 = doubleSpaced ? y1 + 2 * n + 6 : y1 + n + 7;
  // Each missing header or footer takes one row off both the top and the bottom.
  if (header.empty()) ++y1, --y2;
  if (footer.empty()) ++y1, --y2;

  ScreenCopy copy;
  if (clearBehind) {
    ClearWorkArea(s);
  } else {
    copy = SaveScreen(s);
  }
  OpenWindow(s, x1, y1, x2, y2, s.colours.MenuText, s.colours.MenuBackground, title);
  const int inner = x2 - x1 + 1;
  int row = 2;
  if (!header.empty()) {
    WriteAt(s, (inner - Length(header)) / 2, 2, header);
    row = 4;
  }
  int lastItemRow = row - step;
  for (const Item& item : items) {
    const std::string line = std::string(1, item.key) + ": " + item.text;
    if (item.selectable) {
      WriteAt(s, 4, row, line);
    } else {
      WriteAtColoured(s, 4, row, s.colours.MenuDisabledText, s.colours.MenuBackground, line);
    }
    lastItemRow = row;
    row += step;
  }
  // The footer goes two rows below the last item; with no items, lastItemRow stays at row - step.
  if (!footer.empty()) WriteAt(s, (inner - Length(footer)) / 2, lastItemRow + 2, footer);

  char answer = 0;
  for (;;) {
    FlushKeyboard(s);
    const platform::KeyPair key = ReadKeyPair(s);
    if (key.ch == 0) {
      if (key.scan == platform::scan::kF1) HelpKey(s, options.help);
      if (key.scan == platform::scan::kF10 && f10Quits) {
        answer = 27;
        break;
      }
      continue;
    }
    if (key.ch == 27) {
      // With f10Quits, Esc does nothing and only F10 leaves.
      if (f10Quits) continue;
      answer = 27;
      break;
    }
    // Upper-casing lets lower-case letters choose; unknown and disabled keys are read and ignored.
    const char c = text::UpperChar(key.ch);
    auto chosen = std::find_if(items.begin(), items.end(),
                               [c](const Item& item) { return item.selectable && item.key == c; });
    if (chosen != items.end()) {
      answer = c;
      break;
    }
  }
  if (!clearBehind) RestoreScreen(s, copy);
  return answer;
}

}  // namespace screen
