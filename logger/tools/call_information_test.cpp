/*
 * Tests AltIKey by putting text on the entry line, queuing Esc so the window closes once drawn,
 * and reading the window's inside from the last terminal snapshot. The cases are a call that is
 * typed but not entered, with and without a database locator, a call already taken into the
 * current QSO, and a line without a callsign.
 */
#include "logger/tools/call_information.h"

#include <string>

#include "logger/entry/process_entry.h"
#include "logger/tools/tools_fixture.h"

namespace logger {
namespace {

using testing::ToolsTest;

struct AltIKeyTest : ToolsTest {
  /// The inside of the window (columns 9..71 of rows 10..16), trailing blanks cut.
  std::string Shown(const std::string& line) {
    s.entry.EntryLine = line;
    w.keyboard.Esc();
    AltIKey(s);
    std::string inside;
    for (int y = 10; y <= 16; ++y) {
      std::string row;
      for (int x = 9; x <= 71; ++x) {
        // The snapshot is 80 cells per row, row after row, with 1-based coordinates, so row 10,
        // column 9 is cell 9*80+8 = 728.
        row +=
            static_cast<char>(terminal.shots.back()[static_cast<size_t>((y - 1) * 80 + x - 1)].ch);
      }
      // On an all-blank row find_last_not_of gives npos, and npos+1 wraps to 0, so the whole row
      // is erased and it shows as a bare "\n".
      inside += row.erase(row.find_last_not_of(' ') + 1) + "\n";
    }
    return inside;
  }
};

TEST_F(AltIKeyTest, AWorkedAndAnUnworkedCall) {
  LogThree();
  // Typed, not yet entered; the call database knows its locator.
  s.entry.DbWwl1 = "JO81DF";
  EXPECT_EQ(Shown("599 SP6KBL/P"),
            "\n"
            "  Callsign ..... SP6KBL/P\n"
            "  DXCC ......... SP\n"
            "  WWL .......... JO81DF  177 km  46\xF8\n"
            "  Worked ....... 20240504 1412 QSO 002 SP6KBL\n"
            "\n"
            "  ESC-return\n");
  // Without the database locator, the second call has no locator and the window says "unknown".
  s.entry.DbWwl1.clear();
  EXPECT_EQ(Shown("HA5XYZ"),
            "\n"
            "  Callsign ..... HA5XYZ\n"
            "  DXCC ......... HA\n"
            "  WWL .......... unknown\n"
            "  Worked ....... not worked on this band\n"
            "\n"
            "  ESC-return\n");
  // Entered into the QSO being typed, with its locator.
  ProcessEntry(s, "OK1ABC JO60AA");
  // The entry line is empty here, so the callsign and locator can only come from the QSO that
  // ProcessEntry filled in.
  EXPECT_EQ(Shown(""),
            "\n"
            "  Callsign ..... OK1ABC\n"
            "  DXCC ......... OK\n"
            "  WWL .......... JO60AA  173 km  266\xF8\n"
            "  Worked ....... not worked on this band\n"
            "\n"
            "  ESC-return\n");
}

TEST_F(AltIKeyTest, NoCallsignBeingEntered) {
  // "59" holds no callsign, so AltIKey shows its notice instead of the window.
  s.entry.EntryLine = "59";
  w.keyboard.Esc();
  AltIKey(s);
  EXPECT_TRUE(AnyShotShows("No callsign is being entered"));
}

}  // namespace
}  // namespace logger
