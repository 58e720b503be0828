#include "core/files/disk_space.h"

#include "screen/message_box.h"

namespace core {
namespace {

const char* SecondLine(DiskCheck kind, bool fileMissing) {
  switch (kind) {
    case DiskCheck::kStartup: return "to save more than 100 QSOs!";
    case DiskCheck::kIniFile: return "to save .INI file";
    case DiskCheck::kDefFile: return "to save .DEF file";
    case DiskCheck::kSsiFile: return "to save .SSI file";
    case DiskCheck::kDataFile: return "to save .DAT file";
    case DiskCheck::kNxbFile: return fileMissing ? "or file not found" : "to save .NXB file";
    case DiskCheck::kFiles: return "to save files";
    case DiskCheck::kEdiFile: return "to save .EDI file";
    case DiskCheck::kBandSettings: return "to save .BND file";
  }
  return "";
}

}  // namespace

int64_t RequiredDiskSpace(platform::Disk& disk, DiskCheck kind, int qsoCount,
                          const std::string& fileName) {
  const int64_t n = qsoCount;
  switch (kind) {
    case DiskCheck::kStartup: return 7000;
    case DiskCheck::kIniFile: return 2000;
    case DiskCheck::kDefFile: return 3000;
    case DiskCheck::kSsiFile: return 30000;
    case DiskCheck::kDataFile: return 70 * n;
    case DiskCheck::kNxbFile: {
      int64_t size = disk.SizeOf(fileName);
      return size < 0 ? -1 : size + 28 * n;
    }
    case DiskCheck::kFiles: return 300 * n + 5000;
    case DiskCheck::kEdiFile: return 70 * n + 3000;
    case DiskCheck::kBandSettings: return 100;
  }
  return -1;
}

bool CheckDiskSpace(screen::Screen& s, platform::Disk& disk, DiskCheck kind, int qsoCount,
                    const std::string& fileName, bool& dialogCancelled) {
  dialogCancelled = false;
  const int64_t required = RequiredDiskSpace(disk, kind, qsoCount, fileName);
  const int64_t available = disk.FreeBytes(".");
  if (required >= 0 && available >= 0 && available >= required) return true;
  screen::MessageBox(s, false, screen::kWarningScheme, "\x1b", s.texts.AlertTitle,
                     "Not enough free disk space", SecondLine(kind, required < 0), 9);
  dialogCancelled = true;
  return false;
}

}  // namespace core
