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

}  // namespace core
