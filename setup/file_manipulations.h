#pragma once
#include <string>
#include <vector>

#include "logger/start/setup_views.h"

namespace setup {

/// One contest of the home directory: its band, date stamp, directory, data
/// file and the number of QSO lines in it.
struct ContestEntry {
  char band = ' ';
  std::string stamp;
  std::string directory;
  std::string dataFile;
  int qsos = 0;
};

/// The contests of the set-up bands, band by band, oldest first; a contest
/// directory without its data file is left out.
std::vector<ContestEntry> ListContests(const logger::SetupRunView& run);

/// The list as lines: band, date and QSO count.
std::vector<std::string> ContestListLines(const std::vector<ContestEntry>& contests);

/// Copies every file of the contest's directory to the same place below
/// backupDirectory. A file there that differs is never replaced: the copy
/// stops and the answer names it. Gives "" when all went well.
std::string CopyContest(platform::Disk& disk, const ContestEntry& contest,
                        const std::string& homeDirectory, const std::string& backupDirectory);

/// Moves every file of the contest's directory to the same place below
/// TRASH in the home directory; nothing is removed. A name taken in TRASH
/// gets ".1", ".2", ... after it. Gives "" when all went well.
std::string MoveContestToTrash(platform::Disk& disk, const ContestEntry& contest,
                               const std::string& homeDirectory);

}  // namespace setup
