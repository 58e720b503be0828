/*
 * Tests the form field editors against ScreenFixture's fake keyboard, terminal and speaker. Keys
 * are queued before an editor is called, the editor runs its own loop until a leaving key, and the
 * test then checks the text or value, the key returned and what the fake terminal recorded.
 * terminal.shots and terminal.cursors hold the page and the cursor at each awaited key, so index i
 * is the state while key i was awaited. BurstKeyboard then checks that keys typed inside a field
 * survive the flush done when a field opens.
 */
#include "screen/fields.h"

#include "screen/choice_fields.h"
#include "screen/screen_fixture.h"
#include "screen/window.h"

namespace screen {
namespace {
namespace scan = platform::scan;
using testing::Cp437;
using testing::PageRows;

// kCallsign has "/" and kLocator has not; the slash test relies on this.
constexpr std::string_view kCallsign = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/";
constexpr std::string_view kLocator = "ABCDEFGHIJKLMNOPQRSTUVWX0123456789";
constexpr char kBs = 8;

struct FieldsTest : testing::ScreenFixture {
  FieldsTest() {
    // 15 on 1 is attribute 0x1F, the value expected on cells that a field has left.
    s.TextColor(15);
    s.TextBackground(1);  // the form's colours
  }
  /// Column of the cursor when key number `read` was awaited.
  int CursorX(size_t read) const {
    // -1 when no key of that number was awaited.
    return read < terminal.cursors.size() ? terminal.cursors[read].x : -1;
  }
  /// count cells from (x, y) of the page shown when the last key was awaited, blanks kept.
  std::string LastShownCells(int x, int y, int count) const {
    std::string cells;
    for (int i = 0; i < count; ++i)
      cells += static_cast<char>(
          terminal.shots.back()[static_cast<size_t>((y - 1) * 80 + x - 1 + i)].ch);
    return cells;
  }
};

// In a full field of 6 at column 10, the cursor sits on column 15 over "F". The first backspace
// deletes that character and leaves the cursor after the five left, still on column 15; the second
// deletes "E" before it, moving to 14.
TEST_F(FieldsTest, BackspaceInAFullFieldDeletesUnderTheCursorThenBeforeIt) {
  std::string text = "ABCDEF";
  keyboard.PressChar(kBs);
  keyboard.PressChar(kBs);
  keyboard.Enter();
  const platform::KeyPair left =
      TextField(s, 10, 5, text, {.width = 6, .allowed = kCallsign, .upper = true});
  EXPECT_EQ(left.ch, 13);
  EXPECT_EQ(text, "ABCD");
  EXPECT_EQ(CursorX(0), 15);  // on the last cell of the full field
  EXPECT_EQ(CursorX(1), 15);  // "F" deleted, the cursor stays
  EXPECT_EQ(CursorX(2), 14);  // "E" deleted, the cursor moved left
  // Visible while editing, hidden again once the field is left.
  EXPECT_TRUE(terminal.cursors[0].visible);
  EXPECT_FALSE(s.cursorVisible);
}

TEST_F(FieldsTest, TextFieldEditingKeys) {
  // Each case queues its keys, then Enter; a pair gives the scan first, then the character. In
  // "insert into a full field", Home and Right put the cursor on B, X goes in and D drops off,
  // because without maxLength the width is the limit. "cut to width" shows that a longer text is
  // cut on entry.
  struct Case {
    const char* name;
    std::string text;
    int width;
    bool overwrite;
    std::vector<platform::KeyPair> keys;
    std::string want;
  } cases[] = {
      {"insert into a full field",
       "ABCD",
       4,
       false,
       {{scan::kHome, 0}, {scan::kRight, 0}, {' ', 'X'}},
       "AXBC"},
      {"overwrite", "ABCD", 4, true, {{scan::kHome, 0}, {scan::kRight, 0}, {' ', 'x'}}, "AXCD"},
      {"overwrite at the end appends", "AB", 4, true, {{' ', 'c'}}, "ABC"},
      {"backspace inside",
       "ABCD",
       6,
       false,
       {{scan::kLeft, 0}, {scan::kLeft, 0}, {' ', kBs}},
       "ACD"},
      {"backspace at the start", "ABCD", 6, false, {{scan::kHome, 0}, {' ', kBs}}, "ABCD"},
      {"delete", "ABCD", 6, false, {{scan::kHome, 0}, {scan::kDel, 0}}, "BCD"},
      {"delete at the end", "ABCD", 6, false, {{scan::kDel, 0}}, "ABCD"},
      {"right stops after the text",
       "AB",
       6,
       false,
       {{scan::kHome, 0}, {scan::kRight, 0}, {scan::kRight, 0}, {scan::kRight, 0}, {' ', 'C'}},
       "ABC"},
      {"end", "AB", 6, false, {{scan::kHome, 0}, {scan::kEnd, 0}, {' ', 'C'}}, "ABC"},
      {"not allowed", "AB", 6, false, {{' ', '*'}, {' ', ' '}, {scan::kF10, 0}}, "AB"},
      {"cut to width", "ABCDEFGH", 4, false, {}, "ABCD"},
  };
  for (const Case& c : cases) {
    // overwriteMode stays set on the screen between cases, so each case sets it.
    s.overwriteMode = c.overwrite;
    std::string text = c.text;
    for (platform::KeyPair k : c.keys) keyboard.Press(k);
    keyboard.Enter();
    TextField(s, 1, 1, text,
              {.width = c.width, .allowed = kCallsign, .slashAllowed = true, .upper = true});
    EXPECT_EQ(text, c.want) << c.name;
    // Nothing left queued means the field stopped exactly at Enter.
    EXPECT_EQ(keyboard.Pending(), 0u) << c.name;
  }
}

// A field of 10 cells that takes 20 characters scrolls sideways: the cursor
// stays inside it and "«" / "»" in the end cells say that text lies beyond.
TEST_F(FieldsTest, ALongTextScrollsInItsField) {
  // full has 20 characters, the maxLength used below, so the cases that use it start at the limit.
  const std::string sixteen = "ABCDEFGHIJKLMNOP", full = "ABCDEFGHIJKLMNOPQRST";
  const platform::KeyPair home{scan::kHome, 0}, end{scan::kEnd, 0}, left{scan::kLeft, 0},
      right{scan::kRight, 0}, del{scan::kDel, 0}, bs{' ', kBs};
  struct Case {
    const char* name;
    std::string text;
    int width;
    bool overwrite;
    std::vector<platform::KeyPair> keys;
    std::string want;
    std::string cells;  ///< the field as shown when Enter was awaited
    int cursor;         ///< the cursor's column then
    size_t beeps;
  } cases[] = {
      {"opens at the end", sixteen, 10, false, {}, sixteen, "«IJKLMNOP ", 10, 0},
      {"home shows the start", sixteen, 10, false, {home}, sixteen, "ABCDEFGHI»", 1, 0},
      {"end after home", sixteen, 10, false, {home, end}, sixteen, "«IJKLMNOP ", 10, 0},
      {"typing past the right edge",
       "ABCDEFGH",
       10,
       false,
       {{' ', 'i'}, {' ', 'j'}, {' ', 'k'}},
       "ABCDEFGHIJK",
       "«DEFGHIJK ",
       10,
       0},
      {"right at the right edge",
       sixteen,
       10,
       false,
       {home, right, right, right, right, right, right, right, right, right},
       sixteen,
       "«CDEFGHIJ»",
       9,
       0},
      {"left at the left edge",
       sixteen,
       10,
       false,
       {left, left, left, left, left, left, left, left, left, left},
       sixteen,
       "«GHIJKLMN»",
       2,
       0},
      {"backspace at the end brings text back in",
       sixteen,
       10,
       false,
       {bs, bs},
       "ABCDEFGHIJKLMN",
       "«GHIJKLMN ",
       10,
       0},
      {"del",
       sixteen,
       10,
       false,
       {home, right, right, right, del},
       "ABCEFGHIJKLMNOP",
       "ABCEFGHIJ»",
       4,
       0},
      // Full: the cursor stands on the last character.
      {"full: typing at the end beeps", full, 10, false, {{' ', 'x'}}, full, "«LMNOPQRST", 10, 1},
      {"full: typing inside beeps", full, 10, false, {home, {' ', 'x'}}, full, "ABCDEFGHI»", 1, 1},
      {"full: overwrite at the end replaces",
       full,
       10,
       true,
       {{' ', 'x'}},
       "ABCDEFGHIJKLMNOPQRSX",
       "«LMNOPQRSX",
       10,
       0},
      {"full: backspace deletes under the cursor",
       full,
       10,
       false,
       {bs},
       "ABCDEFGHIJKLMNOPQRS",
       "«LMNOPQRS ",
       10,
       0},
      {"too long: cut to the longest", full + "UV", 10, false, {}, full, "«LMNOPQRST", 10, 0},
      // Two cells have no room for marks.
      {"narrow: the end", "ABCD", 2, false, {}, "ABCD", "D ", 2, 0},
      {"narrow: right after home", "ABCD", 2, false, {home, right, right}, "ABCD", "BC", 2, 0},
  };
  for (const Case& c : cases) {
    s.overwriteMode = c.overwrite;
    // Beeps are counted per case, each as two speaker events.
    speaker.events.clear();
    std::string text = c.text;
    for (platform::KeyPair k : c.keys) keyboard.Press(k);
    keyboard.Enter();
    TextField(s, 1, 1, text,
              {.width = c.width, .maxLength = 20, .allowed = kCallsign, .upper = true});
    EXPECT_EQ(text, c.want) << c.name;
    EXPECT_EQ(LastShownCells(1, 1, c.width), Cp437(c.cells)) << c.name;
    EXPECT_EQ(terminal.cursors.back().x, c.cursor) << c.name;
    EXPECT_EQ(speaker.events.size(), 2 * c.beeps) << c.name;
  }
}

TEST_F(FieldsTest, ALongTextIsLeftShowingItsStartInTheFormsColours) {
  std::string text = "ABCDEFGHIJKLMNOP";
  keyboard.PressScan(scan::kDown);
  TextField(s, 3, 2, text, {.width = 10, .maxLength = 20, .allowed = kCallsign});
  // The field that was left shows its first nine characters and the right mark, in 0x1F.
  EXPECT_EQ(s.RowText(2).substr(0, 14), Cp437("  ABCDEFGHI»  "));
  for (int x = 3; x <= 12; ++x) EXPECT_EQ(s.At(x, 2).attr, 0x1F) << x;
  EXPECT_EQ(s.At(3, 2).attr, 0x1F);

  text = "ABC";  // a short one is padded over what the long one left
  keyboard.PressScan(scan::kDown);
  TextField(s, 3, 2, text, {.width = 10, .maxLength = 20, .allowed = kCallsign});
  EXPECT_EQ(s.RowText(2).substr(0, 14), "  ABC         ");
}

// F3 empties the text. Esc leaves, and the empty text stays; the cursor stood on column 10, the
// field's start, while Esc was awaited.
TEST_F(FieldsTest, F3EmptiesTheFieldAndEscKeepsTheEmptiedText) {
  std::string text = "G4ABC";
  keyboard.PressScan(scan::kF3);
  keyboard.Esc();
  const platform::KeyPair left = TextField(
      s, 10, 5, text, {.width = 14, .allowed = kCallsign, .slashAllowed = true, .upper = true});
  EXPECT_EQ(left.ch, 27);
  EXPECT_EQ(text, "");
  EXPECT_EQ(CursorX(1), 10);
}

// Down comes back as scan kDown with character 0; a and b are refused because upper is off.
TEST_F(FieldsTest, UpAndDownLeaveATextFieldWithTheirScanCode) {
  std::string text;
  keyboard.Type("ab");
  keyboard.PressScan(scan::kDown);
  const platform::KeyPair left = TextField(s, 10, 5, text, {.width = 6, .allowed = kCallsign});
  EXPECT_EQ(left, (platform::KeyPair{scan::kDown, 0}));
  EXPECT_EQ(text, "");  // lower case is not in the set unless turned to upper
}

// With the slash key set to "-", the call field turns it into "/" and upper-cases p. The locator
// field has no slashAllowed and "-" is not in kLocator, so only AB is added.
TEST_F(FieldsTest, SlashKeyBecomesSlashOnlyWhereAllowed) {
  s.slashKey = '-';
  std::string call = "G4ABC";
  keyboard.Type("-p");
  keyboard.Enter();
  TextField(s, 1, 1, call,
            {.width = 14, .allowed = kCallsign, .slashAllowed = true, .upper = true});
  EXPECT_EQ(call, "G4ABC/P");
  std::string locator = "JO01";
  keyboard.Type("-ab");
  keyboard.Enter();
  TextField(s, 1, 1, locator, {.width = 8, .allowed = kLocator, .upper = true});
  EXPECT_EQ(locator, "JO01AB");
}

TEST_F(FieldsTest, TextFieldIsDrawnInFieldColoursAndLeftInTheFormsColours) {
  std::string text = "AB";
  keyboard.Enter();
  TextField(s, 3, 2, text, {.width = 4, .allowed = kCallsign, .upper = true});
  // While editing: DialogText 7 on HighlightText 4, padded to the width.
  for (int x = 3; x <= 6; ++x) EXPECT_EQ(terminal.shots[0][80 + x - 1].attr, 0x47) << x;
  // Column 7, just past the field, keeps 0x07 and is not touched by the field.
  EXPECT_EQ(terminal.shots[0][80 + 6].attr, 0x07);
  EXPECT_EQ(s.RowText(2).substr(2, 4), "AB  ");
  for (int x = 3; x <= 6; ++x) EXPECT_EQ(s.At(x, 2).attr, 0x1F) << x;
}

TEST_F(FieldsTest, DrawFieldOnAMonochromeDisplayUsesMenuTextOnDialogText) {
  s.colours.DisplayMode = 'M';
  DrawField(s, 5, 3, 14, 4, 3, "ABCDE");  // a longer text is written whole
  EXPECT_EQ(s.RowText(3).substr(4, 5), "ABCDE");
  // Monochrome ignores fg 14 and bg 4; MenuText on DialogText gives 0x70 here. The length 5 is not
  // the width 3, so the cursor goes to 5 + 5 = 10, and the attribute is back to the form's 0x1F.
  EXPECT_EQ(s.At(5, 3).attr, 0x70);
  EXPECT_EQ(s.cursorX, 10);
  EXPECT_EQ(s.state.attr, 0x1F);
}

// 250 lies outside 1..100, so Up and Down are refused and Enter never leaves a number field. Only
// Esc ends it, with the value as typed.
TEST_F(FieldsTest, NumberFieldCannotBeLeftOutOfRangeExceptWithEsc) {
  int16_t value = 250;
  keyboard.PressScan(scan::kUp);
  keyboard.PressScan(scan::kDown);
  keyboard.Enter();
  keyboard.Esc();
  const platform::KeyPair left = NumberField(s, 20, 4, 1, 100, 0, value);
  EXPECT_EQ(left.ch, 27);
  EXPECT_EQ(value, 250);
  EXPECT_EQ(keyboard.Pending(), 0u);
}

TEST_F(FieldsTest, NumberFieldEditing) {
  // In "full field", 0..999 gives a width of 3: typing 4 makes 1243, and the cut to three digits
  // leaves 124.
  struct Case {
    const char* name;
    int16_t min, max, value;
    std::vector<platform::KeyPair> keys;
    int16_t want;
  } cases[] = {
      {"min 0 ignores signs", 0, 100, 5, {{' ', '-'}, {' ', '+'}}, 5},
      {"minus toggles on", -10, 10, 5, {{' ', '-'}}, -5},
      {"minus toggles off", -10, 10, -5, {{' ', '-'}}, 5},
      {"plus toggles too", -10, 10, -5, {{' ', '+'}}, 5},
      {"digits insert", 0, 999, 12, {{scan::kHome, 0}, {' ', '3'}}, 312},
      // A full field has the cursor on its last cell: the digit goes in
      // before it and the last digit falls off.
      {"full field", 0, 999, 123, {{' ', '4'}}, 124},
      {"delete", 0, 999, 123, {{scan::kHome, 0}, {scan::kDel, 0}}, 23},
      {"backspace at the end", 0, 999, 12, {{' ', kBs}}, 1},
      {"backspace inside", 0, 999, 123, {{scan::kLeft, 0}, {' ', kBs}}, 23},
      {"F3 then digits", 0, 999, 123, {{scan::kF3, 0}, {' ', '7'}}, 7},
      {"letters ignored", 0, 999, 12, {{' ', 'a'}, {' ', '\r'}}, 12},
  };
  for (const Case& c : cases) {
    int16_t value = c.value;
    for (platform::KeyPair k : c.keys) keyboard.Press(k);
    // Down ends every case and leaves, since each wanted value is in range; the "\r" in "letters
    // ignored" is Enter, which the field reads without leaving.
    keyboard.PressScan(scan::kDown);
    const platform::KeyPair left = NumberField(s, 1, 1, c.min, c.max, 0, value);
    EXPECT_EQ(value, c.want) << c.name;
    EXPECT_EQ(left.scan, scan::kDown) << c.name;
    EXPECT_EQ(keyboard.Pending(), 0u) << c.name;
  }
}

// F3 empties the field and "-" leaves a lone sign, which reads as 0; 0 is inside -10..10, so Up
// leaves.
TEST_F(FieldsTest, ALoneSignOrEmptyNumberIsZero) {
  int16_t value = 5;
  keyboard.PressScan(scan::kF3);
  keyboard.PressChar('-');
  keyboard.PressScan(scan::kUp);
  NumberField(s, 1, 1, -10, 10, 0, value);
  EXPECT_EQ(value, 0);
}

// The field clears from column 9 to the end of the line and writes the number, so "9999 old text"
// goes.
TEST_F(FieldsTest, NumberFieldRewritesTheLineInTheFormsColours) {
  WriteAt(s, 1, 4, "Serial:   9999 old text");
  int16_t value = 42;
  keyboard.PressScan(scan::kDown);
  NumberField(s, 9, 4, 0, 9999, 0, value);
  EXPECT_EQ(s.RowText(4).substr(0, 24), "Serial: 42              ");
  EXPECT_EQ(s.At(9, 4).attr, 0x1F);
  EXPECT_FALSE(s.cursorVisible);
}

// shots[2] is the page while the third key was awaited, just after 7 was read. Enter, the fourth
// key, does not leave a digit field, and this field never turns the cursor on.
TEST_F(FieldsTest, DigitFieldKeepsTheUserInsideUntilTheDigitFits) {
  uint8_t value = 0;
  keyboard.PressScan(scan::kUp);  // 0 is out of 1..5
  keyboard.Type("7");
  keyboard.PressScan(scan::kDown);  // 7 is out of 1..5
  keyboard.Enter();
  keyboard.Type("3");
  keyboard.PressScan(scan::kDown);
  const platform::KeyPair left = DigitField(s, 6, 2, 1, 5, 0, value);
  EXPECT_EQ(value, 3);
  EXPECT_EQ(left.scan, scan::kDown);
  EXPECT_EQ(keyboard.Pending(), 0u);
  EXPECT_EQ(terminal.shots[2][80 + 5].ch, '7');  // shown at once
  EXPECT_EQ(s.At(6, 2), (platform::Cell{'3', 0x1F}));
  EXPECT_FALSE(terminal.cursors[0].visible);
}

// Entering with Down must keep Q although a blank is a choice. Then r becomes R, z is refused and
// Enter stays in the field; at the end a typed blank is taken and Esc leaves.
TEST_F(FieldsTest, ChoiceFieldTakesOnlyItsChoicesAndEnteringDoesNotChangeIt) {
  const std::string_view qsl = " QRSX\\";
  char value = 'Q';
  keyboard.PressScan(scan::kDown);
  ChoiceField(s, 4, 3, qsl, 0, value);
  EXPECT_EQ(value, 'Q');

  keyboard.Type("rz");
  keyboard.Enter();  // does not leave a choice field
  keyboard.PressScan(scan::kUp);
  const platform::KeyPair left = ChoiceField(s, 4, 3, qsl, 0, value);
  EXPECT_EQ(value, 'R');
  EXPECT_EQ(left.scan, scan::kUp);
  EXPECT_EQ(terminal.shots[2][2 * 80 + 3].ch, 'R');  // shown at once

  keyboard.Type(" ");
  keyboard.Esc();
  ChoiceField(s, 4, 3, qsl, 0, value);
  EXPECT_EQ(value, ' ');
  EXPECT_EQ(s.At(4, 3).attr, 0x1F);
}

// YesNoKeys "JN" plays no part: j upper-cased is J, which is not in YN, so only y counts.
TEST_F(FieldsTest, YesNoFieldUsesYAndNWhateverTheLanguage) {
  s.texts.YesNoKeys = "JN";
  int flag = 0;
  keyboard.Type("jy");
  keyboard.PressScan(scan::kDown);
  YesNoField(s, 1, 1, 0, flag);
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(s.At(1, 1).ch, 'Y');
  keyboard.Type("n");
  keyboard.Esc();
  YesNoField(s, 1, 1, 0, flag);
  EXPECT_EQ(flag, 0);
  EXPECT_EQ(s.At(1, 1).ch, 'N');
}

// x and the blank are ignored, and F1 does nothing with help 0; Enter leaves. The button's cells
// are drawn in 0x47 and left in 0x1F, the first one holding byte 17.
TEST_F(FieldsTest, ButtonFieldWaitsForEnterEscUpOrDown) {
  s.cursorVisible = true;
  keyboard.Type("x ");
  keyboard.PressScan(scan::kF1);
  keyboard.Enter();
  EXPECT_EQ(ButtonField(s, 30, 20).ch, 13);
  EXPECT_EQ(keyboard.Pending(), 0u);
  EXPECT_EQ(PageRows(terminal.shots[0], 20, 20), Cp437(std::string(29, ' ') + "◄─┘\n"));
  EXPECT_EQ(terminal.shots[0][19 * 80 + 29].attr, 0x47);
  EXPECT_FALSE(terminal.cursors[0].visible);
  EXPECT_EQ(s.At(30, 20), (platform::Cell{17, 0x1F}));
  keyboard.PressScan(scan::kUp);
  EXPECT_EQ(ButtonField(s, 30, 20), (platform::KeyPair{scan::kUp, 0}));
}

// Rows 1..22 with the button on 22: row 21 is skipped both ways, Down from 22 wraps to 1 and Up
// from 1 to 22, and other keys change nothing.
TEST(FieldStepTest, StepsWrapAndSkipTheRowAboveTheButton) {
  struct Case {
    char key;
    int from, want;
  } cases[] = {
      {scan::kDown, 20, 22}, {scan::kUp, 22, 20}, {scan::kDown, 22, 1}, {scan::kUp, 1, 22},
      {scan::kDown, 5, 6},   {scan::kUp, 5, 4},   {scan::kLeft, 5, 5},  {' ', 22, 22},
  };
  for (const Case& c : cases) {
    int row = c.from;
    FieldStep(1, 22, c.key, row);
    EXPECT_EQ(row, c.want) << int(c.key) << " from " << c.from;
  }
}

}  // namespace
}  // namespace screen

