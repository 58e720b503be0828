#include "logger/start/multiband_selection.h"

#include <cstddef>

#include "core/model/band_table.h"
#include "logger/start/select_contest_file.h"
#include "screen/choice_fields.h"
#include "screen/fields.h"
#include "screen/help_display.h"
#include "screen/keys.h"
#include "screen/window.h"
#include "text/text_helpers.h"

namespace logger {
namespace {

namespace scan = platform::scan;

constexpr uint16_t kMultibandHelp = 15;
constexpr int kNameColumn = 4;
constexpr int kNameWidth = 7;
constexpr int kStampColumn = 14;
constexpr int kStampWidth = 6;
constexpr int kFirstBandRow = 2;
constexpr char kBackspace = 8, kEnter = 13, kEsc = 27;

/// The stamp slot of a band letter.
std::string& StampOf(BandStampTable& stamps, char band) {
  return stamps[static_cast<size_t>(band - 'A')];
}

/// The stamp of the contest whose data file the file selection gave: the six
/// characters in front of ".DAT".
std::string StampOfFile(const std::string& path) {
  constexpr size_t kTail = kStampWidth + 4;
  return path.size() >= kTail ? path.substr(path.size() - kTail, kStampWidth) : std::string();
}

/// The contest of band chosen in the file selection, which lists that band
/// only: its stamp, or an empty stamp when the operator left without a choice.
std::string ChooseContest(screen::Screen& s, platform::Disk& disk, std::string_view home,
                          char band) {
  screen::ScreenCopy copy = screen::SaveScreen(s);
  std::string path = "*.DAT";
  char shownBand = band;
  bool cancelled = false;
  SelectContestFile(s, disk, home, band, std::string(1, band), shownBand, path, cancelled);
  screen::RestoreScreen(s, copy);
  return cancelled ? std::string() : StampOfFile(path);
}

/// The stamp of band on window row y, edited in place until a key leaves the
/// row (Up, Down or Esc); the key is given back.
platform::KeyPair EditStamp(screen::Screen& s, platform::Disk& disk, std::string_view home,
                            char band, int y, std::string& stamp) {
  screen::CursorOn(s);
  platform::KeyPair key;
  for (;;) {
    screen::DrawField(s, kStampColumn, y, s.colours.DialogText, s.colours.HighlightText,
                      kStampWidth, stamp);
    key = screen::ReadKeyPair(s);
    if (key.ch == kEsc || (key.ch == 0 && (key.scan == scan::kUp || key.scan == scan::kDown))) {
      break;
    }
    if (key.ch == kBackspace ||
        (key.ch == 0 && (key.scan == scan::kF3 || key.scan == scan::kDel))) {
      stamp.clear();
    } else if (key.ch == kEnter) {
      stamp = ChooseContest(s, disk, home, band);
    } else if (key.ch == 0 && key.scan == scan::kF1) {
      screen::HelpKey(s, kMultibandHelp);
    }
  }
  screen::CursorOff(s);
  screen::WriteAt(s, kStampColumn, y, text::PadText(stamp, ' ', kStampWidth, false));
  return key;
}

}  // namespace

void MultibandSelection(screen::Screen& s, platform::Disk& disk, std::string_view homeDirectory,
                        std::string_view bands, BandStampTable& stamps) {
  const BandStampTable saved = stamps;
  const int n = static_cast<int>(bands.size());
  const int lastRow = n + 3;  // the OK mark, below an empty row

  screen::ClearWorkArea(s);
  const int y1 = 11 - n / 2;
  const int y2 = n / 2 + 16 - (n % 2 == 0 ? 1 : 0);
  screen::OpenWindow(s, 20, y1, 56, y2, s.colours.MenuText, s.colours.MenuBackground, "Multiband");
  for (int k = 1; k <= n; ++k) {
    const char band = bands[static_cast<size_t>(k - 1)];
    screen::WriteAt(
        s, kNameColumn, k + 1,
        text::PadText(core::BandName(band), ' ', kNameWidth, true) + " > " + StampOf(stamps, band));
  }
  screen::WriteAt(s, 1, lastRow,
                  "   \x1E    \x1F    \x11\xC4\xD9-OK   ESC-" + s.texts.EscButtonWord);

  int row = n > 0 ? kFirstBandRow : lastRow;
  for (;;) {
    platform::KeyPair key;
    if (row == lastRow) {
      key = screen::ButtonField(s, kStampColumn, lastRow);
      if (key.ch == kEnter) break;
    } else {
      const char band = bands[static_cast<size_t>(row - kFirstBandRow)];
      key = EditStamp(s, disk, homeDirectory, band, row, StampOf(stamps, band));
    }
    if (key.ch == kEsc) {
      stamps = saved;
      break;
    }
    if (n > 0) screen::FieldStep(kFirstBandRow, lastRow, key.scan, row);
  }
}

}  // namespace logger
