#pragma once
#include <string>
#include <string_view>

#include "platform/disk.h"

namespace core {

/// True when replacing the file at path would lose a log: something is there
/// that is not a data file without QSOs (a data file with QSOs, a file that is
/// no data file, or one that cannot be read).
bool DataFileHoldsQsos(platform::Disk& disk, const std::string& path);

/// True when the file at path holds the QSOs of another log than the data
/// file text ours: its first QSO differs in date, time or callsign, or it is
/// no data file. A copy of the same log, older or newer, is not another log.
bool HoldsAnotherLog(platform::Disk& disk, const std::string& path, std::string_view ours);

/// A name beside path that nothing uses: path itself when it is free, else
/// its name with the extension replaced by the first free number of
/// "001".."999" (MV261212.DAT gives MV261212.001). Empty when all are taken.
std::string FreeNameBeside(platform::Disk& disk, const std::string& path);

/// Renames the file at path aside in its own directory under the next free
/// number (MV261212.DAT becomes MV261212.001, or .002 when that is taken).
/// Gives the new path; empty when no number is free or the rename failed.
std::string KeepDataFileAside(platform::Disk& disk, const std::string& path);

}  // namespace core
