#pragma once
#include <string>

#include "platform/disk.h"
#include "screen/screen.h"

namespace core {

/// The kinds of file a disk check guards, with the room each needs.
enum class DiskCheck {
  kStartup = 0,      ///< 7000 bytes: room for more than 100 QSOs
  kIniFile = 1,      ///< 2000
  kDefFile = 2,      ///< 3000
  kSsiFile = 3,      ///< 30000
  kDataFile = 4,     ///< 70 per QSO
  kNxbFile = 5,      ///< the given file's size + 28 per QSO; a missing file fails
  kFiles = 6,        ///< 300 per QSO + 5000
  kEdiFile = 7,      ///< 70 per QSO + 3000
  kBandSettings = 8  ///< 100
};

/// The free space the check of that kind needs for qsoCount QSOs; -1 when it
/// cannot be met at all (kind 5 with a missing file).
int64_t RequiredDiskSpace(platform::Disk& disk, DiskCheck kind, int qsoCount,
                          const std::string& fileName);

/// Checks that the current directory's disk has room for the write to come.
/// Clears dialogCancelled; when there is too little room (or it cannot be
/// told), shows "Not enough free disk space" and sets dialogCancelled, and the
/// caller skips the write. Gives true when the write may go ahead.
bool CheckDiskSpace(screen::Screen& s, platform::Disk& disk, DiskCheck kind, int qsoCount,
                    const std::string& fileName, bool& dialogCancelled);

}  // namespace core
