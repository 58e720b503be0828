#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/band_log.h"
#include "core/geography/dxcc_database.h"
#include "core/model/test_defaults.h"
#include "platform/disk.h"
#include "screen/screen.h"

namespace core {

/// What loading and saving a band's data file works on: the program's one
/// band log and test defaults, and the devices around them. Callers build it
/// from their own state, e.g.
///   core::ContestFiles files{st.screen, st.disk, st.HomeDirectory, st.log,
///                            st.defaults, st.dxcc, st.DialogCancelled};
struct ContestFiles {
  screen::Screen& screen;
  platform::Disk& disk;
  const std::string& homeDirectory;
  BandLog& log;
  TestDefaults& defaults;
  const DxccDatabase& dxcc;
  /// Cleared at the start of a step, set when the step failed or was refused.
  bool& dialogCancelled;
};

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

/// Applies one header line of a data file ("Key = value ! comment") to the
/// test defaults, the log comment and the file version. Unknown keys are
/// ignored; a value that is not valid for its key takes the key's fallback.
void ReadDefaultsLine(std::string_view line, TestDefaults& defaults, CommentText& comment,
                      uint8_t& fileVersion);

/// One QSO line of a data file, without its line end. sentSerial 0 leaves the
/// sent-serial field empty.
std::string DataFileQsoLine(const QsoRecord& qso, int sentSerial, bool newExchange, bool newSquare,
                            bool newDxcc);

/// The whole data file of QSOs 1..n (removed QSOs left out, each QSO with
/// the serial it was sent with), with CR LF line ends.
std::string DataFileText(const BandLog& log, const TestDefaults& defaults, int n);

/// Reads the bytes of a data file into a cleared log and the test defaults:
/// header, operators (then the defaults are normalised) and at most 1999 QSOs,
/// each with its Rover, Dxcc and RawCallSpan worked out. QsoCount becomes the
/// number of QSOs read. onQso, when given, is called after each QSO with that
/// number. Gives false, reading nothing, when the first line is not
/// "[Mirvak Data]".
bool ParseBandLog(std::string_view bytes, BandLog& log, TestDefaults& defaults,
                  const DxccDatabase& dxcc, const std::function<void(int loaded)>& onQso = {});

/// Loads a data file into the (cleared) band log and the test defaults, with
/// the "Loading data" window and its bar when showProgress is set; then the
/// exchange kind of the loaded defaults is decided and a list loaded. Sets
/// dialogCancelled on a file that is not a data file (only when progress is
/// shown, after a message box) and, with emptyIsError, when no QSO was read.
/// The caller re-checks the log afterwards. The window state is put back; the
/// progress window stays on the page.
void LoadBandLog(ContestFiles& files, const std::string& fileName, bool showProgress,
                 bool emptyIsError);

/// Writes QSOs 1..n with header and operators to fileName, replacing the file
/// as a whole (a crash leaves the old file or the new one). No checks and no
/// messages: the caller reports a failure.
platform::WriteResult WriteBandLog(platform::Disk& disk, const BandLog& log,
                                   const TestDefaults& defaults, int n,
                                   const std::string& fileName);

/// Saves QSOs 1..n: nothing to do for n = 0 (gives true). Otherwise the
/// disk-space guard, then the write: a one-character fileOrBand names the
/// band, and the log goes to its standard file (named after the date of QSO
/// 1) under a "Saving QSO data" box; any longer text is the file name. Gives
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

/// The message box of a failed write: "Error writing to disk" and the given
/// second line (such as "to save .DAT file"), closed with ESC.
void ShowWriteError(screen::Screen& s, std::string_view secondLine);

}  // namespace core
