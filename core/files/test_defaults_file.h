#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/model/test_defaults.h"
#include "platform/disk.h"
#include "screen/screen.h"

namespace core {

/// The test defaults file: homeDirectory + "/MIRVAK.DEF" for " ", the band's
/// BandDirectory + "/MIRVAK_" + letter + ".DEF" for a band letter.
std::string TestDefaultsFileName(std::string_view homeDirectory, char band);

/// The file's text: one "Key=value" line per parameter, CR LF line ends.
std::string TestDefaultsText(const TestDefaults& defaults);

/// A value of a test defaults file that cannot serve. The key names the
/// field, so that the test-defaults editor can open on it.
struct RefusedDefault {
  std::string_view key;  ///< "OwnCall" or "OwnWWL", as the file writes it
  std::string value;     ///< as the file gave it, upper case
  bool operator==(const RefusedDefault&) const = default;
};

/// What reading a test defaults text found besides the values.
struct TestDefaultsReading {
  int knownLines = 0;  ///< lines with a key of this file; none: it holds no test defaults
  /// The own callsign (when not a valid callsign) and the own locator (when
  /// not a normal or extended locator; the one held before stays) of the
  /// text's last line for each.
  std::vector<RefusedDefault> refused;
};

/// Applies every line of a test defaults file (each upper-cased whole, at
/// most 255 characters) to defaults, without resetting or normalising them.
TestDefaultsReading ReadTestDefaultsText(std::string_view bytes, TestDefaults& defaults);

/// What LoadTestDefaults found.
struct TestDefaultsLoad {
  bool read = false;                    ///< a file with test defaults was read
  std::vector<RefusedDefault> refused;  ///< as TestDefaultsReading; each was named in a warning
};

/// Sets the internal setting, then reads the band's file (" " for the general
/// file) and normalises. A missing file shows the "Warning message" box
/// (closed with SPACE) and leaves the internal setting. A file without any key
/// of its own gets a warning too and gives the (normalised) internal setting;
/// an own callsign or locator in it that is not valid is named in a warning.
TestDefaultsLoad LoadTestDefaults(screen::Screen& s, platform::Disk& disk,
                                  std::string_view homeDirectory, char band,
                                  TestDefaults& defaults);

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
