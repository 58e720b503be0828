/*
 * Drives EditTestDefaults through a screen fixture. Each test queues keys on a fake keyboard
 * before calling Edit, and the fake terminal keeps a snapshot of the page each time a key is
 * awaited, so snapshot n shows the screen before key n is read. The helpers map form coordinates
 * to page cells (form row r is page row r + 2, form column c is page column c + 4) to read text,
 * to find the value cell drawn in field colours, or to read a message box. A memory disk supplies
 * list files, help texts and the saved defaults file.
 */
#include "logger/defaults/test_defaults_editor.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/files/test_defaults_file.h"
#include "platform/fake/memory_disk.h"
#include "screen/screen_fixture.h"

namespace logger {
namespace {

namespace scan = platform::scan;
using screen::testing::Cp437;

// Attribute byte: foreground in the low four bits, background times 16 above it.
constexpr uint8_t kFieldColours = 7 + 16 * 4;  // DialogText on HighlightText

struct EditorTest : screen::testing::ScreenFixture {
  // A record with a valid own callsign and locator, so the form opens on the OK mark by default,
  // and a home directory on the memory disk.
  EditorTest() {
    d.OwnCall = "OK1KHL";
    d.OwnWWL = "JO70FD";
    d.RSTUsed = 1;
    d.QSOUsed = 1;
    d.WWLUsed = 1;
    d.QSOCalcMethod = 1;
    disk.AddDirectory(home);
  }

  TestDefaultsEdit Edit(char band, const TestDefaultsEditorOptions& options = {}) {
    // DefaultsFiles refers to the fixture's members, so tests can read cancelled and the disk
    // afterwards.
    return EditTestDefaults(s, {disk, home, bands, perBand, cancelled}, band, d, options);
  }

  void Up(int times = 1) {
    for (int i = 0; i < times; ++i) keyboard.PressScan(scan::kUp);
  }
  void Down(int times = 1) {
    for (int i = 0; i < times; ++i) keyboard.PressScan(scan::kDown);
  }

  /// Page text of a form row (1..22) from the form's column `column` on, as
  /// shown when key number `read` was awaited.
  std::string ShownAt(size_t read, int row, int column, size_t length) const {
    // A missing shot gives a marker string that no expectation matches.
    if (read >= terminal.shots.size()) return "no such shot";
    std::string text;
    for (int x = 4 + column; x < 4 + column + static_cast<int>(length); ++x)
      text +=
          static_cast<char>(terminal.shots[read][static_cast<size_t>((row + 1) * 80 + x - 1)].ch);
    return text;
  }

  /// The form row (1..22) whose value is drawn in the field colours when key
  /// number `read` was awaited; 0 when none is.
  int FocusAt(size_t read) const {
    if (read >= terminal.shots.size()) return -1;
    int focus = 0;
    for (int row = 1; row <= 22; ++row) {
      // Looks only at form column 56, the first value cell: 0-based index 59 is page column 60 = 4
      // + 56.
      if (terminal.shots[read][static_cast<size_t>((row + 1) * 80 + 59)].attr == kFieldColours) {
        // -2 flags two focused rows and -1 a missing shot; neither matches a real row.
        if (focus != 0) return -2;  // two fields at once
        focus = row;
      }
    }
    return focus;
  }

  /// The message box of a question (page columns 25..55, rows 8..13) as
  /// shown when key number `read` was awaited.
  std::string BoxAt(size_t read) const {
    if (read >= terminal.shots.size()) return "no such shot";
    std::string text;
    for (int y = 8; y <= 13; ++y) {
      for (int x = 25; x <= 55; ++x)
        text +=
            static_cast<char>(terminal.shots[read][static_cast<size_t>((y - 1) * 80 + x - 1)].ch);
      text += '\n';
    }
    return text;
  }

  std::vector<int> Focuses() const {
    std::vector<int> out;
    for (size_t i = 0; i < terminal.shots.size(); ++i) out.push_back(FocusAt(i));
    return out;
  }

