#pragma once
#include <array>
#include <string>
#include <string_view>

#include "platform/disk.h"
#include "screen/screen.h"

namespace logger {

/// The date stamp of each band's contest, "A".."P"; empty: a new log.
using BandStampTable = std::array<std::string, 16>;

/// The window "Multiband", in which the operator chooses per set-up band the
/// contest to go on with (a stored contest of the band, or an empty stamp for
/// a new log). Up and Down move over the band rows and the OK mark; on a band
/// row Enter opens the file selection of that band, F3, Del and Backspace
/// empty the stamp. Enter on the OK mark keeps the stamps; Esc anywhere puts
/// them back as they were.
void MultibandSelection(screen::Screen& s, platform::Disk& disk, std::string_view homeDirectory,
                        std::string_view bands, BandStampTable& stamps);

}  // namespace logger
