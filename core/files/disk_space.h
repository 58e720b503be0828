#pragma once
#include <cstddef>
#include <cstdint>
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

/// The free space the check of that kind needs for qsoCount QSOs; fileSize is
/// the size of kind 5's given file, -1 when it is missing. -1 when the check
/// cannot be met at all (kind 5 with a missing file).
int64_t RequiredDiskSpace(DiskCheck kind, int qsoCount, int64_t fileSize);

/// The room the append of one line of lineBytes to a data file needs: the
/// line and a margin for the file system's own bookkeeping. The file written
/// so far is not written again, so it asks for no room.
int64_t RequiredAppendSpace(size_t lineBytes);

/// Checks that the current directory's disk has room for the write to come.
/// Clears dialogCancelled; when there is too little room (or it cannot be
/// told), shows "Not enough free disk space" and sets dialogCancelled, and the
/// caller skips the write. Gives true when the write may go ahead.
bool CheckDiskSpace(screen::Screen& s, platform::Disk& disk, DiskCheck kind, int qsoCount,
                    const std::string& fileName, bool& dialogCancelled);

/// The same check before a line of lineBytes is appended to a data file
/// (RequiredAppendSpace), with the message of the data file's check.
bool CheckAppendSpace(screen::Screen& s, platform::Disk& disk, size_t lineBytes,
                      bool& dialogCancelled);

}  // namespace core
