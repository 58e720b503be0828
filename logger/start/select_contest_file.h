#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/disk.h"
#include "screen/screen.h"

namespace logger {

/// At most this many contests of a band are listed.
inline constexpr size_t kMaxContestDates = 255;

/// The contests below a band directory: the date stamps yymmdd of its
/// directories named "MV" and six more characters without an extension,
/// oldest first (stamps up to "69...." are of the 2000s, the rest of the
/// 1900s). Of more than kMaxContestDates the oldest are kept. A missing
/// directory has none; a name of the form that is not a directory is skipped.
std::vector<std::string> ScanContestDates(platform::Disk& disk, const std::string& bandDirectory);

/// What the file selection shows of a contest: own call, locator and exchange
/// on one line, and the log comment, each at most 40 characters.
struct ContestPreview {
  std::string station;
  std::string comment;
};

/// Takes the preview from the first bytes of a data file, which begin with
/// the lines "[Mirvak Data]", "Version=3", "Comment=...", "OwnCall=...",
/// "OwnWWL=..." and "OwnOptionalExchange=...". A short or different head
/// gives whatever lies at those places, possibly empty texts.
ContestPreview ReadContestPreview(std::string_view head);

/// The file selection dialog. Opens on band (which becomes currentBand) and
/// lists its contests; a letter of bands switches to that band. path ends in
/// the extension of the wanted file ("*.DAT"); when the operator chooses a
/// contest whose file exists (a regular file: anything else is never opened),
/// path becomes that file's full name below
/// homeDirectory and dialogCancelled is cleared. Esc leaves path unchanged and
/// sets dialogCancelled.
void SelectContestFile(screen::Screen& s, platform::Disk& disk, std::string_view homeDirectory,
                       char band, std::string_view bands, char& currentBand, std::string& path,
                       bool& dialogCancelled);

}  // namespace logger
