/*
 * Lets the operator pick a contest of a band in a dialog and hands back the full name of its file.
 * ScanContestDates lists a band's contest directories oldest first. FileSelection draws the
 * window, keeps that list and the highlighted entry, and shows below the list a preview that
 * ReadContestPreview takes from the head of the entry's .DAT file. SelectContestFile builds the
 * dialog, calls DrawLayout before Open so the list lands inside the drawn frame, and then feeds
 * keys to it until Esc, or until Enter on an existing file, ends the loop.
 */
#include "logger/start/select_contest_file.h"

#include <algorithm>
#include <optional>

#include "core/model/band_table.h"
#include "platform/keyboard.h"
#include "screen/fields.h"
#include "screen/files.h"
#include "screen/help_display.h"
#include "screen/keys.h"
#include "screen/list_navigation.h"
#include "screen/window.h"
#include "text/text_helpers.h"

namespace logger {
namespace {

namespace scan = platform::scan;

// Help page handed to screen::HelpKey when F1 is pressed.
constexpr uint16_t kSelectFileHelp = 14;
constexpr size_t kPreviewWidth = 40;
// Only this many bytes of a data file are read for its preview, so fields lying beyond them come
// out empty.
constexpr size_t kHeadBytes = 256;

// The list box: a frame with ten entries inside, in window coordinates.
constexpr int kListColumn = 39;
// Entries go to rows 3..12 at column 39, just inside the frame that DrawLayout draws at column 38,
// row 2.
constexpr int kListFirstRow = 3;
constexpr int kListRows = 10;
constexpr int kTextColumn = 4;

// The fixed parts of a data file's head that the preview steps over: the
// first line, the version line and the comment key; then the keys in front
// of own call, own locator and own exchange.
constexpr size_t kHeadBeforeComment = 34;
// These are byte counts that are skipped without checking the text: 34 = 15 bytes of the first
// line with CR LF + 11 of "Version=3\r\n" + 8 of "Comment="; 8 = "OwnCall=", 7 = "OwnWWL=", 20 =
// "OwnOptionalExchange=". A key written with another length shifts every later field.
constexpr size_t kOwnCallKey = 8;
constexpr size_t kOwnWwlKey = 7;
constexpr size_t kOwnExchangeKey = 20;

// The sort key of a stamp: its century in front ("7" and beyond are 19xx).
std::string CenturyKey(const std::string& stamp) {
  // With the prefix, plain string order is chronological: "691231" becomes "20691231" and "700101"
  // becomes "19700101", so 1970 sorts before 1999 and 1999 before 2000. "700101" compares above
  // "7" because it is longer and has "7" as its prefix.
  return (stamp <= std::string("7") ? "20" : "19") + stamp;
}

bool IsContestEntryName(const std::string& name) {
  // Only the shape of the name is checked; "MV050704.TXT", "MV12345" and "XX050704" are refused.
  // Whether the entry is a directory is left to the caller.
  return name.size() == 8 && name.starts_with("MV") && name.find('.') == std::string::npos;
}

// Reads the text up to the next line end (CR LF, or a lone CR or LF) and
// moves behind that line end.
std::string_view TakeLine(std::string_view head, size_t& pos) {
  pos = std::min(pos, head.size());
  // With no line end left, find gives npos and min turns it into the end of head, so the last line
  // may lack a line end.
  const size_t end = std::min(head.find_first_of("\r\n", pos), head.size());
  std::string_view line = head.substr(pos, end - pos);
  pos = end;
  // CR and then LF are each skipped at most once, so "\r\n", "\r" and "\n" each end exactly one
  // line. A pos past the end was clamped above and yields an empty line, which is how a short head
  // gives empty fields.
  if (pos < head.size() && head[pos] == '\r') ++pos;
  if (pos < head.size() && head[pos] == '\n') ++pos;
  return line;
}

// Control characters would move the cursor; the preview shows them as blanks.
std::string Printable(std::string_view text, size_t width) {
  std::string out(text.substr(0, width));
  for (char& c : out) {
    // The cut to width comes first, so a 50-character text keeps 40. Only bytes 0..31 are
    // replaced.
    if (static_cast<unsigned char>(c) < 32) c = ' ';
  }
  return out;
}

// The dialog while it is open.
class FileSelection {
 public:
  // The string views are copied into owned strings, so the dialog does not rely on the caller's
  // buffers staying alive.
  FileSelection(screen::Screen& s, platform::Disk& disk, std::string_view home,
                std::string_view bands, std::string_view extension)
      : s_(s), disk_(disk), home_(home), bands_(bands), extension_(extension) {}

