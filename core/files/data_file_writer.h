#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/files/contest_files.h"

namespace core {

/// The new-multiplier marks of QSOs 1..n (index 0 unused), as written in the
/// last-but-three fields of a QSO line.
struct NewMultiplierMarks {
  std::vector<bool> exchange;
  std::vector<bool> square;
  std::vector<bool> dxcc;
};

/// Which QSOs of 1..n first worked an optional exchange, a large square and a
/// DXCC entity, from the multiplier lists of the log (the re-check fills them).
/// For an exchange list, an entry marks as many of its valid QSOs, in log
/// order, as its counter holds.
NewMultiplierMarks MarkNewMultipliers(const BandLog& log, const TestDefaults& defaults, int n);

/// One QSO line of a data file, without its line end. sentSerial 0 leaves the
/// sent-serial field empty.
std::string DataFileQsoLine(const QsoRecord& qso, int sentSerial, bool newExchange, bool newSquare,
                            bool newDxcc);

/// The whole data file of QSOs 1..n (removed QSOs left out, each QSO with
/// the serial it was sent with), with CR LF line ends.
std::string DataFileText(const BandLog& log, const TestDefaults& defaults, int n);

/// Writes QSOs 1..n with header and operators to fileName, replacing the file
/// as a whole (a crash leaves the old file or the new one). No checks and no
/// messages: the caller reports a failure.
platform::WriteResult WriteBandLog(platform::Disk& disk, const BandLog& log,
                                   const TestDefaults& defaults, int n,
                                   const std::string& fileName);

/// Saves QSOs 1..n: nothing to do for n = 0 (gives true). Otherwise the
/// disk-space guard, then the write: a one-character fileOrBand names the
/// band, and the log goes to its standard file (named after the date of QSO
/// 1) under a "Saving QSO data" box; any longer text is the file name. The
/// directories the file goes into are made first, at every save. Gives
/// true when the file was written; on a refusal or a failed write (reported in
/// a message box) it gives false with dialogCancelled set, and the log is
/// unsaved.
bool SaveBandLog(ContestFiles& files, int n, std::string_view fileOrBand);

/// Appends the QSO just stored (slot QsoCount - 1) to the existing data file,
/// its sent-serial field holding its SentSerial when serials are used.
/// Preceded by the disk-space guard; a failed or short append leaves the file
/// as it was and is reported in a message box. Gives true when the line is on
/// disk; false (with dialogCancelled set) means the log is unsaved and the
/// next full save must write it. A data file that does not exist is written
/// whole (SaveBandLog) instead. While the log is unsaved after a failure, the
/// caller saves whole (SaveBandLog) rather than appending, or the file would
/// miss the QSO whose write failed.
bool AppendQso(ContestFiles& files, const std::string& fileName);

/// The message box of a failed write, closed with ESC: "Error writing to
/// disk", or "Link or special file refused" when a symbolic link or a name
/// that is not a regular file stood in the way, and the given second line
/// (such as "to save .DAT file").
void ShowWriteError(screen::Screen& s, std::string_view secondLine,
                    const platform::WriteResult& result = {});

}  // namespace core
