/*
 * Tests the help file reader on in-memory strings and the help window through the screen fixture,
 * which records terminal shots and queues keys. The file tests cover header matching, line ends,
 * limits and file naming. The display tests trace the window geometry, scrolling, missing help and
 * the restoring of state.
 */
#include <sstream>

#include "platform/fake/memory_disk.h"
#include "screen/help_display.h"
#include "screen/help_file.h"
#include "screen/keys.h"
#include "screen/screen_fixture.h"
#include "screen/window.h"

namespace screen {
namespace {
namespace scan = platform::scan;
using testing::Cp437;

// Wraps the string in a stream so each test can feed a whole file literal.
HelpSection Read(const std::string& file, uint16_t context) {
  std::istringstream in(file);
  return ReadHelpSection(in, context);
}

TEST(HelpFileTest, HeadersMatchTheWholeNumberAndSectionsEndAtTheNextBracket) {
  const std::string file =
      "[12]\r\nwrong section\r\n"
      "[123] Band menu extra\r\nthree\r\n"
      "[1] x\r\n"
      "[12] Band menu\r\nfirst\r\n\r\nlast\r\n[13]\r\nnext\r\n";
  // [123] Band menu extra matches on its prefix and ends at [1] x, which gives one line.
  EXPECT_EQ(Read(file, 123).lines, (std::vector<std::string>{"three"}));
  // The first [12] header wins, so the later [12] Band menu section is never reached.
  EXPECT_EQ(Read(file, 12).lines, (std::vector<std::string>{"wrong section"}));
  // The [1] x section is empty: the very next line starts with a bracket.
  EXPECT_EQ(Read(file, 1).lines, (std::vector<std::string>{}));
  EXPECT_EQ(Read(file, 13).lines, (std::vector<std::string>{"next"}));
  EXPECT_EQ(Read(file, 99).lines, (std::vector<std::string>{}));
  // With LF-only ends and no final line end, the unterminated last line is still read.
  EXPECT_EQ(Read("[5]\nlf only\nlines", 5).lines, (std::vector<std::string>{"lf only", "lines"}));
}

TEST(HelpFileTest, OneBlankLastLineIsDroppedAndWidthFollowsTheLongestLine) {
  // The lines are ab and three spaces: the blank last one is dropped, and the width stays at its
  // floor of 4 since no line is longer.
  HelpSection one = Read("[7]\r\nab\r\n   \r\n[8]\r\n", 7);
  EXPECT_EQ(one.lines, (std::vector<std::string>{"ab"}));
  EXPECT_EQ(one.width, 4);
  // Only the trailing two-space line goes; the empty line before it stays, and abcdefgh makes the
  // width 8.
  HelpSection two = Read("[7]\r\nabcdefgh\r\n\r\n  \r\n", 7);
  EXPECT_EQ(two.lines, (std::vector<std::string>{"abcdefgh", ""}));
  EXPECT_EQ(two.width, 8);
  // A lone blank line is dropped, which leaves no lines at all.
  EXPECT_TRUE(Read("[7]\r\n \r\n", 7).lines.empty());
}

TEST(HelpFileTest, LinesAreCutTo65CharactersAndSectionsTo110Lines) {
  std::string file = "[4]\r\n" + std::string(100, 'x') + "\r\n";
  for (int i = 2; i <= 120; ++i) file += "line " + std::to_string(i) + "\r\n";
  HelpSection section = Read(file, 4);
  ASSERT_EQ(section.lines.size(), 110u);
  EXPECT_EQ(section.lines[0], std::string(65, 'x'));
  EXPECT_EQ(section.width, 65);
  EXPECT_EQ(section.lines[109], "line 110");
}

TEST(HelpFileTest, CtrlZEndsTheFile) {
  // Ctrl-Z at the start of a line and in the middle of one both end the file, hiding what follows.
  EXPECT_EQ(Read("[3]\r\nshown\r\n\x1Ahidden\r\n", 3).lines, (std::vector<std::string>{"shown"}));
  EXPECT_EQ(Read("[3]\r\nshown\x1Ahidden", 3).lines, (std::vector<std::string>{"shown"}));
}

TEST(HelpFileTest, OnlyAThreeLetterCodeNamesTheFile) {
  struct Case {
    const char* home;
    const char* language;
    const char* want;
  } cases[] = {
      {"", "ENG", "MV_ENG.HLP"},
      {"/opt/mv", "DEU", "/opt/mv/MV_DEU.HLP"},
      {"/opt/mv", "deu", "/opt/mv/MV_DEU.HLP"},
      {"/opt/mv", "../", "/opt/mv/MV_ENG.HLP"},
      {"/opt/mv", "E/G", "/opt/mv/MV_ENG.HLP"},
      {"/opt/mv", "EN", "/opt/mv/MV_ENG.HLP"},
      {"/opt/mv", "ENGL", "/opt/mv/MV_ENG.HLP"},
      {"/opt/mv", "", "/opt/mv/MV_ENG.HLP"},
      {"/opt/mv", "\x84\x84\x84", "/opt/mv/MV_ENG.HLP"},
  };
  // The language is streamed after a failure so the failing case is named.
  for (const Case& c : cases) EXPECT_EQ(HelpFileName(c.home, c.language), c.want) << c.language;
}

TEST(HelpFileTest, MissingHelpMessagesByLanguage) {
  // ENG has no table entry; it and unknown codes alike get the English fallback.
  EXPECT_EQ(MissingHelpText("ENG"), "Sorry, no help available.");
  EXPECT_EQ(MissingHelpText("XYZ"), "Sorry, no help available.");
  EXPECT_EQ(MissingHelpText("DAN"), "Desv\x91rre ingen hj\x91lp.");
  EXPECT_EQ(MissingHelpText("DEU"), "Keine Hilfe verf\x81gbar.");
  EXPECT_EQ(MissingHelpText("HRV"),
            "\xA6"
            "alim, nema helpa.");
  EXPECT_EQ(MissingHelpText("SPA"), "Perd\xA2n, ninguna ayuda disponible.");
  EXPECT_EQ(MissingHelpText("FIN"), "Sori, mutta t\x84h\x84n ei ole aputeksti\x84.");
  EXPECT_EQ(MissingHelpText("NED"), "Sorry, op dit moment is er geen help beschikbaar.");
  EXPECT_EQ(MissingHelpText("LIT"), "Gaila, apie tai patarimu nera.");
}

struct HelpDisplayTest : testing::ScreenFixture {
  HelpDisplayTest() {
    // Pointing the screen at the in-memory disk makes HelpDisplay load the files written by
    // WriteHelp.
    s.homeDirectory = dir;
    s.disk = &disk;
  }

