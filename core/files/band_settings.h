#pragma once
#include <string>
#include <string_view>

#include "platform/disk.h"
#include "screen/screen.h"

namespace core {

/// The display settings of the band being worked: which locator fields are
/// plausible, how a locator typed without its field is completed, and from
/// which distance a QSO is announced by a sound. A band without a settings
/// file gets these defaults: every field plausible, completion by the program,
/// no alarm.
struct BandSettings {
  char WWLCh1Left = 'A';
  char WWLCh1Right = 'R';
  char WWLCh2Bottom = 'A';
  char WWLCh2Top = 'R';
  std::string PreWWL = "AUTO";  ///< at most 4 characters
  std::string WWLCenter;        ///< at most 4 characters
  int kmBell = 32767;           ///< 32767: no alarm
};

/// BandDirectory + "/MIRVAK_" + letter + ".BND".
std::string BandSettingsFileName(std::string_view homeDirectory, char band);

/// The file's seven "Key=value" lines, CR LF after each but the last.
std::string BandSettingsText(const BandSettings& settings);

/// Applies the key lines of a settings file (keys without blanks and case).
/// A locator letter outside A..R, or a kmBell that is not a number of
/// 0..32767, keeps the value settings held; texts are cut to 4 characters.
void ReadBandSettingsText(std::string_view bytes, BandSettings& settings);

/// The settings of a band: the defaults above, overwritten from the band's
/// file when it exists.
BandSettings LoadBandSettings(platform::Disk& disk, std::string_view homeDirectory, char band);

/// Writes the band's settings file after the disk-space guard (a refusal gives
/// false with dialogCancelled set), making the band directory where missing.
/// A failed write is reported in a message box and also gives false with
/// dialogCancelled set.
bool SaveBandSettings(screen::Screen& s, platform::Disk& disk, std::string_view homeDirectory,
                      char band, const BandSettings& settings, bool& dialogCancelled);

}  // namespace core
