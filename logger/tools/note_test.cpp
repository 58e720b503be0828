/*
 * Tests Note through the fixture. Typed text is trimmed and stamped with the fake clock's UTC
 * time. Notes go to the band directory before any QSO and to the contest directory after. Esc or a
 * blank note writes nothing, and a refused append shows a message.
 */
#include "logger/tools/note.h"

#include <fstream>
#include <iterator>
#include <string>

#include "logger/tools/tools_fixture.h"

namespace logger {
namespace {

using testing::ToolsTest;

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // Reads the file as raw bytes so the CR LF line ends are compared exactly as written.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct NoteTest : ToolsTest {
  void Note(const std::string& typed) {
    w.Line(typed);
    logger::Note(s);
  }
};

TEST_F(NoteTest, LinesStampedWithUtcGoToTheBandOrContestDirectory) {
  // Before the first QSO the contest has no directory yet: the band's holds the note.
  Note("  Antenna up, beam north ");
  const std::string bandNotes = w.home.Path() + "/MV_C_144/NOTES.TXT";
  EXPECT_EQ(FileBytes(bandNotes), "2024-05-04 14:12 UTC  Antenna up, beam north\r\n");

  LogThree();
  w.clock.now.hour = 9;
  w.clock.now.minute = 5;
  Note("Rain");
  w.clock.now.minute = 6;
  Note("Rain stopped");
  const std::string contestNotes = w.home.Path() + "/MV_C_144/MV240504/NOTES.TXT";
  const std::string both = "2024-05-04 09:05 UTC  Rain\r\n2024-05-04 09:06 UTC  Rain stopped\r\n";
  EXPECT_EQ(FileBytes(contestNotes), both);
  EXPECT_EQ(FileBytes(bandNotes), "2024-05-04 14:12 UTC  Antenna up, beam north\r\n");

  // An empty note and Esc write nothing.
  Note("   ");
  w.keyboard.Type("Not this");
  w.keyboard.Esc();
  logger::Note(s);
  EXPECT_EQ(FileBytes(contestNotes), both);
}

TEST_F(NoteTest, AFailedWriteIsReported) {
  w.disk.failWrites = true;
  w.Line("Lost");
  // Answers the warning box so that Note can return.
  w.keyboard.Esc();  // the message
  logger::Note(s);
  EXPECT_TRUE(AnyShotShows("The note was not saved:"));
  EXPECT_TRUE(AnyShotShows("append refused by the test"));
}

}  // namespace
}  // namespace logger
