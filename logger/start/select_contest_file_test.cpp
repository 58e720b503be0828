/*
 * Tests the contest scan, the preview parser and the file selection dialog against an in-memory
 * disk, plus one case against the real disk with FIFOs. Keys are queued on the fixture's keyboard
 * before Select runs, and the dialog takes them in order. The tests then inspect terminal.shots,
 * the screen pages captured along the way; by the tests' own counts, one shot is taken at each
 * Refresh and one whenever a key is awaited. ListBox, BarRow and WindowRow cut those pages down to
 * the list box, the bar's row and a single window row.
 */
#include "logger/start/select_contest_file.h"

#include <filesystem>

#include "core/model/band_table.h"
#include "platform/fake/memory_disk.h"
#include "platform/posix_disk.h"
#include "platform/test_files.h"
#include "screen/screen_fixture.h"

namespace logger {
namespace {

namespace fs = std::filesystem;
namespace scan = platform::scan;
using screen::testing::PageRows;

// A head with every field the preview reads, followed by lines it ignores.
constexpr const char* kHead =
    "[Mirvak Data]\r\nVersion=3\r\nComment=Field day on the hill\r\nOwnCall=OK1KHL/P\r\n"
    "OwnWWL=JO70FD\r\nOwnOptionalExchange=PRA\r\nBand=C\r\nRSTUsed=1\r\n";

struct SelectContestFileTest : screen::testing::ScreenFixture {
  // Only home exists at first; band directories appear through AddContest or AddDirectory.
  SelectContestFileTest() { memory.AddDirectory(home); }

  std::string BandDir(char band) const { return core::BandDirectory(home, band); }

  /// A contest directory, with its data file when head is given.
  std::string AddContest(char band, const std::string& stamp, const char* head = nullptr) {
    // The data file's name is returned even when no file is written, so tests can compare it with
    // path.
    const std::string dir = BandDir(band) + "/MV" + stamp;
    memory.AddDirectory(dir);
    const std::string file = dir + "/MV" + stamp + ".DAT";
    if (head != nullptr) memory.AddFile(file, head);
    return file;
  }

  void Select(char band, std::string_view bands) {
    SelectContestFile(s, *disk, home, band, bands, currentBand, path, cancelled);
  }

  /// A window row of the dialog (the window's inside starts at column 15, row 5).
  static std::string WindowRow(const platform::PageCells& page, int row) {
    // Columns 15..62 of that page row are the window's inside. Trailing blanks and the line end
    // are dropped, so an all-blank row compares as "" (npos + 1 wraps to 0).
    std::string text = PageRows(page, 4 + row, 4 + row).substr(14, 48);
    text.erase(text.find_last_not_of(" \n") + 1);
    return text;
  }
  /// The ten rows of the list box.
  static std::string ListBox(const platform::PageCells& page) {
    std::string out;
    for (int row = 3; row <= 12; ++row) {
      // The page has 80 cells per row. Page row 3 + row (0-based) at columns 53..58, which is
      // window column 39 + 14, holds the six characters of an entry, and '|' separates the rows.
      for (int x = 53; x <= 58; ++x) out += static_cast<char>(page[(3 + row) * 80 + x - 1].ch);
      out += '|';
    }
    return out;
  }
  /// The list box row that carries the bar (field colours), 0 for none.
  static int BarRow(const platform::PageCells& page, const screen::Screen& s) {
    // The attribute expected for DrawBar's colours: DialogText in the low four bits and
    // HighlightText in the high four. Only the first cell of each row is checked.
    const uint8_t field = static_cast<uint8_t>(s.colours.DialogText | s.colours.HighlightText << 4);
    for (int row = 3; row <= 12; ++row)
      if (page[(3 + row) * 80 + 53 - 1].attr == field) return row;
    return 0;
  }