  void WriteHelp(const std::string& language, const std::string& bytes) {
    disk.AddFile(dir + "/MV_" + language + ".HLP", bytes);
  }
  static std::string Section(int context, int lines) {
    std::string out = "[" + std::to_string(context) + "]\r\n";
    // Each body line is "Line i", so widths and scroll positions can be read off the shots.
    for (int i = 1; i <= lines; ++i) out += "Line " + std::to_string(i) + "\r\n";
    return out;
  }

  platform::fake::MemoryDisk disk;
  std::string dir = "/home/op";
};

TEST_F(HelpDisplayTest, ShortSectionOpensASmallWindowThatOnlyEscCloses) {
  WriteHelp("ENG", "[12] Band menu\r\nChoose a band\r\nwith its letter\r\n");
  s.Write("under");
  s.Window(1, 1, 40, 20);
  s.GotoXY(3, 4);
  CursorOn(s);
  const platform::PageCells before = s.page;
  const WindowState state = s.state;
  // F1, Down and x come before Esc; all four keys must be consumed, since the small window waits
  // for Esc alone.
  keyboard.PressScan(scan::kF1);
  keyboard.PressScan(scan::kDown);
  keyboard.Type("x");
  keyboard.Esc();
  HelpDisplay(s, 15, 1, "ENG", 12);
  EXPECT_EQ(keyboard.Pending(), 0u);
  // w = 15: x1 = 36 - 7 = 29, x2 = 51; n = 2: y1 = 10, y2 = 15.
  EXPECT_EQ(ShotRows(3, 9, 16), Cp437("\n"
                                      "                            ╔══ ? ════════════════╗\n"
                                      "                            ║                     ║\n"
                                      "                            ║   Choose a band     ║\n"
                                      "                            ║   with its letter   ║\n"
                                      "                            ║                     ║\n"
                                      "                            ╚═════════════════════╝\n"
                                      "\n"));
  // Row 12, column 33 holds the first letter of the text; 0x1F is background 1 in the high nibble
  // and foreground 15 in the low.
  EXPECT_EQ(terminal.shots[3][(12 - 1) * 80 + 32].attr, 0x1F);
  EXPECT_EQ(s.page, before);
  // The window set before help, 1,1 to 40,20, must come back unchanged along with the rest of the
  // window state.
  EXPECT_EQ(s.state, state);
  EXPECT_EQ(s.cursorX, 3);
  EXPECT_EQ(s.cursorY, 4);
  EXPECT_TRUE(s.cursorVisible);
}

TEST_F(HelpDisplayTest, FifteenLinesStillFitTheSmallWindow) {
  WriteHelp("ENG", Section(20, 15));
  keyboard.PressScan(scan::kDown);
  keyboard.Esc();
  HelpDisplay(s, 15, 1, "ENG", 20);
  // n = 15: y1 = 11 - 7 = 4, y2 = 22; every line on screen, Down does nothing.
  // w = 7: x1 = 33, x2 = 47.
  EXPECT_EQ(ShotRows(0, 4, 4), Cp437("                                ╔══ ? ════════╗\n"));
  EXPECT_EQ(ShotRows(1, 6, 6), Cp437("                                ║   Line 1    ║\n"));
  EXPECT_EQ(ShotRows(1, 20, 22), Cp437("                                ║   Line 15   ║\n"
                                       "                                ║             ║\n"
                                       "                                ╚═════════════╝\n"));
  // The cursor was never turned on here, so HelpDisplay must leave it off.
  EXPECT_FALSE(s.cursorVisible);
}

TEST_F(HelpDisplayTest, SixteenLinesOpenTheScrollingViewer) {
  WriteHelp("ENG", Section(21, 16));
  keyboard.PressScan(scan::kDown);
  keyboard.PressScan(scan::kDown);  // already at the end: nothing moves
  keyboard.PressScan(scan::kUp);
  keyboard.PressScan(scan::kEnd);
  keyboard.Esc();
  HelpDisplay(s, 15, 1, "ENG", 21);
  // w = 7: x1 = 33, x2 = 47; always rows 4 to 22.
  const std::string margin(32, ' ');
  auto page = [&margin](int first) {
    std::string out = Cp437(margin + "╔══ ? ════════╗\n" + margin + "║             ║\n");
    for (int i = first; i < first + 15; ++i) {
      std::string line = "Line " + std::to_string(i);
      out += Cp437(margin + "║   " + line + std::string(10 - line.size(), ' ') + "║\n");
    }
    return out + Cp437(margin + "║             ║\n" + margin + "╚═════════════╝\n");
  };
  // The shots follow the keys: the view starts at 1, Down moves it to 2, the second Down changes
  // nothing, Up returns to 1 and End goes to 2, the last page of 16 lines.
  EXPECT_EQ(ShotRows(0, 4, 22), page(1));
  EXPECT_EQ(ShotRows(1, 4, 22), page(2));
  EXPECT_EQ(ShotRows(2, 4, 22), page(2));
  EXPECT_EQ(ShotRows(3, 4, 22), page(1));
  EXPECT_EQ(ShotRows(4, 4, 22), page(2));
  // Scrolled rows keep the window's colours.
  for (int y = 6; y <= 20; ++y)
    for (int x = 34; x <= 46; ++x)
      EXPECT_EQ(terminal.shots[1][static_cast<size_t>((y - 1) * 80 + x - 1)].attr, 0x1F)
          << x << "," << y;
}

TEST_F(HelpDisplayTest, LongSectionsScrollLineByLineAndByPage) {
  WriteHelp("ENG", Section(22, 40));
  keyboard.PressScan(scan::kPgDn);
  keyboard.PressScan(scan::kDown);
  keyboard.PressScan(scan::kPgUp);
  keyboard.PressScan(scan::kHome);
  keyboard.Esc();
  HelpDisplay(s, 15, 1, "ENG", 22);
  auto firstAndLast = [this](size_t shot) { return ShotRows(shot, 6, 6) + ShotRows(shot, 20, 20); };
  auto expect = [](int first) {
    auto row = [](int i) {
      std::string line = "Line " + std::to_string(i);
      return Cp437(std::string(32, ' ') + "║   " + line + std::string(10 - line.size(), ' ') +
                   "║\n");
    };
    return row(first) + row(first + 14);
  };
  // PgDn turns a whole page, from 1 to 16; Down adds one, to 17; PgUp goes back a page, to 2; Home
  // returns to 1.
  EXPECT_EQ(firstAndLast(0), expect(1));
  EXPECT_EQ(firstAndLast(1), expect(16));
  EXPECT_EQ(firstAndLast(2), expect(17));
  EXPECT_EQ(firstAndLast(3), expect(2));
  EXPECT_EQ(firstAndLast(4), expect(1));
}

TEST_F(HelpDisplayTest, MissingFileSectionOrTextShowTheLanguagesMessage) {
  WriteHelp("DEU", "[5]\r\n  \r\n[6]\r\nsix\r\n");
  struct Case {
    const char* language;
    uint16_t context;
    std::string message;
  } cases[] = {
      {"ENG", 5, "Sorry, no help available."},  // no English file at all
      {"DEU", 5, "Keine Hilfe verf\x81gbar."},  // an empty section
      {"DEU", 7, "Keine Hilfe verf\x81gbar."},  // no such section
      {"ITA", 6, "Help in linea non disponibile."},
  };
  for (const Case& c : cases) {
    // Clearing the shots makes shot 0 the window of this case.
    terminal.shots.clear();
    // Each case needs its own Esc to close its window.
    keyboard.Esc();
    HelpDisplay(s, 15, 1, c.language, c.context);
    // One line: n = 1, y1 = 11, the text on row 13 from x1 + 4, x1 = 36 - w / 2.
    const int x1 = 36 - static_cast<int>(c.message.size()) / 2;
    std::string row =
        std::string(static_cast<size_t>(x1 - 1), ' ') + "\xBA   " + c.message + "   \xBA";
    EXPECT_EQ(ShotRows(0, 13, 13), row + "\n") << c.language << c.context;
  }
}

TEST_F(HelpDisplayTest, HelpKeyUsesTheConfiguredColoursAndLanguageAndRestoresTheTxMark) {
  WriteHelp("FIN", "[9]\r\nOhje\r\n");
  s.texts.LanguageCode = "FIN";
  // ScreenText becomes the foreground and MenuText the background, so the text cell reads 0x2E.
  s.colours.ScreenText = 14;
  s.colours.MenuText = 2;
  s.transmitting = true;
  keyboard.Esc();
  HelpKey(s, 9);
  // w = 4: x1 = 34, x2 = 45; n = 1: y1 = 11.
  EXPECT_EQ(ShotRows(0, 13, 13), Cp437("                                 ║   Ohje   ║\n"));
  EXPECT_EQ(terminal.shots[0][(13 - 1) * 80 + 37].attr, 0x2E);
  // After the window is restored, the TX mark ends row 1 again because transmitting is set.
  EXPECT_EQ(s.RowText(1).substr(78), "TX");
}

}  // namespace
}  // namespace screen
