/*
 * Tests the edit form and the browse by driving them with a scripted keyboard. Keys are queued on
 * the world's keyboard before the call under test, which reads them in order, and a ShotTerminal
 * keeps each screen that is shown. Most tests first log QSOs through the real entry loop, so the
 * log, its counts and the data file start as an operator would leave them. They then check the QSO
 * record, the log's multiplier counts, the data file's lines and the printer output. The last test
 * checks that after random edits the data file reads back as the log in memory.
 */
#include "logger/edit/edit_qso.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/model/recheck.h"
#include "logger/edit/browse_edit.h"
#include "logger/edit/qso_edit_values.h"
#include "logger/edit/save_qso_edit.h"
#include "logger/entry/entry_loop.h"
#include "logger/entry/entry_loop_fixture.h"
#include "logger/interpret/worked_before.h"
#include "logger/start/load_band_session.h"
#include "screen/screen_fixture.h"

namespace logger {
namespace {

namespace scan = platform::scan;
using screen::testing::PageRows;
using testing::EntryWorld;
using testing::QsoLines;

struct EditQsoTest : ::testing::Test {
  // Each test builds its world under its own test name.
  EntryWorld w{::testing::UnitTest::GetInstance()->current_test_info()->name()};
  BandSession& s = w.session;
  screen::testing::ShotTerminal terminal;

  // With the shot terminal attached, every screen the code shows is recorded.
  EditQsoTest() { w.scr.terminal = &terminal; }

  /// Three QSOs logged through the entry loop, as an operator types them.
  void LogThree() {
    // Each Line queues one entry line, and Leave queues the keys that end the entry loop so
    // RunEntryLoop returns. QsoCount 4 is the three QSOs plus the next empty slot.
    w.Line("DL0GTH 59 59001 JO50VI");
    w.Line("SP6KBL 599 599012 JO81DF");
    w.Line("OE3KLU 57 55003 JN88EF");
    w.Leave();
    RunEntryLoop(s);
    ASSERT_EQ(s.log.QsoCount, 4);
  }

