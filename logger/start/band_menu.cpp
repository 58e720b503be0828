/*
 * Offers a numbered menu of band names and gives back the chosen band letter, or reports
 * cancellation; zero or one band is settled without drawing anything.
 */
#include "logger/start/band_menu.h"

#include "core/model/band_table.h"
#include "screen/menu.h"
#include "text/text_helpers.h"

namespace logger {
namespace {

constexpr uint16_t kBandMenuHelp = 12;
// Beyond this many bands the header and footer are left out so that all
// sixteen fit on the screen.
constexpr size_t kBandsWithHeader = 12;
constexpr size_t kMaxBands = 16;

}  // namespace

void BandMenu(screen::Screen& s, std::string_view bands, char& band, bool& dialogCancelled) {
  dialogCancelled = false;
  // Bands past the sixteenth are dropped and never offered.
  bands = bands.substr(0, kMaxBands);
  if (bands.empty()) {
    dialogCancelled = true;
    return;
  }
  if (bands.size() == 1) {
    band = bands[0];
    return;
  }
  screen::MenuItems items;
  // Item 0 holds the letters that answer the items after it, so the menu's answer is the band
  // letter itself and is stored in band unchanged.
  items[0] = std::string(bands);
  for (size_t i = 0; i < bands.size(); ++i) {
    // Names are padded to seven columns, so "50 MHz" and "144 MHz" line up as in the test's frame.
    items[i + 1] = text::PadText(core::BandName(bands[i]), ' ', 7, true);
  }
  std::string header, footer;
  if (bands.size() <= kBandsWithHeader) {
    header = "Select band";
    footer = "ESC to " + s.texts.EscMenuWord;
  }
  const char answer = screen::NumberedMenu(s, items,
                                           {.title = "Band menu",
                                            .header = header,
                                            .footer = footer,
                                            .help = kBandMenuHelp,
                                            .clearWorkArea = true});
  if (answer == 27) {
    dialogCancelled = true;
    return;
  }
  band = answer;
}

}  // namespace logger
