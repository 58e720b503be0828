/*
 * Checks the match display and the exact call-database look-up by reading screen rows back. The
 * fixture turns matching on, renders the log window as trimmed text and opens a call database
 * built from records. Each test then calls LiveLookup or LookUpCallDatabase, or types a line, and
 * compares rows, cells and entry fields.
 */
#include "logger/interpret/live_lookup.h"

#include <gtest/gtest.h>

#include "core/nxb/nxb_record.h"
#include "logger/interpret/interpret_fixture.h"
#include "logger/views/log_view.h"
#include "logger/views/worked_list.h"
#include "text/text_helpers.h"

namespace logger {
namespace {

using testing::EntryFixture;

struct LiveLookupTest : EntryFixture {
  LiveLookupTest() { s.run.setup.MatchWhileTyping = true; }

  /// The log window's interior as text, one line per row (main-window rows 9..17).
  std::string LogWindow() const {
    std::string out;
    for (int row = 9; row <= 17; ++row) {
      std::string text = Row(row).substr(2, 76);
      // On an all-blank row find_last_not_of gives npos, which plus 1 wraps to 0, so the whole
      // text is erased.
      text.erase(text.find_last_not_of(' ') + 1);
      out += text + "\n";
    }
    return out;
  }

  void OpenDatabase(const std::vector<core::NxbRecord>& records) {
    std::string bytes;
    for (const core::NxbRecord& r : records) core::AppendNxbRecord(r, bytes);
    s.callDatabase.Assign(bytes);
    s.run.setup.CallDatabaseInUse = true;
  }
};

TEST_F(LiveLookupTest, NothingWithFewerThanTwoLoggedQsos) {
  Log("OZ1ABC", 20240512, 1412);
  const std::string before = LogWindow();
  LiveLookup(s, 1, "OZ1");
  EXPECT_EQ(LogWindow(), before);
}

TEST_F(LiveLookupTest, MatchesInCallsignLocatorOrExchangeSortedByCall) {
  Log("SM7XYZ", 20240512, 1400, "JO65AA", "A1");
  Log("OZ1ABC", 20240512, 1401, "JO55AA", "B2");
  Log("DL1ABC", 20240512, 1402, "JO31AA", "C3");
  Log("PA3ZZZ", 20240512, 1403, "JO22AA", "ABC");
  s.log.Qso(4).QsoPoints = 0;  // a QSO without points is no match
  // Only the last word, ABC, is searched: DL1ABC and OZ1ABC hold it in the call, and PA3ZZZ holds
  // it in its exchange but has no points.
  LiveLookup(s, 4, "59 ABC");
  EXPECT_EQ(LogWindow(),
            "  DL1ABC          JO31AA    C3\n"
            "  OZ1ABC          JO55AA    B2\n"
            "\n\n\n\n\n\n\n");
  LiveLookup(s, 4, "OZ1ABC JO65.");  // points and blanks are cut from the fragment
  // These are the 31 characters of one match line plus the newline of an empty second row, so JO65
  // matches SM7XYZ alone.
  EXPECT_EQ(LogWindow().substr(0, 32), "  SM7XYZ          JO65AA    A1\n\n");
}

TEST_F(LiveLookupTest, ManyMatchesShowCallsignsInFourColumns) {
  for (int i = 0; i < 20; ++i) Log("OZ1A" + std::string(1, char('A' + i)), 20240512, 1400);
  LiveLookup(s, 20, "OZ1");
  // Twenty matches fill columns of nine rows from top to bottom, 19 characters apart from column
  // 4: the 10th heads the second column and the 19th the third.
  EXPECT_EQ(Row(9).substr(4, 60).substr(0, 5), "OZ1AA");
  EXPECT_EQ(Row(9).substr(23, 5), "OZ1AJ");
  EXPECT_EQ(Row(9).substr(42, 5), "OZ1AS");
  EXPECT_EQ(Row(10).substr(42, 5), "OZ1AT");
  EXPECT_EQ(Row(9).find("JO65AA"), std::string::npos);  // callsigns only
}

TEST_F(LiveLookupTest, NoMatchShowsTheCurrentViewAgain) {
  Log("OZ1ABC", 20240512, 1400);
  Log("DL1ABC", 20240512, 1401);
  LiveLookup(s, 2, "OZ1");
  EXPECT_NE(LogWindow().find("OZ1ABC"), std::string::npos);
  LiveLookup(s, 2, "OZ1X");
  // The view "Q": the last QSOs, one line each.
  EXPECT_NE(Row(9).find("20240512 1400 OZ1ABC"), std::string::npos);
  EXPECT_NE(Row(10).find("20240512 1401 DL1ABC"), std::string::npos);
}

TEST_F(LiveLookupTest, CallDatabaseViewSearchesTheDatabase) {
  OpenDatabase({{"DL1ABC", "JO31AA", "", 0, ' '},
                {"OZ1ABC", "JO65AA", "JO65AB", 0, ' '},
                {"SM7ABD", "JO65CC", "", 0, ' '}});
  s.entry.LogView = LogViewKind::kCallDatabase;
  s.run.setup.NxbMinFragment = 2;
  // A fragment of length 2 is not longer than the minimum 2, so nothing is searched.
  LiveLookup(s, 0, "AB");  // not longer than the minimum fragment
  EXPECT_EQ(LogWindow(), std::string(9, '\n'));
  LiveLookup(s, 0, "ABC");
  // The second and third texts are the two database locators.
  EXPECT_EQ(LogWindow().substr(0, 70),
            "  DL1ABC          JO31AA\n"
            "  OZ1ABC          JO65AA    JO65AB\n\n\n\n\n\n\n\n");
  // A waiting key stops the search before anything is shown.
  s.entry.EntryLine.clear();
  ClearLogWindow(scr);
  keyboard.Type("X");
  // JO65 would match two records, but the queued X stops the search first.
  LiveLookup(s, 0, "JO65");
  EXPECT_EQ(LogWindow(), std::string(9, '\n'));
}

TEST_F(LiveLookupTest, LookUpCallDatabaseSuggestsLocators) {
  OpenDatabase({{"OZ1ABC", "JO55WM", "JO65AB", 0, ' '}, {"PA3XYZ", " ", "", 0, ' '}});
  s.bandSettings.kmBell = 10;  // the suggestion lies farther, and still nothing sounds
  EXPECT_TRUE(LookUpCallDatabase(s, "OZ1ABC"));
  EXPECT_EQ(s.entry.DbWwl1, "JO55WM");
  EXPECT_EQ(s.entry.DbWwl2, "JO65AB");
  // The first suggestion is shown in the highlight colour, held in the low four bits of the
  // attribute.
  EXPECT_EQ(Row(20).substr(57, 6), "JO55WM");
  EXPECT_EQ(Row(21).substr(57, 6), "JO65AB");
  EXPECT_EQ(Cell(58, 20).attr & 0x0F, scr.colours.HighlightText);
  const core::DistanceBearing d =
      core::DistanceAndBearing(s.log.OwnPosition, "JO65HP", "JO55WM", 32767);
  EXPECT_EQ(Row(20).substr(66, 6), text::PadNumber(d.KmInteger, ' ', 6, true));
  EXPECT_EQ(Row(20).substr(73, 3), text::PadNumber(d.BearingInteger, ' ', 3, true));
  // The square mark on the heading row flags the suggested square.
  EXPECT_EQ(Cell(61, 19).ch, '!');
  EXPECT_TRUE(Current().Wwl.empty());    // only suggested
  EXPECT_EQ(speaker.events.size(), 0u);  // no distance alarm for a suggestion

  EXPECT_FALSE(LookUpCallDatabase(s, "PA3XYZ"));  // a blank locator is none
  EXPECT_TRUE(s.entry.DbWwl1.empty());
  EXPECT_EQ(Row(20).substr(57, 19), std::string(19, ' '));
  EXPECT_FALSE(LookUpCallDatabase(s, "G4AAA"));
}

TEST_F(LiveLookupTest, CallsignWordLooksUpTheDatabaseAndTheRawCall) {
  OpenDatabase({{"OZ1ABC", "JO55WM", "", 0, ' '}});
  s.run.setup.LookUpRawCall = true;
  // LookUpRawCall makes the look-up use the raw call OZ1ABC, which the database holds.
  Type("OZ1ABC/P");
  EXPECT_EQ(s.entry.DbWwl1, "JO55WM");
  ClearEntry(s);
  s.run.setup.LookUpRawCall = false;
  Type("OZ1ABC/P");
  EXPECT_TRUE(s.entry.DbWwl1.empty());
  // A typed locator replaces the suggestions.
  ClearEntry(s);
  Type("OZ1ABC JO65AA");
  EXPECT_TRUE(s.entry.DbWwl1.empty());
  EXPECT_EQ(Current().Wwl, "JO65AA");
}

}  // namespace
}  // namespace logger
