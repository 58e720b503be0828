/*
 * Turns each kind of disk check into a required byte count and a second message line, then
 * compares that count with the free space of the current directory's disk. CheckDiskSpace sizes
 * the NXB check from that file's size: a missing file makes the requirement -1, which also picks
 * the "or file not found" line. CheckAppendSpace asks only for the line plus a fixed margin. Both
 * go through one guard, which first clears the caller's flag and, on a shortfall, shows a warning
 * box and sets the flag.
 */
#include "core/files/disk_space.h"

#include "screen/message_box.h"

namespace core {
namespace {

// Beyond the line itself: the file system may need a block and an inode
// update for it.
constexpr int64_t kAppendMarginBytes = 1024;

// fileMissing matters only for the NXB kind; CheckDiskSpace passes true when the requirement came
// out -1.
const char* SecondLine(DiskCheck kind, bool fileMissing) {
  switch (kind) {
    case DiskCheck::kStartup:
      return "to save more than 100 QSOs!";
    case DiskCheck::kIniFile:
      return "to save .INI file";
    case DiskCheck::kDefFile:
      return "to save .DEF file";
    case DiskCheck::kSsiFile:
      return "to save .SSI file";
    case DiskCheck::kDataFile:
      return "to save .DAT file";
    case DiskCheck::kNxbFile:
      return fileMissing ? "or file not found" : "to save .NXB file";
    case DiskCheck::kFiles:
      return "to save files";
    case DiskCheck::kEdiFile:
      return "to save .EDI file";
    case DiskCheck::kBandSettings:
      return "to save .BND file";
  }
  // Reached only for a value outside the enumerators, such as a cast integer; the box then has an
  // empty second line.
  return "";
}

// Clears dialogCancelled; with less room than required (or none that can be
// told, or a required room of -1) shows the message and sets it.
bool GuardFreeSpace(screen::Screen& s, platform::Disk& disk, int64_t required,
                    const char* secondLine, bool& dialogCancelled) {
  // Cleared first, so a passing check leaves false even when an earlier check had set it.
  dialogCancelled = false;
  const int64_t available = disk.FreeBytes(".");
  // A requirement of -1 (cannot be met) and a free space of -1 (cannot be told) both fail. The
  // comparison is not strict: 7000 free passes a 7000-byte need, 6999 fails.
  if (required >= 0 && available >= 0 && available >= required) return true;
  // The key string is ESC; the tests show other keys typed meanwhile are swallowed until ESC
  // comes.
  screen::MessageBox(s, false, screen::kWarningScheme, "\x1b", s.texts.AlertTitle,
                     "Not enough free disk space", secondLine, 9);
  dialogCancelled = true;
  return false;
}

}  // namespace

int64_t RequiredAppendSpace(size_t lineBytes) {
  return static_cast<int64_t>(lineBytes) + kAppendMarginBytes;
}

int64_t RequiredDiskSpace(DiskCheck kind, int qsoCount, int64_t fileSize) {
  // Widened to 64 bits before the multiplications, so large QSO counts cannot overflow int.
  const int64_t n = qsoCount;
  switch (kind) {
    case DiskCheck::kStartup:
      return 7000;
    case DiskCheck::kIniFile:
      return 2000;
    case DiskCheck::kDefFile:
      return 3000;
    case DiskCheck::kSsiFile:
      return 30000;
    case DiskCheck::kDataFile:
      return 70 * n;
    case DiskCheck::kNxbFile:
      // A 380-byte file and 10 QSOs need 380 + 280 = 660 bytes.
      return fileSize < 0 ? -1 : fileSize + 28 * n;
    case DiskCheck::kFiles:
      // For 10 QSOs: 300 * 10 + 5000 = 8000.
      return 300 * n + 5000;
    case DiskCheck::kEdiFile:
      return 70 * n + 3000;
    case DiskCheck::kBandSettings:
      return 100;
  }
  // An unknown kind gives -1, which the guard always refuses.
  return -1;
}

bool CheckDiskSpace(screen::Screen& s, platform::Disk& disk, DiskCheck kind, int qsoCount,
                    const std::string& fileName, bool& dialogCancelled) {
  // Only the NXB check reads a file size; the other formulas ignore the 0 passed for them.
  const int64_t fileSize = kind == DiskCheck::kNxbFile ? disk.SizeOf(fileName) : 0;
  const int64_t required = RequiredDiskSpace(kind, qsoCount, fileSize);
  return GuardFreeSpace(s, disk, required, SecondLine(kind, required < 0), dialogCancelled);
}

bool CheckAppendSpace(screen::Screen& s, platform::Disk& disk, size_t lineBytes,
                      bool& dialogCancelled) {
  return GuardFreeSpace(s, disk, RequiredAppendSpace(lineBytes),
                        SecondLine(DiskCheck::kDataFile, false), dialogCancelled);
}

}  // namespace core