namespace screen {
namespace {

// A keyboard on which the operator starts typing only once the program waits
// for a key, and then types faster than the program reads: every later key is
// already there when the next one is asked for, as in a burst over a terminal.
class BurstKeyboard : public platform::fake::FakeKeyboard {
 public:
  // No key counts as available before the field's first read, so the flush when a field opens
  // finds nothing; after that read every queued key is available.
  bool KeyAvailable() override { return started_ && Pending() > 0; }
  platform::KeyPair ReadKey() override {
    started_ = true;
    return FakeKeyboard::ReadKey();
  }
  /// The operator waits for the next field before typing on.
  void Pause() { started_ = false; }

 private:
  bool started_ = false;
};

TEST(FieldTypeAheadTest, KeysTypedInsideAFieldAreNeverDropped) {
  BurstKeyboard keyboard;
  platform::fake::FakeSpeaker speaker;
  platform::fake::FakeClock clock;
  Screen s(keyboard, speaker, clock);
  // Type-ahead discarding is on, yet all seven letters, queued as one burst, reach the field.
  ASSERT_TRUE(s.discardTypeAhead);
  keyboard.Type("CONTEST");
  keyboard.Enter();
  std::string text;
  TextField(s, 1, 1, text, {.width = 40, .allowed = kCallsign, .upper = true});
  EXPECT_EQ(text, "CONTEST");

  // Pause makes the number field's opening flush find nothing again, so F3, 123 and Down all
  // arrive; F3 empties the starting text, so 123 is typed alone.
  keyboard.Pause();
  keyboard.PressScan(platform::scan::kF3);  // empties the field
  keyboard.Type("123");
  keyboard.PressScan(platform::scan::kDown);
  int16_t value = 0;
  NumberField(s, 1, 2, 0, 999, 0, value);
  EXPECT_EQ(value, 123);
}

}  // namespace
}  // namespace screen