  // Draws only the fixed parts: the window, the labels, the filename bracket, the key line and the
  // list frame. It has to run before Open, which writes into that frame and after the band label.
  void DrawLayout(char band) {
    const screen::ColourSet& c = s_.colours;
    screen::ClearWorkArea(s_);
    screen::OpenWindow(s_, 14, 4, 63, 22, c.DialogText, c.ScreenBackground, "Select file");
    screen::WriteAt(s_, kTextColumn, 2, "Please select ." + extension_ + " file:");
    screen::WriteAt(s_, kTextColumn, 4, "Filename > MVyymmdd." + extension_);
    screen::WriteAt(s_, kTextColumn, 5, "             \xC0\xC4\xC4\xC4\xC2\xD9");
    screen::WriteAt(s_, kTextColumn, 6, "                 \xC0" + std::string(14, '\xC4') + "\x10");
    screen::WriteAt(s_, kTextColumn, 8,
                    "Selected band  : " + std::string(1, band) + " - " + core::BandName(band));
    screen::WriteAt(s_, kTextColumn, 11, "Available bands: " + bands_);
    screen::WriteAt(s_, kTextColumn, 17,
                    "\x1E     \x1F     Bands     ESC-" + s_.texts.EscButtonWord);
    screen::WriteAt(s_, 40, 17, "\x11\xC4\xD9-OK");
    screen::DrawFrame(s_, 38, 2, 45, 13, 1, c.DialogText, c.ScreenBackground, "");
  }

  // Scans the band and shows its newest contest selected.
  void Open(char band) {
    band_ = band;
    // The notice fills the list box, and Refresh shows it while the directory is being listed. Row
    // 15 is cleared so that a warning or comment left by the previous band does not stay.
    ShowBoxLines({"      ", "Scan- ", "ning. ", "Please", "wait! "});
    screen::ClearLineFrom(s_, 1, 15);
    s_.Refresh();
    dates_ = ScanContestDates(disk_, core::BandDirectory(home_, band_));
    if (dates_.empty()) {
      ShowBoxLines({"      ", "No    ", "files ", "found ", "      "});
      // A reset selection leaves current at 0, so HasSelection is false and Enter does nothing
      // until a band with contests is opened.
      sel_ = {};
      return;
    }
    // Blanks all ten rows, because DrawList writes only the entries it shows.
    ShowBoxLines({});
    const int count = Count();
    // The newest contest is last in dates_, so the bar starts on it. With 12 contests, current and
    // bottom are 12 and cursorRow is 3 + 10 - 1 = 12; with 3 contests the bar is on row 5.
    sel_.current = sel_.bottom = count;
    sel_.cursorRow = kListFirstRow + std::min(count, kListRows) - 1;
    DrawList();
    DrawBar();
    ShowPreview();
  }

  void SwitchBand(char band) {
    // Rewrites only the value after the label, at column 21 = 4 + the 17 characters of "Selected
    // band  : ", followed by one blank.
    screen::WriteAt(s_, 21, 8, std::string(1, band) + " - " + core::BandName(band) + " ");
    Open(band);
  }

