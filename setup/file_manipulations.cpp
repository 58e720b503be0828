/*
 * Lists the contests found under each set-up band's directory with their QSO counts, and copies a
 * chosen contest to the backup directory or moves it into TRASH below the home directory.
 * ListContests feeds ContestListLines for the listing. FileManipulations runs the menu: the user
 * picks a contest file through SelectContestFile, and the chosen path becomes a ContestEntry
 * handed to ManipulateContest, which asks before a delete and reports the outcome in a message
 * box. CopyContest and MoveContestToTrash touch only the plain files of the contest directory and
 * return the first failure as short text, with "" for success.
 */
#include "setup/file_manipulations.h"

#include "core/model/band_table.h"
#include "logger/start/select_contest_file.h"
#include "logger/tools/statistics_pages.h"
#include "screen/menu.h"
#include "screen/message_box.h"
#include "setup/mirvak_setup.h"

namespace setup {
namespace {

/// The QSO lines of a data file: the non-empty lines after "[QSORecords]".
int CountQsoLines(const std::string& text) {
  // Without the marker the text has no QSO section, and the count is 0.
  const size_t start = text.find("[QSORecords]");
  if (start == std::string::npos) return 0;
  int n = 0;
  // at starts on the newline that ends the marker line, so counting begins on the next line; a
  // marker on a last line without a newline gives npos, and the count is 0.
  size_t at = text.find('\n', start);
  // The at + 1 < size test stops at a newline that is the last byte, so a trailing newline adds no
  // empty line.
  while (at != std::string::npos && at + 1 < text.size()) {
    const size_t end = text.find('\n', at + 1);
    // The line runs from just past at to the next newline or to the end of text; with CRLF endings
    // it keeps its "\r". For example, "[QSORecords]\r\nA\r\n\r\nB" gives "A\r", "\r" and "B",
    // which counts as 2.
    const std::string_view line(text.data() + at + 1,
                                (end == std::string::npos ? text.size() : end) - at - 1);
    if (!line.empty() && line != "\r") ++n;
    at = end;
  }
  return n;
}

/// The part of path below home ("MV_C_144/MV050704").
std::string BelowHome(const std::string& path, const std::string& home) {
  // Strips home and one separator character only when path starts with home and is longer than it;
  // otherwise the whole path comes back. For example, home "/h" and "/h/MV_C_144/MV050704" give
  // "MV_C_144/MV050704".
  return path.size() > home.size() + 1 && path.compare(0, home.size(), home) == 0
             ? path.substr(home.size() + 1)
             : path;
}

}  // namespace

// The result keeps SetupBands order and, within a band, the order ScanContestDates returns. Each
// contest is the directory MV<stamp> holding MV<stamp>.DAT, and a data file that cannot be read
// drops that contest.
std::vector<ContestEntry> ListContests(const logger::SetupRunView& run) {
  std::vector<ContestEntry> out;
  for (char band : run.setup.SetupBands) {
    const std::string bandDir = core::BandDirectory(run.HomeDirectory, band);
    for (const std::string& stamp : logger::ScanContestDates(run.disk, bandDir)) {
      ContestEntry e{band, stamp, bandDir + "/MV" + stamp,
                     bandDir + "/MV" + stamp + "/MV" + stamp + ".DAT", 0};
      const std::optional<std::string> text = run.disk.ReadWhole(e.dataFile);
      if (!text) continue;
      e.qsos = CountQsoLines(*text);
      out.push_back(std::move(e));
    }
  }
  return out;
}

std::vector<std::string> ContestListLines(const std::vector<ContestEntry>& contests) {
  // Columns: the band name padded to 10 characters, the 10-character date, then the count
  // right-aligned to column 27.
  std::vector<std::string> lines{"Band      Date         QSOs"};
  for (const ContestEntry& c : contests) {
    // Two-digit years: stamps comparing below "70" become 20xx and the rest 19xx, so "050704"
    // gives "2005-07-04" and "990102" gives "1999-01-02".
    const std::string century = c.stamp < "70" ? "20" : "19";
    const std::string date =
        century + c.stamp.substr(0, 2) + "-" + c.stamp.substr(2, 2) + "-" + c.stamp.substr(4, 2);
    std::string band = core::BandName(c.band);
    band.resize(10, ' ');
    std::string qsos = std::to_string(c.qsos);
    // The padding is 7 minus the digit count, with the count capped at 6, so at least one space
    // comes before it. For example, 4 QSOs get six spaces and then "4".
    lines.push_back(band + date + std::string(7 - std::min<size_t>(qsos.size(), 6), ' ') + qsos);
  }
  // An empty list still shows the header line, followed by "No contests".
  if (contests.empty()) lines.push_back("No contests");
  return lines;
}

std::string CopyContest(platform::Disk& disk, const ContestEntry& contest,
                        const std::string& homeDirectory, const std::string& backupDirectory) {
  // The target mirrors the contest's place below home, such as <backup>/MV_C_144/MV050704.
  const std::string target = backupDirectory + "/" + BelowHome(contest.directory, homeDirectory);
  if (!disk.MakeDirectories(target)) return "No backup directory";
  // Subdirectories and other entries that are not files are not copied.
  for (const platform::DirEntry& e : disk.List(contest.directory)) {
    if (e.kind != platform::EntryKind::kFile) continue;
    const std::optional<std::string> bytes = disk.ReadWhole(contest.directory + "/" + e.name);
    if (!bytes) return e.name + " not readable";
    const std::string to = target + "/" + e.name;
    // A file already in the backup with the same bytes is skipped, so repeating a copy succeeds.
    // Different bytes stop the copy and leave that file alone, while the files copied before it
    // stay.
    if (disk.KindOf(to, true) != platform::EntryKind::kMissing) {
      const std::optional<std::string> there = disk.ReadWhole(to);
      if (there && *there == *bytes) continue;
      return e.name + " differs in backup";
    }
    if (!disk.WriteWhole(to, *bytes).ok) return e.name + " not copied";
  }
  return "";
}

std::string MoveContestToTrash(platform::Disk& disk, const ContestEntry& contest,
                               const std::string& homeDirectory) {
  const std::string target =
      homeDirectory + "/TRASH/" + BelowHome(contest.directory, homeDirectory);
  if (!disk.MakeDirectories(target)) return "No TRASH directory";
  for (const platform::DirEntry& e : disk.List(contest.directory)) {
    if (e.kind != platform::EntryKind::kFile) continue;
    std::string to = target + "/" + e.name;
    // Tries the plain name first, then name.1, name.2 and so on until KindOf reports the name
    // missing. With MV050704.DAT already in TRASH, the next one becomes MV050704.DAT.1.
    for (int n = 1; disk.KindOf(to, true) != platform::EntryKind::kMissing; ++n) {
      to = target + "/" + e.name + "." + std::to_string(n);
    }
    // Files are renamed, so a failure partway leaves the earlier files already in TRASH.
    if (!disk.Rename(contest.directory + "/" + e.name, to)) return e.name + " not moved";
  }
  // An empty contest directory would still be offered by the file selections.
  disk.RemoveEmptyDirectory(contest.directory);
  return "";
}

void MirvakSetup::FileManipulations() {
  screen::Screen& scr = run_.screen;
  // Loops back to the menu after each action, until an answer other than 1 to 3.
  for (;;) {
    screen::MenuItems items;
    items[0] = run_.setup.BackupDirectory.empty() ? "1-23" : "123";
    items[1] = "List the contests";
    items[2] = "Copy a contest to backup";
    items[3] = "Delete a contest";
    const char answer = screen::NumberedMenu(scr, items,
                                             {.title = "File manipulations",
                                              .header = "Please select number",
                                              .footer = "ESC to return"});
    if (answer == '1') {
      logger::ShowTextPages(scr, "Contests", ContestListLines(ListContests(run_)));
      continue;
    }
    // Esc, or any answer other than '2' or '3', leaves the loop.
    if (answer != '2' && answer != '3') return;
    std::string path = "*.DAT";
    char band = ' ';
    const std::string& bands = run_.setup.SetupBands;
    // The flag is cleared first so that a cancel left over from an earlier dialog does not skip
    // this selection.
    run_.DialogCancelled = false;
    // The selection starts on the first set-up band, or on 'A' when none is set.
    logger::SelectContestFile(scr, run_.disk, run_.HomeDirectory, bands.empty() ? 'A' : bands[0],
                              bands, band, path, run_.DialogCancelled);
    if (run_.DialogCancelled) continue;
    const size_t slash = path.rfind('/');
    // The directory is the chosen path up to its last slash. The stamp and count stay empty
    // because ManipulateContest and the copy and move use only the band, the directory and the
    // path.
    ContestEntry contest{band, "", path.substr(0, slash), path, 0};
    ManipulateContest(contest, answer == '3');
  }
}

// A delete goes ahead only on 'Y' to both questions; any other key returns with no file touched.
// Afterwards one box shows either the contest's directory name or the error cut to 30 characters.
void MirvakSetup::ManipulateContest(const ContestEntry& contest, bool remove) {
  screen::Screen& scr = run_.screen;
  const std::string name = contest.directory.substr(contest.directory.rfind('/') + 1);
  std::string error;
  if (remove) {
    if (screen::MessageBox(scr, true, screen::kQuestionScheme, "YN", "Delete contest",
                           "Delete " + core::BandName(contest.band) + " " + name + "?",
                           "Files go to TRASH", 0) != 'Y') {
      return;
    }
    if (screen::MessageBox(scr, true, screen::kWarningScheme, "YN", "Delete contest",
                           "Are you sure?", name + " will be gone", 0) != 'Y') {
      return;
    }
    error = MoveContestToTrash(run_.disk, contest, run_.HomeDirectory);
  } else {
    error = CopyContest(run_.disk, contest, run_.HomeDirectory, run_.setup.BackupDirectory);
  }
  const char* title = remove ? "Delete contest" : "Copy to backup";
  if (error.empty()) {
    screen::MessageBox(scr, true, screen::kNoticeScheme, " ", title,
                       remove ? "Moved to TRASH" : "Copied to backup", name, 0);
  } else {
    screen::MessageBox(scr, true, screen::kWarningScheme, " ", title,
                       "Stopped:", error.substr(0, 30), 0);
  }
}

}  // namespace setup
