#pragma once
#include <string>
#include <string_view>

#include "core/model/test_defaults.h"
#include "platform/disk.h"
#include "screen/screen.h"

namespace core {

/// The test defaults file: homeDirectory + "/MIRVAK.DEF" for " ", the band's
/// BandDirectory + "/MIRVAK_" + letter + ".DEF" for a band letter.
std::string TestDefaultsFileName(std::string_view homeDirectory, char band);

/// The file's text: one "Key=value" line per parameter, CR LF line ends.
std::string TestDefaultsText(const TestDefaults& defaults);

/// Applies every line of a test defaults file (each upper-cased whole, at
/// most 255 characters) to defaults, without resetting or normalising them.
void ReadTestDefaultsText(std::string_view bytes, TestDefaults& defaults);

/// Sets the internal setting, then reads the band's file (" " for the general
/// file) and normalises. A missing file shows the "Warning message" box
/// (closed with SPACE) and leaves the internal setting. Gives true when a file
/// was read.
bool LoadTestDefaults(screen::Screen& s, platform::Disk& disk, std::string_view homeDirectory,
                      char band, TestDefaults& defaults);

/// Saves the test defaults after the disk-space guard (a refusal gives false
/// with dialogCancelled set). Nothing is written when setupBands is empty.
/// " " writes the general file. A band letter goes through setupBands: each
/// band's directory is made where missing, and its file (the general file when
/// testDefaultsPerBand is false) is written when it does not exist yet or the
/// band is the given one; other existing files stay as they are. Gives false
/// (with dialogCancelled set) when a write failed, after a message box.
bool SaveTestDefaults(screen::Screen& s, platform::Disk& disk, std::string_view homeDirectory,
                      char band, const TestDefaults& defaults, std::string_view setupBands,
                      bool testDefaultsPerBand, bool& dialogCancelled);

}  // namespace core