  platform::fake::MemoryDisk disk;
  std::string home = "/home/op";
  std::string bands = "CE";
  bool perBand = false;
  bool cancelled = false;
  core::TestDefaults d;
};

TEST_F(EditorTest, FormOfABand) {
  d.OptionalExchangeType = "DOK";
  d.OwnOptionalExchange = "B36";
  d.MaxQSOPoints = 5000;
  // An exchange list file for DOK under DATABASE makes row 9 show (file).
  disk.AddFile(home + "/DATABASE/MVDOK.VOE", std::string(16, '\0'));
  const platform::PageCells before = s.page;
  // Esc alone: with an own callsign set, the OK mark has the focus, so nothing is edited.
  keyboard.Esc();
  // 'C' titles the form 144 MHz, as the frame's top line shows.
  const TestDefaultsEdit edit = Edit('C');
  EXPECT_EQ(ShotRows(0, 1, 25), Cp437(R"(
   ╔══ 144 MHz test defaults ═══════════════════════════════════════════════╗
   ║   Own callsign .................................... > OK1KHL           ║
   ║   Own World Wide Locator, AA00AA(00)..RR99XX(99) .. > JO70FD           ║
   ║   Own optional exchange ........................... > B36              ║
   ║   RST used as QSO exchange . 0=no/1=used/2=optional > 1                ║
   ║   QSO numbers used as QSO exchange, 0/1/2 ......... > 1                ║
   ║   World Wide Locators used as QSO exchange, 0/1/2 . > 1                ║
   ║   Minimum WWL type Short/Normal/Extended .......... > N                ║
   ║   Convert short WWL to closest normal WWL, Y/N .... > N                ║
   ║   Optional exchange used as QSO exchange .......... > DOK     (file)   ║
   ║   Optional input must be inserted, Y/N ............ > Y                ║
   ║   QSO-points multiplier, 1..100 ...... (1=no multi) > 1                ║
   ║   Maximum point-awarding points incl. QSO-p. multi  > 5000             ║
   ║   QSO-points calculation method, 1..11 ............ > 1                ║
   ║   Bonus per each new WWL, 0..1000 .... (0=no bonus) > 0                ║
   ║   Multiplier per each new WWL, 0..100  (0=no multi) > 0                ║
   ║   Bonus per each new DXCC, 0..1000 ................ > 0                ║
   ║   Multiplier per each new DXCC, 0..100 ............ > 0                ║
   ║   Bonus per each new Optional exchange, 0..1000 ... > 0                ║
   ║   Multiplier per each new Optional exchange, 0..100 > 0                ║
   ║   Total points calculation method, 1..2 ........... > 1                ║
   ║                                                                        ║
   ║   ▲            ▼            ESC-Cancel             F1-◄─┘-OK           ║
   ╚════════════════════════════════════════════════════════════════════════╝
)"));
  // The OK mark has the focus; the form leaves the screen as it found it.
  EXPECT_EQ(FocusAt(0), 22);
  EXPECT_EQ(s.page, before);
  EXPECT_FALSE(edit.closedWithEnter);
  EXPECT_FALSE(edit.changed);
}

TEST(EditorTitle, NamesTheGeneralDefaultsTheRecalculationOrTheBand) {
  EXPECT_EQ(TestDefaultsEditorTitle(' '), "General test defaults");
  EXPECT_EQ(TestDefaultsEditorTitle('R'), "Recalc test parameters");
  EXPECT_EQ(TestDefaultsEditorTitle('E'), "432 MHz test defaults");
  EXPECT_EQ(TestDefaultsEditorTitle('a'), "50 MHz test defaults");
}

TEST_F(EditorTest, EmptyCallsignHoldsTheFocusUntilAValidCallIsTyped) {
  d.OwnCall = "";
  Down();  // empty: refused
  // Typed letters are uppercased, giving PA/P.
  keyboard.Type("pa/p");
  Down();  // PA/P: refused
  // F3 before typing; the expected value shows that only the typed call remains.
  keyboard.PressScan(scan::kF3);
  keyboard.Type("pa3abc");
  Down();
  keyboard.Esc();
  Edit(' ');
  // Had a Down left the field, the letters would have gone into the locator.
  EXPECT_EQ(d.OwnCall, "PA3ABC");
  EXPECT_EQ(d.OwnWWL, "JO70FD");
  // One shot per awaited key: Down, four letters, Down, F3, six letters and Down on field 1, then
  // Esc on field 2.
  EXPECT_EQ(Focuses(), (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2}));
}

TEST_F(EditorTest, RstFiveIsShownButHoldsTheFocus) {
  Down(4);  // OK mark, then fields 1 to 4
  keyboard.Type("5");
  Down();  // refused
  keyboard.Type("2");
  Down();
  keyboard.Esc();
  Edit(' ');
  // Shot 5 awaits the refused Down with 5 on screen, shot 6 still on field 4 awaits the 2, and
  // shot 8 awaits Esc on field 5.
  EXPECT_EQ(ShownAt(5, 4, 56, 1), "5");
  EXPECT_EQ(FocusAt(6), 4);
  EXPECT_EQ(d.RSTUsed, 2);
  EXPECT_EQ(d.QSOUsed, 1);
  EXPECT_EQ(FocusAt(8), 5);
}

// Esc always leaves the form; a value that the field's rule refuses does not
// stay behind, one that it accepts does.
TEST_F(EditorTest, EscKeepsOnlyValuesTheFieldAccepts) {
  const struct {
    const char* name;
    int field;
    std::function<void(platform::fake::FakeKeyboard&)> keys;
    std::function<std::string(const core::TestDefaults&)> value;
    std::string expected;
  } cases[] = {
      {"callsign PA/P", 1,
       [](auto& k) {
         k.PressScan(scan::kF3);
         k.Type("PA/P");
       },
       [](const auto& t) { return t.OwnCall.str(); }, "OK1KHL"},
      {"callsign PA3ABC", 1,
       [](auto& k) {
         k.PressScan(scan::kF3);
         k.Type("PA3ABC");
       },
       [](const auto& t) { return t.OwnCall.str(); }, "PA3ABC"},
      {"locator JO70", 2, [](auto& k) { k.Type("\b\b"); },
       [](const auto& t) { return t.OwnWWL.str(); }, "JO70FD"},
      {"RST 5", 4, [](auto& k) { k.Type("5"); },
       [](const auto& t) { return std::to_string(t.RSTUsed); }, "1"},
      {"method 0", 13, [](auto& k) { k.Type("\b0"); },
       [](const auto& t) { return std::to_string(t.QSOCalcMethod); }, "1"},
      {"method 6", 13, [](auto& k) { k.Type("\b6"); },
       [](const auto& t) { return std::to_string(t.QSOCalcMethod); }, "6"},
      {"WWL bonus 5000", 14, [](auto& k) { k.Type("\b5000"); },
       [](const auto& t) { return std::to_string(t.WWLBonus); }, "0"},
      {"maximum points below the minimum", 12,
       [](auto& k) {
         k.PressScan(scan::kF3);
         k.Type("3");
       },
       [](const auto& t) { return std::to_string(t.MaxQSOPoints); }, "999999"},
      {"maximum points 250", 12,
       [](auto& k) {
         k.PressScan(scan::kF3);
         k.Type("250");
       },
       [](const auto& t) { return std::to_string(t.MaxQSOPoints); }, "250"},
  };
  const core::TestDefaults start = d;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from the same record, with the focus on its field, types its keys, then
    // presses Esc.
    d = start;
    // With the minimum at 5, a typed maximum of 3 breaks the rule and the start value 999999 comes
    // back, while 250 stays.
    d.MinQSOPoints = 5;
    c.keys(keyboard);
    keyboard.Esc();
    Edit(' ', {.firstField = c.field});
    EXPECT_EQ(c.value(d), c.expected);
    // Every queued key was read, so the form closed on the Esc and not earlier.
    EXPECT_EQ(keyboard.Pending(), 0u);
  }
}

// The method that counts distances the locator rules cannot give: the row is
// marked while three beeps sound 100 ms apart, and the method becomes 2.
TEST_F(EditorTest, UnsuitableMethodBeepsThreeTimesAndBecomesTwo) {
  // Columns: locator type, short-to-normal, WWLUsed, method, and whether the warning fires.
  const struct {
    char wwlType;
    bool shortToNormal;
    int wwlUsed;
    int method;
    bool warns;
  } cases[] = {
      {'S', false, 1, 1, true},   {'S', false, 1, 9, true}, {'S', false, 1, 4, false},
      {'S', false, 1, 2, false},  {'S', true, 1, 1, false}, {'N', false, 0, 4, true},
      {'N', false, 0, 3, true},   {'E', false, 0, 9, true}, {'N', false, 0, 6, false},
      {'N', false, 0, 10, false}, {'S', false, 0, 4, true}, {'N', false, 1, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(1, c.wwlType) + (c.shortToNormal ? "Y" : "N") +
                 std::to_string(c.wwlUsed) + " method " + std::to_string(c.method));
    d.WWLType = c.wwlType;
    d.ShortToNormal = c.shortToNormal;
    d.WWLUsed = c.wwlUsed;
    d.QSOCalcMethod = c.method;
    // The fixture persists across the loop, so the previous case's sounds, shots and sleep are
    // cleared.
    speaker.events.clear();
    terminal.shots.clear();
    clock.slept = 0;
    keyboard.Esc();
    Edit(' ');
    if (c.warns) {
      // Three beeps, each recorded as 1000 followed by 0.
      EXPECT_EQ(speaker.events, (std::vector<int>{1000, 0, 1000, 0, 1000, 0}));
      EXPECT_EQ(clock.slept, 500);
      EXPECT_EQ(d.QSOCalcMethod, 2);
      // The warning's Refresh adds a shot before the one at Esc: shot 0 shows the old method with
      // the mark after it, and shot 1 shows the 2 that replaced it.
      ASSERT_EQ(terminal.shots.size(), 2u);
      const std::string was = std::to_string(c.method);
      // Example, method 9: "9 " then the five-character mark, seven cells from column 56.
      EXPECT_EQ(ShownAt(0, 13, 56, 7), Cp437(was + std::string(2 - was.size(), ' ') + "<── !"));
      EXPECT_EQ(ShownAt(1, 13, 56, 11), "2          ");
    } else {
      EXPECT_TRUE(speaker.events.empty());
      EXPECT_EQ(d.QSOCalcMethod, c.method);
      // Without a warning, only the Esc shot exists.
      EXPECT_EQ(terminal.shots.size(), 1u);
    }
  }
}

TEST_F(EditorTest, MethodTypedAgainstTheLocatorRulesIsCaughtAtTheNextMove) {
  d.WWLType = 'S';
  d.QSOCalcMethod = 2;
  // Backspace then 5 turns method 2 into 5 while the locator type is S.
  keyboard.Type("\b5");
  Down();
  keyboard.Esc();
  Edit(' ', {.firstField = 13});
  EXPECT_EQ(speaker.events, (std::vector<int>{1000, 0, 1000, 0, 1000, 0}));
  EXPECT_EQ(d.QSOCalcMethod, 2);
  // The Down took the focus to 14 first; the warning on the next pass set the method back to 2.
  EXPECT_EQ(FocusAt(terminal.shots.size() - 1), 14);
}

TEST_F(EditorTest, UpAndDownWrapRoundTheOkMarkPastTheEmptyRow) {
  Up();    // OK mark -> 20
  Down();  // 20 -> OK mark
  Down();  // OK mark -> 1
  Up();    // 1 -> OK mark
  keyboard.Esc();
  Edit(' ');
  // Shots in order: OK mark, 20, OK mark, 1, OK mark; row 21 is skipped in both directions.
  EXPECT_EQ(Focuses(), (std::vector<int>{22, 20, 22, 1, 22}));
}

TEST_F(EditorTest, MinimumPointsAreOneAfterTheForm) {
  for (bool enter : {false, true}) {
    SCOPED_TRACE(enter ? "Enter" : "Esc");
    // A value other than 1, so the test shows that the form resets it.
    d.MinQSOPoints = 7;
    if (enter) {
      keyboard.Enter();
    } else {
      keyboard.Esc();
    }
    // Confirming, yet nothing shown changed: no question, no file.
    const TestDefaultsEdit edit = Edit(' ', {.confirm = true});
    EXPECT_EQ(d.MinQSOPoints, 1);
    EXPECT_EQ(edit.closedWithEnter, enter);
    EXPECT_FALSE(edit.changed);
    EXPECT_FALSE(edit.saved);
    // No write of any kind reached the disk.
    EXPECT_EQ(disk.wholeWrites, 0);
  }
}

// A change closed with Enter is normalised, then the question decides: Yes
// writes it, No gives back every field, Esc keeps it unsaved.
TEST_F(EditorTest, ConfirmingModeAsksToSaveAChange) {
  d.WWLType = 'S';
  d.ShortToNormal = true;
  d.QSOCalcMethod = 6;
  d.WWLBonus = 100;
  d.WWLMultiplier = 2;
  d.MaxQSOPoints = 5000;
  const core::TestDefaults start = d;
  // The general defaults file in the home directory.
  const std::string file = home + "/MIRVAK.DEF";
  // Expected file: every field as name=value with CRLF after normalisation, with MaxQSOPoints 5000
  // kept and MinQSOPoints 1.
  const std::string saved =
      "OwnCall=PA3ABC\r\nOwnWWL=JO70FD\r\nOwnOptionalExchange=\r\nRSTUsed=1\r\nQSOUsed=1\r\n"
      "WWLUsed=0\r\nWWLType=Normal\r\nShortToNormal=No\r\nOptionalExchangeType=\r\n"
      "InsertOptionalExchange=No\r\nQSOPointsMultiplier=1\r\nMinQSOPoints=1\r\n"
      "MaxQSOPoints=5000\r\nQSOCalcMethod=6\r\nWWLBonus=0\r\nWWLMultiplier=0\r\nDXCCBonus=0\r\n"
      "DXCCMultiplier=0\r\nOptionalExchangeBonus=0\r\nOptionalExchangeMultiplier=0\r\n"
      "TotalCalcMethod=1\r\n";
  // Setting WWLUsed to 0 also resets the locator type, short-to-normal, locator bonus and
  // multiplier, and the insert flag after normalisation, as this expected record shows.
  core::TestDefaults normalised = start;
  normalised.OwnCall = "PA3ABC";
  normalised.WWLUsed = 0;
  normalised.WWLType = 'N';
  normalised.ShortToNormal = false;
  normalised.WWLBonus = 0;
  normalised.WWLMultiplier = 0;
  normalised.InsertOptionalExchange = false;
  core::TestDefaults restored = start;
  restored.MinQSOPoints = 1;
  const struct {
    char answer;
    bool written;
    const core::TestDefaults& after;
  } cases[] = {{'Y', true, normalised}, {'N', false, restored}, {27, false, normalised}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    d = start;
    disk.Remove(file);
    terminal.shots.clear();
    // From the OK mark to field 1 with a new call, five Downs to WWLUsed on row 6 set to 0, six
    // Ups back to the OK mark, then Enter and the answer.
    Down();  // OK mark -> 1
    keyboard.PressScan(scan::kF3);
    keyboard.Type("PA3ABC");
    Down(5);
    keyboard.Type("0");  // WWLUsed
    Up(6);
    keyboard.Enter();
    keyboard.PressChar(c.answer);
    const TestDefaultsEdit edit = Edit(' ', {.confirm = true});
    EXPECT_TRUE(edit.closedWithEnter);
    EXPECT_EQ(edit.saved, c.written);
    // Only No undoes the change.
    EXPECT_EQ(edit.changed, c.answer != 'N');
    EXPECT_TRUE(d == c.after) << core::TestDefaultsText(d);
    // std::nullopt means the file does not exist.
    EXPECT_EQ(disk.Contents(file), c.written ? std::optional<std::string>(saved) : std::nullopt);
    // The question stands over the form while the answer is awaited.
    EXPECT_EQ(BoxAt(terminal.shots.size() - 1), Cp437(R"(╔══ Default changed ══════════╗
║                             ║
║   Default test parameters   ║
║   changed, save changes?    ║
║                             ║
║       Y: Yes   N: No        ║
)"));
    // None of these answers refuses a save.
    EXPECT_FALSE(cancelled);
  }
}

TEST_F(EditorTest, RefusedSaveSetsDialogCancelledAndSaysSo) {
  const struct {
    const char* name;
    int64_t freeBytes;
    bool failWrites;
    const char* line1;
    const char* line2;
  } cases[] = {
      {"disk full", 2999, false, "Not enough free disk space", "to save .DEF file"},
      {"write fails", int64_t{1} << 30, true, "Error writing to disk", "to save .DEF file"},
  };
  const core::TestDefaults start = d;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    d = start;
    // One case lacks disk space and the other fails its writes; both refuse the save.
    disk.freeBytes = c.freeBytes;
    disk.failWrites = c.failWrites;
    terminal.shots.clear();
    Down();
    keyboard.PressScan(scan::kF3);
    keyboard.Type("PA3ABC");
    Up();
    keyboard.Enter();
    keyboard.PressChar('Y');
    keyboard.Esc();  // the error box
    const TestDefaultsEdit edit = Edit(' ', {.confirm = true});
    EXPECT_FALSE(edit.saved);
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(d.OwnCall, "PA3ABC");  // kept in memory for another try
    EXPECT_FALSE(disk.Contents(home + "/MIRVAK.DEF").has_value());
    // Page rows 8..15 of the last shot hold the error box.
    const std::string shown = screen::testing::PageRows(terminal.shots.back(), 8, 15);
    EXPECT_NE(shown.find(c.line1), std::string::npos) << shown;
    EXPECT_NE(shown.find(c.line2), std::string::npos) << shown;
  }
}

TEST_F(EditorTest, RecalculationNeverAsksToSave) {
  Down();
  keyboard.PressScan(scan::kF3);
  keyboard.Type("PA3ABC");
  Up();
  keyboard.Enter();  // no question follows: the script ends here
  const TestDefaultsEdit edit = Edit('R', {.confirm = true});
  EXPECT_TRUE(edit.changed);
  EXPECT_FALSE(edit.saved);
  EXPECT_EQ(d.OwnCall, "PA3ABC");
  EXPECT_EQ(disk.wholeWrites, 0);
  // The substring keeps the frame's left edge and the title.
  EXPECT_EQ(ShotRows(0, 2, 2).substr(0, 31), Cp437("   ╔══ Recalc test parameters ═"));
}

TEST_F(EditorTest, ListFileMarkFollowsTheExchangeTypeWhenItIsLeft) {
  d.OptionalExchangeType = "DOK";
  disk.AddFile(home + "/DATABASE/MVDOK.VOE", std::string(16, '\0'));
  // Shots 0..8 are on the OK mark and fields 1..8; typing on field 9 starts at shot 9.
  Down(9);  // OK mark -> 9
  keyboard.PressScan(scan::kF3);
  keyboard.Type("xyz");
  Down();
  Up();
  keyboard.PressScan(scan::kF3);
  keyboard.Type("dok");
  Down();
  keyboard.Esc();
  Edit(' ');
  EXPECT_EQ(ShownAt(0, 9, 56, 14), "DOK     (file)");
  // The mark changes as the field is left, not while it is typed.
  EXPECT_EQ(ShownAt(13, 9, 56, 14), "XYZ     (file)");
  // Shot 14 is on field 10 after the Down, shot 19 is back on field 9 with dok typed, and shot 20
  // is on field 10 again.
  EXPECT_EQ(ShownAt(14, 9, 56, 14), "XYZ           ");
  EXPECT_EQ(ShownAt(19, 9, 56, 14), "DOK           ");
  EXPECT_EQ(ShownAt(20, 9, 56, 14), "DOK     (file)");
  EXPECT_EQ(d.OptionalExchangeType, "DOK");
}

TEST_F(EditorTest, F1ShowsTheHelpOfTheField) {
  s.disk = &disk;
  s.homeDirectory = home;
  // Four help topics; the cases below pair each field with the text its topic holds, and the OK
  // mark with the form's help.
  disk.AddFile(home + "/MV_ENG.HLP",
               "[300] Form\r\nALL OF THE FORM\r\n\r\n[321] RST\r\nRST OR NOT\r\n\r\n"
               "[304] Method\r\nHOW POINTS ARE COUNTED\r\n\r\n[311] Call\r\nYOUR CALL\r\n");
  const struct {
    int field;
    const char* text;
  } cases[] = {
      {1, "YOUR CALL"}, {4, "RST OR NOT"}, {13, "HOW POINTS ARE COUNTED"}, {22, "ALL OF THE FORM"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    terminal.shots.clear();
    keyboard.PressScan(scan::kF1);
    keyboard.Esc();  // closes the help
    keyboard.Esc();  // leaves the form
    Edit(' ', {.firstField = c.field});
    // Shots: F1 awaited on the field, Esc awaited under the help, then Esc awaited back on the
    // field.
    ASSERT_EQ(terminal.shots.size(), 3u);
    EXPECT_NE(screen::testing::PageRows(terminal.shots[1], 1, 25).find(c.text), std::string::npos);
    EXPECT_EQ(FocusAt(2), c.field) << "the editing goes on";
  }

  // The owner of the form may show its own help on the OK mark.
  int asked = 0;
  keyboard.PressScan(scan::kF1);
  keyboard.Esc();
  // With okMarkHelp set, F1 on the OK mark calls it instead of showing the form's help.
  Edit(' ', {.okMarkHelp = [&asked] { ++asked; }});
  EXPECT_EQ(asked, 1);
}

}  // namespace
}  // namespace logger