  void Move(char key) {
    // With fewer than two entries there is nothing to move to, and with none Selected would index
    // an empty list.
    if (Count() < 2) return;
    // Writing the current entry in plain colours removes the bar before MoveSelection changes
    // cursorRow.
    screen::WriteAt(s_, kListColumn, sel_.cursorRow, Selected());
    screen::MoveSelection(key, Count(), kListFirstRow, kListRows, sel_);
    // redraw is set when the move scrolled the visible range of entries.
    if (sel_.redraw) DrawList();
    DrawBar();
    ShowPreview();
  }

  bool HasSelection() const { return sel_.current > 0; }
  bool ChosenFileExists() const { return screen::FileExists(disk_, ChosenFileName()); }
  // current is 1-based; callers check HasSelection first.
  const std::string& Selected() const { return dates_[static_cast<size_t>(sel_.current - 1)]; }

  std::string ChosenFileName() const {
    const std::string& date = Selected();
    return core::BandDirectory(home_, band_) + "/MV" + date + "/MV" + date + "." + extension_;
  }

  void ReportMissingFile() {
    // The trailing blanks cover the rest of a longer text left on row 15, such as "No file found
    // in directory".
    screen::WriteAt(s_, kTextColumn, 15, "No ." + extension_ + " file found                      ");
    screen::Beep(s_);
  }

 private:
  int Count() const { return static_cast<int>(dates_.size()); }

  // Rows 3..12 of the list box: the given lines from row 3, blanks below.
  void ShowBoxLines(std::vector<std::string> lines) {
    // resize pads with six blanks, the width of a stamp, so rows that are not given are cleared.
    lines.resize(kListRows, "      ");
    for (int i = 0; i < kListRows; ++i)
      screen::WriteAt(s_, kListColumn, kListFirstRow + i, lines[static_cast<size_t>(i)]);
  }

  void DrawList() {
    int first = 1;
    // With ten or more entries the visible range ends at bottom and starts nine above it, so
    // bottom 12 shows 3..12. With fewer, bottom is pinned to the last entry and the list starts at
    // 1.
    if (Count() > kListRows - 1) {
      first = sel_.bottom - (kListRows - 1);
    } else {
      sel_.bottom = Count();
    }
    for (int i = first; i <= sel_.bottom; ++i) {
      screen::WriteAt(s_, kListColumn, kListFirstRow + i - first,
                      dates_[static_cast<size_t>(i - 1)]);
    }
  }

  void DrawBar() {
    screen::DrawField(s_, kListColumn, sel_.cursorRow, s_.colours.DialogText,
                      s_.colours.HighlightText, 6, Selected());
  }

  void ShowPreview() {
    const std::string& date = Selected();
    // The preview reads the contest's .DAT file whatever extension the dialog was opened for.
    const std::string dataFile =
        core::BandDirectory(home_, band_) + "/MV" + date + "/MV" + date + ".DAT";
    // Both rows are cleared first because the new texts may be shorter than those of the previous
    // entry.
    screen::ClearLineFrom(s_, kTextColumn, 14);
    screen::ClearLineFrom(s_, kTextColumn, 15);
    // Only a regular file is opened: a FIFO under the name would never answer.
    const std::optional<std::string> head =
        screen::FileExists(disk_, dataFile) ? disk_.ReadHead(dataFile, kHeadBytes) : std::nullopt;
    if (!head) {
      screen::WriteAt(s_, kTextColumn, 15, "No file found in directory");
      return;
    }
    const ContestPreview preview = ReadContestPreview(*head);
    screen::WriteAt(s_, kTextColumn, 14, preview.station);
    screen::WriteAt(s_, kTextColumn, 15, preview.comment);
  }