  void Press(std::initializer_list<char> scans) {
    for (const char code : scans) w.keyboard.PressScan(code);
  }
  /// Clears the field with F3 and types a new value.
  void Retype(const std::string& value) {
    w.keyboard.PressScan(scan::kF3);
    w.keyboard.Type(value);
  }
  std::string LastShot() const {
    // The latest shot's rows 1..25, or an empty string when nothing was shown.
    return terminal.shots.empty() ? "" : PageRows(terminal.shots.back(), 1, 25);
  }
  bool AnyShotShows(const std::string& text) const {
    // Every shot is searched, so text shown only for a moment, such as a message box, is still
    // found.
    for (const platform::PageCells& page : terminal.shots) {
      if (PageRows(page, 1, 25).find(text) != std::string::npos) return true;
    }
    return false;
  }
};

// From the OK button (the form's start), Up reaches the rows from the bottom:
// QSL, locator, serial, report received, report sent, mode, callsign.

/// The form of a QSO put straight into the log, as shown when it waits for
/// the first key (rows 4..bottom).
std::string FormShot(EditQsoTest& t, int bottom) {
  // The record is written straight into slot 1, and QsoCount 2 makes it the only logged QSO.
  core::QsoRecord& q = t.s.log.Qso(1);
  q.Date = 20240504;
  q.Time = 907;
  q.SetCallsign("DL0GTH/P");
  q.RstSent = 590;
  q.RstReceived = 579;
  q.QsoNoReceived = 7;
  q.OptionalExchange = "B36";
  q.Wwl = "JO50VI";
  q.SetMode(core::kModeSsb);
  q.SetQslMark('Q');
  t.s.log.QsoCount = 2;
  // The queued Esc ends the form on its first key, so the first shot is the form as first drawn.
  t.w.keyboard.Esc();
  EditQso(t.s, false, 1);
  return PageRows(t.terminal.shots.front(), 4, bottom);
}

TEST_F(EditQsoTest, TheFormWithEveryExchange) {
  // With an exchange type set, and the report, serial and locator exchanges in use by default, all
  // eleven rows appear and the window ends on row 19.
  s.defaults.OptionalExchangeType = "DOK";
  // The stored time 907 shows as four digits and the received number 7 as three.
  EXPECT_EQ(FormShot(*this, 19),
            "         \xC9\xCD\xCD Edit QSO 1 "
            "\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD"
            "\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD"
            "\xCD\xCD\xCD\xCD\xBB\n"
            "         \xBA                                                            \xBA\n"
            "         \xBA   Operator ........... OK1KHL ......... > OK1KHL           \xBA\n"
            "         \xBA   Date ............... 20240504 ....... > 20240504         \xBA\n"
            "         \xBA   Time ............... 0907 ........... > 0907             \xBA\n"
            "         \xBA   Callsign ........... DL0GTH/P ....... > DL0GTH/P         \xBA\n"
            "         \xBA   Modes TX/RX ........ 1 .............. > 1                \xBA\n"
            "         \xBA   RST sent ........... 59 ............. > 59               \xBA\n"
            "         \xBA   RST received ....... 579 ............ > 579              \xBA\n"
            "         \xBA   QSO no. received ... 007 ............ > 007              \xBA\n"
            "         \xBA   DOK ................ B36 ............ > B36              \xBA\n"
            "         \xBA   WWL ................ JO50VI ......... > JO50VI           \xBA\n"
            "         \xBA   QSL card ........... Q .............. > Q                \xBA\n"
            "         \xBA                                                            \xBA\n"
            "         \xBA   \x1E        \x1F           ESC-Cancel         \x11\xC4\xD9-OK         "
            "  \xBA\n"
            "         "
            "\xC8\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD"
            "\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD"
            "\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBC\n");
}

TEST_F(EditQsoTest, TheFormWithoutExchanges) {
  // With no optional exchange, only the six fixed rows remain and the window ends on row 14.
  s.defaults.RSTUsed = 0;
  s.defaults.QSOUsed = 0;
  s.defaults.WWLUsed = 0;
  EXPECT_EQ(FormShot(*this, 14),
            "         \xC9\xCD\xCD Edit QSO 1 "
            "\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD"
            "\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD"
            "\xCD\xCD\xCD\xCD\xBB\n"
            "         \xBA                                                            \xBA\n"
            "         \xBA   Operator ........... OK1KHL ......... > OK1KHL           \xBA\n"
            "         \xBA   Date ............... 20240504 ....... > 20240504         \xBA\n"
            "         \xBA   Time ............... 0907 ........... > 0907             \xBA\n"
            "         \xBA   Callsign ........... DL0GTH/P ....... > DL0GTH/P         \xBA\n"
            "         \xBA   Modes TX/RX ........ 1 .............. > 1                \xBA\n"
            "         \xBA   QSL card ........... Q .............. > Q                \xBA\n"
            "         \xBA                                                            \xBA\n"
            "         \xBA   \x1E        \x1F           ESC-Cancel         \x11\xC4\xD9-OK         "
            "  \xBA\n"
            "         "
            "\xC8\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD"
            "\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD"
            "\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBC\n");
}

TEST_F(EditQsoTest, ANewLocatorRecountsTheSquaresAndRewritesTheFile) {
  LogThree();
  s.run.setup.PrintEachQso = true;
  s.run.setup.PrinterPort = 1;
  w.printer.printers[1] = {};
  // Stale figures: the squares are counted again, the DXCCs are not.
  s.log.DxccCount = 99;
  s.log.SquareCount = 99;
  // From the OK button, the first Up reaches the QSL row and the second the locator row.
  Press({scan::kUp, scan::kUp});
  Retype("JO82AA");
  w.keyboard.Enter();
  EXPECT_TRUE(EditQso(s, false, 2));

  const core::QsoRecord& q = s.log.Qso(2);
  EXPECT_EQ(q.Wwl, "JO82AA");
  // Distance, bearing and points follow from the new locator; here the points equal the
  // kilometres.
  EXPECT_EQ(q.Km, 237);
  EXPECT_EQ(q.Bearing, 27);
  EXPECT_EQ(q.QsoPoints, 237);
  EXPECT_EQ(s.log.DxccCount, 99);  // not counted again
  // The squares are counted again from the QSOs, which puts the stale 99 back to three.
  EXPECT_EQ(s.log.SquareCount, 3);
  // A successful write leaves nothing unsaved.
  EXPECT_FALSE(s.entry.Unsaved);
  const std::vector<std::string> lines = QsoLines(w.DataFile());
  ASSERT_EQ(lines.size(), 3u);
  // The second QSO's line carries the new locator with its distance, bearing and points.
  EXPECT_EQ(lines[1], "20240504;1412;SP6KBL;2;599;2;599;12;;JO82AA;0;237;27;237;;N;N;;V;0");
  // With PrintEachQso on and port 1 set, the edit is printed as an "Edited QSO" block.
  EXPECT_EQ(w.printer.printers[1].written,
            "\r\n--- Edited QSO ---\r\n"
            "C 20240504 1412 SP6KBL         599  002 599  012        JO82AA      237  27     "
            "\r\n\r\n");
}

TEST_F(EditQsoTest, ConfirmingWithoutAChangeWritesAndPrintsNothing) {
  LogThree();
  s.run.setup.PrintEachQso = true;
  s.run.setup.PrinterPort = 1;
  w.printer.printers[1] = {};
  // With the file removed, any write would bring it back, so its absence proves nothing was
  // written.
  std::filesystem::remove(w.DataFile());
  // The serial retyped without its zeros is the same number.
  Press({scan::kUp, scan::kUp, scan::kUp});
  Retype("12");
  w.keyboard.Enter();
  EXPECT_FALSE(EditQso(s, false, 2));
  EXPECT_FALSE(std::filesystem::exists(w.DataFile()));
  // The printer is never even opened.
  EXPECT_EQ(w.printer.openCalls, 0);
}

TEST_F(EditQsoTest, ErrorKeepsDateTimeAndSentNumberAndDropsTheRest) {
  LogThree();
  // Seven Ups from the OK button reach the callsign row.
  Press({scan::kUp, scan::kUp, scan::kUp, scan::kUp, scan::kUp, scan::kUp, scan::kUp});
  Retype("ERROR");
  w.keyboard.Enter();
  EXPECT_TRUE(EditQso(s, false, 2));
  const core::QsoRecord& q = s.log.Qso(2);
  EXPECT_EQ(q.Callsign, "ERROR");
  // An error callsign gives status 'E' and no points, keeps date, time and sent serial, and clears
  // the locator.
  EXPECT_EQ(q.Status(), 'E');
  EXPECT_EQ(q.QsoPoints, 0);
  EXPECT_EQ(q.Date, 20240504);
  EXPECT_EQ(q.Time, 1412);
  EXPECT_EQ(core::SentSerial(s.log, 2), 2);
  EXPECT_TRUE(q.Wwl.empty());
  EXPECT_EQ(s.log.DxccCount, 2);  // SP is gone
  EXPECT_EQ(s.log.SquareCount, 2);
  // The data file keeps only the date, time, callsign, status and sent number of the error QSO.
  EXPECT_EQ(QsoLines(w.DataFile())[1], "20240504;1412;ERROR;0;;2;;;;;0;0;0;0;;;;;E;0");
}

TEST_F(EditQsoTest, OperatorTakesAFreeEntryButNeverAnEleventh) {
  LogThree();
  // Down from the OK button wraps to the operator row.
  w.keyboard.PressScan(scan::kDown);
  Retype("DL1XYZ");
  w.keyboard.Enter();
  EXPECT_TRUE(EditQso(s, false, 1));
  // The new operator takes the first free place in the list, index 1.
  EXPECT_EQ(s.log.Qso(1).OperatorIndex(), 1);
  EXPECT_EQ(s.log.Operators[1], "DL1XYZ");

  // Slots 2 and above are filled, so no place is left for another operator.
  for (int i = 2; i < core::kOperatorCount; ++i) {
    s.log.Operators[static_cast<size_t>(i)] = "OP" + std::to_string(i) + "X";
  }
  w.keyboard.PressScan(scan::kDown);
  Retype("OK2ZZZ");
  w.keyboard.Enter();
  EditQso(s, false, 2);
  // With no free place, the QSO falls back to index 0 and the name is stored nowhere.
  EXPECT_EQ(s.log.Qso(2).OperatorIndex(), 0);
  for (const core::OperatorText& op : s.log.Operators) EXPECT_NE(op, "OK2ZZZ");
}

TEST_F(EditQsoTest, ADateBeforeThePreviousQsoCannotBeLeft) {
  LogThree();
  // Down wraps from the OK button to the operator row, and a second Down reaches the date row.
  Press({scan::kDown, scan::kDown});  // the date row
  Retype("20240503");
  w.keyboard.PressScan(scan::kDown);  // refused: before QSO 1
  // Still in the date field: these keys mend the date, not the time.
  w.keyboard.PressChar(8);
  w.keyboard.Type("4");
  w.keyboard.PressScan(scan::kDown);
  // Esc drops the edit, so the QSO keeps its date and time.
  w.keyboard.Esc();
  EXPECT_FALSE(EditQso(s, false, 2));
  EXPECT_EQ(s.log.Qso(2).Date, 20240504);
  EXPECT_EQ(s.log.Qso(2).Time, 1412);
  // The date row shows the mended date, the time row the logged time.
  EXPECT_NE(PageRows(terminal.shots.back(), 7, 7).find("> 20240504"), std::string::npos);
  EXPECT_NE(PageRows(terminal.shots.back(), 8, 8).find("> 1412"), std::string::npos);
}

TEST_F(EditQsoTest, DatesAndTimesAfterNowAreRefused) {
  LogThree();
  // Each case names the row, the value typed and whether the row should take it. Row 7 is the date
  // row and row 8 the time row.
  const struct {
    bool dateRow;
    const char* value;
    bool taken;
  } cases[] = {
      {true, "20240505", false},                          // tomorrow
      {true, "20240230", false},                          // no such day
      {true, "20240504", true},  {false, "1413", false},  // a minute after the clock
      {false, "2400", false},    {false, "1412", true},
  };
  for (const auto& c : cases) {
    // Two Downs reach the date row; one more reaches the time row.
    Press({scan::kDown, scan::kDown});
    if (!c.dateRow) w.keyboard.PressScan(scan::kDown);
    Retype(c.value);
    w.keyboard.PressScan(scan::kDown);
    // Taken: the next row (time or callsign) is cleared; refused: this one is.
    Retype("");
    // Esc drops each case's edit, so every case starts again from the logged values.
    w.keyboard.Esc();
    EditQso(s, false, 3);
    const std::string row = PageRows(terminal.shots.back(), c.dateRow ? 7 : 8, c.dateRow ? 7 : 8);
    // The row shows the typed value only when it was taken.
    EXPECT_EQ(row.find(std::string("> ") + c.value) != std::string::npos, c.taken) << c.value;
  }
}

TEST_F(EditQsoTest, ADuplicateCallsignIsReportedTakenAndMarked) {
  LogThree();
  // The first QSO's callsign is typed into the third QSO.
  Press({scan::kUp, scan::kUp, scan::kUp, scan::kUp, scan::kUp, scan::kUp, scan::kUp});
  Retype("DL0GTH/P");
  // Down leaves the row, which shows the duplicate warning. Esc closes it, and Up comes back to
  // the same callsign without a second warning, since it is the call already reported.
  w.keyboard.PressScan(scan::kDown);
  w.keyboard.Esc();  // the message box
  w.keyboard.PressScan(scan::kUp);
  w.keyboard.Enter();
  EXPECT_TRUE(EditQso(s, false, 3));
  EXPECT_TRUE(AnyShotShows("Duplicate QSO!"));
  const core::QsoRecord& q = s.log.Qso(3);
  EXPECT_EQ(q.Callsign, "DL0GTH/P");
  // The duplicate is stored with status 'D' and no points, while the first QSO stays valid.
  EXPECT_EQ(q.Status(), 'D');
  EXPECT_EQ(q.QsoPoints, 0);
  EXPECT_EQ(s.log.Qso(1).Status(), 'V');
  // The third QSO's country no longer counts, leaving two DXCCs.
  EXPECT_EQ(s.log.DxccCount, 2);
  // substr(14) skips the date and time fields of the line.
  EXPECT_EQ(QsoLines(w.DataFile())[2].substr(14),
            "DL0GTH/P;1;57;3;55;3;;JN88EF;0;255;146;0;;;;;D;0");

  // Corrected back, the QSO counts again.
  Press({scan::kUp, scan::kUp, scan::kUp, scan::kUp, scan::kUp, scan::kUp, scan::kUp});
  Retype("OE3KLU");
  w.keyboard.Enter();
  EXPECT_TRUE(EditQso(s, false, 3));
  EXPECT_EQ(s.log.Qso(3).Status(), 'V');
  EXPECT_EQ(s.log.Qso(3).QsoPoints, 255);
}

TEST_F(EditQsoTest, CorrectingTheCountedTwinFreesTheDuplicate) {
  w.Line("DL0GTH 59 59001 JO50VI");
  w.Line("DL0GTH 59 59002 JO50VI");
  // The second entry repeats the first callsign and is stored as a duplicate.
  w.keyboard.Type("S");  // "Already worked!": store it as a duplicate
  w.Leave();
  RunEntryLoop(s);
  ASSERT_EQ(s.log.QsoCount, 3);
  ASSERT_EQ(s.log.Qso(2).Status(), 'D');
  // Once the first QSO's callsign is changed, the second one is the only QSO with that call. The
  // re-check then makes it valid and gives it points.
  Press({scan::kUp, scan::kUp, scan::kUp, scan::kUp, scan::kUp, scan::kUp, scan::kUp});
  Retype("DL0GTT");
  w.keyboard.Enter();
  EXPECT_TRUE(EditQso(s, false, 1));
  EXPECT_EQ(s.log.Qso(1).Status(), 'V');
  EXPECT_EQ(s.log.Qso(2).Status(), 'V');
  EXPECT_EQ(s.log.Qso(2).QsoPoints, 192);
}

TEST_F(EditQsoTest, AQsoMadeIncompleteLeavesTheMultipliers) {
  LogThree();
  // An empty received report makes the QSO incomplete: status 'I', no points.
  Press({scan::kUp, scan::kUp, scan::kUp, scan::kUp});  // the report received
  Retype("");
  w.keyboard.Enter();
  EXPECT_TRUE(EditQso(s, false, 2));
  const core::QsoRecord& q = s.log.Qso(2);
  EXPECT_EQ(q.Status(), 'I');
  EXPECT_EQ(q.QsoPoints, 0);
  EXPECT_EQ(s.log.DxccCount, 2);  // SP no longer counts
  // The incomplete QSO's square no longer counts either.
  EXPECT_EQ(s.log.SquareCount, 2);
  EXPECT_EQ(QsoLines(w.DataFile())[1],
            "20240504;1412;SP6KBL;2;599;2;;12;;JO81DF;0;177;46;0;;;;;I;0");
}

TEST_F(EditQsoTest, EscChangesNothing) {
  LogThree();
  const std::vector<std::string> before = QsoLines(w.DataFile());
  // The file is removed so any write after Esc would show.
  std::filesystem::remove(w.DataFile());
  Press({scan::kUp, scan::kUp});
  // A new locator and a new received number are typed, then dropped by Esc.
  Retype("JO82AA");
  w.keyboard.PressScan(scan::kUp);
  Retype("77");
  w.keyboard.Esc();
  EXPECT_FALSE(EditQso(s, false, 2));
  EXPECT_EQ(s.log.Qso(2).Wwl, "JO81DF");
  EXPECT_EQ(s.log.Qso(2).QsoNoReceived, 12);
  EXPECT_FALSE(std::filesystem::exists(w.DataFile()));
  EXPECT_EQ(before.size(), 3u);
}

TEST_F(EditQsoTest, AFailedSaveKeepsTheEditAndMarksTheLogUnsaved) {
  LogThree();
  // Every disk write fails from here on.
  w.disk.failWrites = true;
  Press({scan::kUp, scan::kUp});
  Retype("JO82AA");
  w.keyboard.Enter();
  w.keyboard.Esc();  // the message box that tells of the failed save
  EXPECT_TRUE(EditQso(s, false, 2));
  // The edit stays in memory, while the log is marked unsaved and the data file as lagging behind.
  EXPECT_EQ(s.log.Qso(2).Wwl, "JO82AA");
  EXPECT_TRUE(s.entry.Unsaved);
  EXPECT_TRUE(s.entry.DataFileBehind);
  // The file's line for that QSO still lacks the new locator.
  EXPECT_EQ(QsoLines(w.DataFile())[1].substr(0, 49).find("JO82AA"), std::string::npos);
}

TEST_F(EditQsoTest, TheAlreadyWorkedEditAnswerOpensTheEarlierQsoOnItsCallsign) {
  w.Line("DL0GTH 59 59001 JO50VI");
  w.Line("SP6KBL 599 599012 JO81DF");
  // Typing the first QSO's callsign again brings up the already-worked prompt, and "E" opens that
  // earlier QSO's form.
  w.Line("DL0GTH");
  w.keyboard.Type("E");
  // The form starts on the callsign row.
  Retype("DL0GTT");
  w.keyboard.Enter();
  w.Leave();
  RunEntryLoop(s);
  EXPECT_TRUE(AnyShotShows("Edit QSO 1"));
  // No new QSO is logged; the earlier QSO takes the retyped callsign and the entry line is
  // cleared.
  EXPECT_EQ(s.log.QsoCount, 3);
  EXPECT_EQ(s.log.Qso(1).Callsign, "DL0GTT");
  EXPECT_TRUE(s.log.Qso(3).Callsign.empty());  // the entry was cleared
}

TEST_F(EditQsoTest, BrowseStartsOnTheLastQsoAndMayGoOnAfterAnEdit) {
  LogThree();
  s.run.setup.StayInBrowseAfterEdit = true;
  // The bar starts on the last QSO, so the first Enter edits QSO 3.
  w.keyboard.Enter();  // edits QSO 3
  w.keyboard.PressScan(scan::kUp);
  w.keyboard.PressScan(scan::kUp);
  Retype("JN88EG");
  w.keyboard.Enter();
  // With StayInBrowseAfterEdit the browse is still open here, so Up moves the bar to QSO 2.
  w.keyboard.PressScan(scan::kUp);  // the browse goes on: QSO 2
  w.keyboard.Enter();
  w.keyboard.PressScan(scan::kUp);
  w.keyboard.PressScan(scan::kUp);
  Retype("JO81DG");
  w.keyboard.Enter();
  w.keyboard.Esc();
  // Clearing the shots first makes the front shot the browse's first screen.
  terminal.shots.clear();
  BrowseEditQso(s);
  // The bar stood on QSO 3, in the log window's third row, time with a point.
  const platform::PageCells& first = terminal.shots.front();
  EXPECT_EQ(
      PageRows(first, 12, 12),
      "\xBA 20240504 14.12 OE3KLU         57   003 55   003        JN88EF      255 146   \xBA\n");
  // The cell at screen row 12, column 3 carries the bar colours: DialogText in the high nibble,
  // MenuText in the low one.
  EXPECT_EQ(first[(12 - 1) * 80 + 2].attr,
            (w.scr.colours.DialogText << 4) | w.scr.colours.MenuText);
  EXPECT_EQ(s.log.Qso(3).Wwl, "JN88EG");
  EXPECT_EQ(s.log.Qso(2).Wwl, "JO81DG");
}

TEST_F(EditQsoTest, WithoutStayingTheBrowseEndsAfterTheEdit) {
  LogThree();
  w.keyboard.PressScan(scan::kUp);
  w.keyboard.Enter();  // edits QSO 2
  w.keyboard.PressScan(scan::kUp);
  w.keyboard.PressScan(scan::kUp);
  Retype("JO81DG");
  w.keyboard.Enter();
  BrowseEditQso(s);
  EXPECT_EQ(s.log.Qso(2).Wwl, "JO81DG");
  // The Enter that saves the edit also ends the browse, so no Esc is needed and every queued key
  // has been read.
  EXPECT_FALSE(w.keyboard.KeyAvailable());
}

/// Every QSO, count and list of the log in memory against the same log read
/// back from its data file.
void ExpectSameLog(const BandSession& a, const BandSession& b) {
  // A loaded log counts its QSOs; the log being typed into counts the slot of the next.
  const int n = a.log.QsoCount - 1;
  // The reloaded log's QsoCount is the number of QSOs, one less than the log being typed into.
  ASSERT_EQ(b.log.QsoCount, n);
  for (int i = 1; i <= n; ++i) {
    const core::QsoRecord& x = a.log.Qso(i);
    const core::QsoRecord& y = b.log.Qso(i);
    EXPECT_EQ(x.Date, y.Date) << i;
    EXPECT_EQ(x.Time, y.Time) << i;
    EXPECT_EQ(x.Callsign, y.Callsign) << i;
    EXPECT_EQ(x.RawCallSpan, y.RawCallSpan) << i;
    EXPECT_EQ(x.Dxcc, y.Dxcc) << i;
    EXPECT_EQ(x.RstSent, y.RstSent) << i;
    EXPECT_EQ(x.RstReceived, y.RstReceived) << i;
    EXPECT_EQ(x.QsoNoReceived, y.QsoNoReceived) << i;
    EXPECT_EQ(x.OptionalExchange, y.OptionalExchange) << i;
    EXPECT_EQ(x.Wwl, y.Wwl) << i;
    EXPECT_EQ(x.Km, y.Km) << i;
    EXPECT_EQ(x.Bearing, y.Bearing) << i;
    EXPECT_EQ(x.QsoPoints, y.QsoPoints) << i;
    EXPECT_EQ(x.Flags, y.Flags) << i;
    EXPECT_EQ(core::SentSerial(a.log, i), core::SentSerial(b.log, i)) << i;
  }
  EXPECT_EQ(a.log.Operators, b.log.Operators);
  // The lists up to their counts (what lies beyond is never read).
  auto first = [](const auto& list, int count) {
    // The lists start at index 1, so each copies count entries from there.
    return std::vector<uint16_t>(list.begin() + 1, list.begin() + 1 + count);
  };
  EXPECT_EQ(a.log.DxccCount, b.log.DxccCount);
  EXPECT_EQ(first(a.log.NewDxccQsos, a.log.DxccCount), first(b.log.NewDxccQsos, b.log.DxccCount));
  EXPECT_EQ(a.log.SquareCount, b.log.SquareCount);
  EXPECT_EQ(first(a.log.NewSquareQsos, a.log.SquareCount),
            first(b.log.NewSquareQsos, b.log.SquareCount));
  // The call order and the ODX figures must also be rebuilt the same way by the load.
  EXPECT_EQ(a.CallOrder, b.CallOrder);
  EXPECT_EQ(a.OdxKm, b.OdxKm);
  EXPECT_EQ(a.OdxQso, b.OdxQso);
}

TEST_F(EditQsoTest, AfterRandomEditsTheFileReloadsAsTheLogInMemory) {
  w.Line("DL0GTH 59 59001 JO50VI");
  w.Line("SP6KBL 599 599012 JO81DF");
  w.Line("OE3KLU 57 55003 JN88EF");
  w.Line("HA5KDR 59 59004 JN97LN");
  w.Line("S51ZZ 59 59005 JN76JA");
  w.Line("OK1ABC 55 55006 JO70AA");
  w.Leave();
  RunEntryLoop(s);
  ASSERT_EQ(s.log.QsoCount, 7);

  // The choices include the error callsign, a portable call and repeats of logged calls, so
  // duplicates and error QSOs arise along the way.
  const std::vector<std::string> calls = {"DL0GTH", "SP6KBL",   "OE3KLU", "OK1ABC",
                                          "9A2XY",  "HA5KDR/P", "ERROR",  "S51ZZ"};
  const std::vector<std::string> locators = {"JO50VI", "JO81DF", "JN88EF", "JN75AA",
                                             "KN07XX", "",       "JO70FD"};
  const std::vector<std::string> reports = {"59", "599", "57", ""};
  // A fixed seed makes every run make the same edits.
  std::mt19937 random(20240504);
  auto pick = [&](const std::vector<std::string>& from) {
    return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(random)];
  };
  for (int round = 0; round < 60; ++round) {
    const int b = std::uniform_int_distribution<int>(1, 6)(random);
    QsoEditValues v = EditValuesOf(s, b);
    // The rounds take turns with the callsign, the locator and the received report.
    switch (round % 3) {
      case 0:
        v.Callsign = pick(calls);
        break;
      case 1:
        v.Wwl = pick(locators);
        break;
      default:
        v.RstReceived = pick(reports);
        break;
    }
    // SaveQsoEdit is called directly, so none of the form's row checks apply to these values.
    SaveQsoEdit(s, b, EditValuesOf(s, b), v);
    ASSERT_FALSE(s.entry.Unsaved) << round;

    // After each save the data file is loaded into a fresh session and compared with the log in
    // memory.
    std::unique_ptr<BandSession> reloaded = LoadBandSession(w.run, 'C', w.DataFile());
    ASSERT_NE(reloaded, nullptr) << round;
    SCOPED_TRACE("round " + std::to_string(round));
    ExpectSameLog(s, *reloaded);
    // The test stops at the first failing round.
    if (::testing::Test::HasFailure()) return;
  }
}

}  // namespace
}  // namespace logger