  platform::fake::MemoryDisk memory;
  // A pointer so that the FIFO test can point Select at a PosixDisk instead.
  platform::Disk* disk = &memory;
  std::string home = "/home/op";
  char currentBand = ' ';
  // Its last three characters make the dialog look for .DAT files; the tests check that it is
  // unchanged after Esc.
  std::string path = "*.DAT";
  bool cancelled = false;
};

TEST_F(SelectContestFileTest, ScanSortsByCenturyAndTakesOnlyContestNames) {
  // With the century added: 19700101 < 19991224 < 20000105 < 20691231, the order expected below.
  for (const char* stamp : {"991224", "000105", "691231", "700101"}) AddContest('C', stamp);
  // Each name breaks one rule: five characters, seven characters, a dot, a wrong prefix, nine
  // characters.
  for (const char* other : {"MVABC", "MV12345", "MV050704.TXT", "XX050704", "MV0507041"})
    memory.AddDirectory(BandDir('C') + "/" + other);
  // The name has the right shape but is a file, so the directory check drops it.
  memory.AddFile(BandDir('C') + "/MV050705", "a file, not a contest directory");
  EXPECT_EQ(ScanContestDates(memory, BandDir('C')),
            (std::vector<std::string>{"700101", "991224", "000105", "691231"}));
  EXPECT_TRUE(ScanContestDates(memory, BandDir('E')).empty());  // no band directory at all
}

TEST_F(SelectContestFileTest, ScanKeepsTheOldest255) {
  for (int i = 0; i < 260; ++i) {
    char stamp[8];
    // yy runs 10..29 and the last four digits are i, so each of the 20 prefixes gets 13 stamps.
    // The five largest with prefix 29 (i = 179, 199, 219, 239, 259) are cut, which leaves 290159
    // last.
    std::snprintf(stamp, sizeof stamp, "%02d%04d", 10 + i % 20, i);
    AddContest('C', stamp);
  }
  const std::vector<std::string> dates = ScanContestDates(memory, BandDir('C'));
  ASSERT_EQ(dates.size(), 255u);
  EXPECT_TRUE(std::is_sorted(dates.begin(), dates.end()));
  EXPECT_EQ(dates.front(), "100000");
  EXPECT_EQ(dates.back(), "290159");  // 290179 .. 290259 are beyond the cut
}

TEST_F(SelectContestFileTest, TwelveContestsOpenOnTheNewestAndHomeShowsTheFirstTen) {
  std::vector<std::string> stamps;
  for (int day = 1; day <= 12; ++day) {
    char stamp[8];
    std::snprintf(stamp, sizeof stamp, "0507%02d", day);
    stamps.push_back(stamp);
    AddContest('C', stamp);
  }
  // Home moves the bar to the first entry, then Esc closes the dialog.
  keyboard.PressScan(scan::kHome);
  keyboard.Esc();
  Select('C', "CE");
  EXPECT_TRUE(cancelled);
  EXPECT_EQ(path, "*.DAT");

  // Shot 0 is the scan notice, shot 1 the list when the first key was awaited.
  ASSERT_EQ(terminal.shots.size(), 3u);
  std::string opened, home10;
  // The list opens scrolled to the end, showing entries 3..12 with the bar on row 12; after Home
  // it shows entries 1..10 with the bar on row 3.
  for (int i = 3; i <= 12; ++i) opened += stamps[static_cast<size_t>(i - 1)] + "|";
  for (int i = 1; i <= 10; ++i) home10 += stamps[static_cast<size_t>(i - 1)] + "|";
  EXPECT_EQ(ListBox(terminal.shots[1]), opened);
  EXPECT_EQ(BarRow(terminal.shots[1], s), 12);
  EXPECT_EQ(ListBox(terminal.shots[2]), home10);
  EXPECT_EQ(BarRow(terminal.shots[2], s), 3);
  EXPECT_EQ(ListBox(terminal.shots[0]),
            "      |Scan- |ning. |Please|wait! |      |      |      |      |      |");
}

TEST_F(SelectContestFileTest, LayoutAndPreviewOfTheNewestContest) {
  AddContest('C', "050704", kHead);
  keyboard.Esc();
  Select('C', "CEG");
  // The last shot is taken while Esc is awaited, with the only contest highlighted and previewed.
  const platform::PageCells& page = terminal.shots.back();
  // \xC2 is the fork of the bracket, \x10 the arrow head, \x1E and \x1F the arrows.
  EXPECT_EQ(PageRows(page, 4, 22),
            screen::testing::Cp437(
                "             ╔══ Select file ═════════════════════════════════╗\n"
                "             ║                                                ║\n"
                "             ║   Please select .DAT file:          ┌──────┐   ║\n"
                "             ║                                     │050704│   ║\n"
                "             ║   Filename > MVyymmdd.DAT           │      │   ║\n"
                "             ║                └───\xC2┘               │      │   ║\n"
                "             ║                    └──────────────\x10 │      │   ║\n"
                "             ║                                     │      │   ║\n"
                "             ║   Selected band  : C - 144 MHz      │      │   ║\n"
                "             ║                                     │      │   ║\n"
                "             ║                                     │      │   ║\n"
                "             ║   Available bands: CEG              │      │   ║\n"
                "             ║                                     │      │   ║\n"
                "             ║                                     └──────┘   ║\n"
                "             ║   OK1KHL/P JO70FD PRA                          ║\n"
                "             ║   Field day on the hill                        ║\n"
                "             ║                                                ║\n"
                "             ║   \x1E     \x1F     Bands     ESC-Cancel    ◄─┘-OK   ║\n"
                "             ╚════════════════════════════════════════════════╝\n"));
}

TEST_F(SelectContestFileTest, EnterOnAContestWithoutItsFileWarnsAndStaysOpen) {
  // With no data file present, Up and then Enter find nothing to open.
  AddContest('C', "050701");  // directory only
  const std::string file = AddContest('C', "050702", kHead);
  keyboard.PressScan(scan::kUp);  // to 050701
  keyboard.Enter();
  keyboard.PressScan(scan::kDown);
  keyboard.Enter();
  Select('C', "C");
  ASSERT_EQ(terminal.shots.size(), 5u);
  // Shot 2 has 050701 highlighted: its preview leaves row 14 empty and row 15 reports the missing
  // data file. Shot 3, taken after the failed Enter, shows the dialog's own warning there instead.
  EXPECT_EQ(WindowRow(terminal.shots[2], 14), "");
  EXPECT_EQ(WindowRow(terminal.shots[2], 15), "   No file found in directory");
  EXPECT_EQ(WindowRow(terminal.shots[3], 15), "   No .DAT file found");
  // Recorded for the single Beep of the failed Enter.
  EXPECT_EQ(speaker.events, (std::vector<int>{1000, 0}));
  EXPECT_FALSE(cancelled);
  // The second Enter, on 050702, ends the dialog with that contest's file.
  EXPECT_EQ(path, file);
  EXPECT_EQ(currentBand, 'C');
}

TEST_F(SelectContestFileTest, EscAfterAFailedEnterLeavesThePathUnchanged) {
  AddContest('C', "050701");
  // This Enter fails on the missing file, so path must still be "*.DAT" when Esc cancels.
  keyboard.Enter();
  keyboard.Esc();
  Select('C', "C");
  EXPECT_TRUE(cancelled);
  EXPECT_EQ(path, "*.DAT");
}

TEST_F(SelectContestFileTest, BandLettersSwitchTheBandAndItsList) {
  const std::string file = AddContest('E', "060101", kHead);
  AddContest('C', "050701", kHead);
  keyboard.Type("C");  // the current band: nothing happens
  keyboard.Type("A");  // not among the bands: ignored
  keyboard.Type("g");  // band G has no contests
  keyboard.Enter();    // nothing to choose
  keyboard.Type("e");
  keyboard.Enter();
  Select('C', "CEG");
  // Scan C, keys C, A and g, scan G, keys Enter and e, scan E, the last Enter.
  ASSERT_EQ(terminal.shots.size(), 9u);
  EXPECT_EQ(ListBox(terminal.shots[3]).substr(0, 7), "050701|");  // still C after C and A
  // Shot 5 waits for the Enter after the switch to G. It shows the new label, the empty-band
  // notice and a cleared row 15.
  EXPECT_EQ(WindowRow(terminal.shots[5], 8), "   Selected band  : G - 1,3 GHz      \xB3      \xB3");
  EXPECT_EQ(ListBox(terminal.shots[5]),
            "      |No    |files |found |      |      |      |      |      |      |");
  EXPECT_EQ(WindowRow(terminal.shots[5], 15), "");
  EXPECT_FALSE(cancelled);
  // The "e" switched to band E, and the final Enter chose its file.
  EXPECT_EQ(currentBand, 'E');
  EXPECT_EQ(path, file);
}

TEST(ContestPreview, ShowsWhatTheFieldsOfTheHeadYield) {
  // "cut after the call" ends at byte 73 = 57 bytes of the first three lines + 8 of "OwnCall=" + 8
  // of the call, so the call survives while locator and exchange are empty. "long fields" joins 30
  // Cs, a blank and 9 Ws to reach 40. "control bytes" turns backspace, bell and tab into blanks.
  struct Case {
    const char* name;
    std::string head;
    const char* station;
    const char* comment;
  } cases[] = {
      {"as written", kHead, "OK1KHL/P JO70FD PRA", "Field day on the hill"},
      {"lone line feeds",
       "[Mirvak Data]\r\nVersion=3\r\nComment=Hill\nOwnCall=G4ABC\nOwnWWL=IO91\n"
       "OwnOptionalExchange=\n",
       "G4ABC IO91 ", "Hill"},
      {"empty file", "", "  ", ""},
      {"first line only", "[Mirvak Data]\r\n", "  ", ""},
      {"cut after the call", std::string(kHead).substr(0, 73), "OK1KHL/P  ",
       "Field day on the hill"},
      {"long comment", "[Mirvak Data]\r\nVersion=3\r\nComment=" + std::string(50, 'x') + "\r\n",
       "  ", "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"},
      {"control bytes", "[Mirvak Data]\r\nVersion=3\r\nComment=a\bb\a\r\nOwnCall=\t\r\n", "   ",
       "a b "},
      {"long fields",
       "[Mirvak Data]\r\nVersion=3\r\nComment=\r\nOwnCall=" + std::string(30, 'C') +
           "\r\nOwnWWL=" + std::string(30, 'W') + "\r\n",
       "CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC WWWWWWWWW", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ContestPreview preview = ReadContestPreview(c.head);
    EXPECT_EQ(preview.station, c.station);
    EXPECT_EQ(preview.comment, c.comment);
  }
}

// A FIFO named like a contest directory or a data file is never opened: the
// dialog lists, previews and answers as if it were not there.
TEST_F(SelectContestFileTest, FifosOnTheRealDiskAreSkippedNotOpened) {
  // The directory name carries the run's random seed, so runs do not share a directory. It is
  // removed first in case an earlier run left it behind.
  const fs::path real =
      fs::temp_directory_path() /
      ("mirvak_select_fifo_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  fs::remove_all(real);
  home = real.string();
  fs::create_directories(BandDir('C') + "/MV050704");
  ASSERT_TRUE(platform::testing::MakeFifo(BandDir('C') + "/MV050704/MV050704.DAT"));
  // One FIFO stands where the data file belongs, the other where a contest directory would be.
  ASSERT_TRUE(platform::testing::MakeFifo(BandDir('C') + "/MV050705"));
  platform::PosixDisk posix;
  disk = &posix;
  // Only the real directory is listed; the FIFO with a contest name is not.
  EXPECT_EQ(ScanContestDates(posix, BandDir('C')), std::vector<std::string>{"050704"});

  keyboard.Enter();
  keyboard.Esc();
  Select('C', "C");
  // Removed before the assertions, so a failing ASSERT still leaves nothing behind.
  fs::remove_all(real);
  ASSERT_EQ(terminal.shots.size(), 3u);
  EXPECT_EQ(ListBox(terminal.shots[1]).substr(0, 7), "050704|");
  // In shot 1 the FIFO data file gets the no-file preview; in shot 2 Enter has refused it.
  EXPECT_EQ(WindowRow(terminal.shots[1], 15), "   No file found in directory");
  EXPECT_EQ(WindowRow(terminal.shots[2], 15), "   No .DAT file found");
  EXPECT_TRUE(cancelled);
  EXPECT_EQ(path, "*.DAT");
}

}  // namespace
}  // namespace logger