  screen::Screen& s_;
  platform::Disk& disk_;
  std::string home_;
  std::string bands_;
  std::string extension_;
  // Stays ' ' until Open sets the band.
  char band_ = ' ';
  // Stamps yymmdd, oldest first, as ScanContestDates returns them.
  std::vector<std::string> dates_;
  // current is the 1-based index of the highlighted stamp (0 for none), bottom is the index shown
  // in the last filled row, and cursorRow is the window row of the bar.
  screen::Selection sel_;
};

}  // namespace

std::vector<std::string> ScanContestDates(platform::Disk& disk, const std::string& bandDirectory) {
  std::vector<std::string> keys;
  for (const platform::DirEntry& entry : disk.List(bandDirectory)) {
    if (entry.kind == platform::EntryKind::kDirectory && IsContestEntryName(entry.name)) {
      // substr(2) drops the "MV".
      keys.push_back(CenturyKey(entry.name.substr(2)));
    }
  }
  // Sorting the century keys puts 1970..1999 before 2000..2069.
  std::stable_sort(keys.begin(), keys.end());
  // The cut keeps the front of the list, the oldest stamps, so the newest ones beyond the limit
  // are not listed. The century is stripped again after the cut.
  if (keys.size() > kMaxContestDates) keys.resize(kMaxContestDates);
  for (std::string& key : keys) key.erase(0, 2);
  return keys;
}

ContestPreview ReadContestPreview(std::string_view head) {
  // Each TakeLine leaves pos behind a line end, and adding the next key's length lands pos on the
  // next value. An empty head yields the station "  ", just the two joining blanks.
  size_t pos = kHeadBeforeComment;
  const std::string_view comment = TakeLine(head, pos);
  pos += kOwnCallKey;
  const std::string_view call = TakeLine(head, pos);
  pos += kOwnWwlKey;
  const std::string_view wwl = TakeLine(head, pos);
  pos += kOwnExchangeKey;
  const std::string_view exchange = TakeLine(head, pos);
  ContestPreview preview;
  // The three values are joined with single blanks and only then cut to 40, so a 30-character call
  // leaves room for 9 characters of the locator.
  preview.station = Printable(
      std::string(call) + " " + std::string(wwl) + " " + std::string(exchange), kPreviewWidth);
  preview.comment = Printable(comment, kPreviewWidth);
  return preview;
}

void SelectContestFile(screen::Screen& s, platform::Disk& disk, std::string_view homeDirectory,
                       char band, std::string_view bands, char& currentBand, std::string& path,
                       bool& dialogCancelled) {
  dialogCancelled = false;
  currentBand = band;
  // Takes the last three characters, so "*.DAT" gives "DAT"; a shorter path is taken whole.
  const std::string extension = path.size() >= 3 ? path.substr(path.size() - 3) : path;
  FileSelection dialog(s, disk, homeDirectory, bands, extension);
  dialog.DrawLayout(currentBand);
  dialog.Open(currentBand);
  for (;;) {
    const platform::KeyPair key = screen::ReadKeyPair(s);
    // A zero character means an extended key, identified by its scan code; any other scan key is
    // ignored.
    if (key.ch == 0) {
      switch (key.scan) {
        case scan::kF1:
          screen::HelpKey(s, kSelectFileHelp);
          break;
        case scan::kHome:
        case scan::kUp:
        case scan::kPgUp:
        case scan::kEnd:
        case scan::kDown:
        case scan::kPgDn:
          dialog.Move(key.scan);
          break;
        default:
          break;
      }
      continue;
    }
    // Upper-cased so that a lower-case band letter such as "e" selects band E.
    const char c = text::UpperChar(key.ch);
    if (c == 27) {
      dialogCancelled = true;
      return;
    }
    if (c == 13) {
      // When the band has no contests, Enter is ignored.
      if (!dialog.HasSelection()) continue;
      // The name is given back only when the file is there, so that Esc
      // afterwards still leaves the caller's path as it was.
      if (dialog.ChosenFileExists()) {
        path = dialog.ChosenFileName();
        return;
      }
      dialog.ReportMissingFile();
      continue;
    }
    // The letter must differ from the current band, be a band letter and appear in bands;
    // otherwise the key is ignored.
    if (c != currentBand && core::IsBandLetter(c) && bands.find(c) != std::string_view::npos) {
      currentBand = c;
      dialog.SwitchBand(c);
    }
  }
}

}  // namespace logger
