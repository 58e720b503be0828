/*
 * Pins down the layout, colours and key handling of MessageBox on the fixture's scripted keyboard
 * and shot terminal, along with StatusBox and GetKeyFrom. A shot records the page each time a key
 * is awaited, so a box drawn with saveScreen can still be checked after the page is put back.
 */
#include "screen/message_box.h"

#include "screen/keys.h"
#include "screen/screen_fixture.h"

namespace screen {
namespace {
using testing::Cp437;
using MessageBoxTest = testing::ScreenFixture;

TEST_F(MessageBoxTest, OneLineBoxAcceptsOnlyEscAndPutsTheScreenBack) {
  s.Write("log window");
  s.Window(2, 3, 70, 20);
  s.GotoXY(5, 6);
  CursorOn(s);
  const platform::PageCells before = s.page;
  const WindowState state = s.state;
  // Four keys are read: the space, x and CR are ignored because only Esc is accepted, so shot 3 is
  // the page while Esc was awaited.
  keyboard.Type(" x\r");
  keyboard.Esc();
  EXPECT_EQ(MessageBox(s, true, kWarningScheme, "\x1B", "Error", "Duplicate QSO!", "", 9), 27);
  // No key is left over, which shows the box returned on the Esc and read nothing more.
  EXPECT_EQ(keyboard.Pending(), 0u);
  EXPECT_EQ(ShotRows(3, 7, 15), Cp437("\n"
                                      "                          ╔══ Error ════════════════╗\n"
                                      "                          ║                         ║\n"
                                      "                          ║     Duplicate QSO!      ║\n"
                                      "                          ║                         ║\n"
                                      "                          ║   Press ESC to return   ║\n"
                                      "                          ║                         ║\n"
                                      "                          ╚═════════════════════════╝\n"
                                      "\n"));
  // Index (10 - 1) * 80 + 32 is column 33 of row 10, inside the box: DialogText 7 as background
  // and HighlightText 4 as foreground.
  EXPECT_EQ(terminal.shots[3][(10 - 1) * 80 + 32].attr, 0x74);  // HighlightText on DialogText
  EXPECT_EQ(s.page, before);
  EXPECT_EQ(s.state, state);
  // The cursor returns to the caller's window-relative position despite the window changes in
  // between.
  EXPECT_EQ(s.WhereX(), 5);
  EXPECT_EQ(s.WhereY(), 6);
  EXPECT_TRUE(s.cursorVisible);
}

TEST_F(MessageBoxTest, TwoLineQuestionStaysOnScreenWithoutSaving) {
  const WindowState state = s.state;
  keyboard.Type("xy");
  // line1 has 23 characters, so w = 23, x1 = 25 and x2 = 55, and with two lines the frame runs to
  // row 15; the x is ignored and the y is upper-cased to Y.
  EXPECT_EQ(MessageBox(s, false, kQuestionScheme, "YN\x1B", "Default changed",
                       "Default test parameters", "changed, save changes?", 0),
            'Y');
  EXPECT_EQ(Rows(7, 16), Cp437("\n"
                               "                        ╔══ Default changed ══════════╗\n"
                               "                        ║                             ║\n"
                               "                        ║   Default test parameters   ║\n"
                               "                        ║   changed, save changes?    ║\n"
                               "                        ║                             ║\n"
                               "                        ║       Y: Yes   N: No        ║\n"
                               "                        ║                             ║\n"
                               "                        ╚═════════════════════════════╝\n"
                               "\n"));
  EXPECT_EQ(s.At(30, 10).attr, 0x30);  // MenuText on MenuBackground
  EXPECT_EQ(s.state, state);
  // The fixture never shows the cursor, so MessageBox leaves it hidden.
  EXPECT_FALSE(s.cursorVisible);
}

TEST_F(MessageBoxTest, AnswerKeysAndTheirPrompts) {
  struct Case {
    std::string keys;
    const char* prompt;
    const char* typed;
    char answer;
  } cases[] = {
      {" ", "Press SPACE to continue", "\x1B\rx ", ' '},
      {"\x1B", "Press ESC to return", " \x1B", 27},
      {"YN", "Y: Yes   N: No", "\x1Bn", 'N'},
      {"YN\x1B", "Y: Yes   N: No", "q\x1B", 27},
      {"LR", "[L/R] ?", "\x1Bxr", 'R'},
      {"ABC", "[A/BC] ?", "c", 'C'},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MessagePrompt(s, c.keys), c.prompt);
    keyboard.Type(c.typed);
    EXPECT_EQ(MessageBox(s, true, kNoticeScheme, c.keys, "T", "Line", "", 0), c.answer) << c.keys;
    EXPECT_EQ(keyboard.Pending(), 0u) << c.keys;
  }
  // Once the yes/no keys are configured differently, "YN" is no longer special and gets the
  // bracket form.
  s.texts.YesNoKeys = "JN";
  s.texts.YesNoPrompt = "J: Ja   N: Nein";
  EXPECT_EQ(MessagePrompt(s, "JN"), "J: Ja   N: Nein");
  EXPECT_EQ(MessagePrompt(s, "YN"), "[Y/N] ?");
}

TEST_F(MessageBoxTest, ALongPromptWidensTheBox) {
  keyboard.Type(" ");
  MessageBox(s, false, kNoticeScheme, " ", "", "Hi", "", 0);
  // w = 23 ("Press SPACE to continue"): x1 = 36 - 11 = 25, x2 = 55.
  EXPECT_EQ(s.At(25, 8).ch, 0xC9);
  EXPECT_EQ(s.At(55, 8).ch, 0xBB);
  // Hi is centred at interior column (23 - 2) / 2 + 4 = 14, which is absolute column 39.
  EXPECT_EQ(s.RowText(10).substr(24, 31), Cp437("║             Hi              ║"));
  EXPECT_EQ(s.At(40, 10).attr, 0x71);  // ScreenBackground on DialogText
}

TEST_F(MessageBoxTest, StatusBoxShowsTheTextAndBlinkingWaitTextAndReturnsAtOnce) {
  const WindowState state = s.state;
  // The text has 25 characters and WaitText 11, so w = 25 and the box spans columns 24 to 56 and
  // rows 8 to 14.
  StatusBox(s, "Sorting and checking data");
  EXPECT_EQ(Rows(7, 15), Cp437("\n"
                               "                       ╔══ Please wait ════════════════╗\n"
                               "                       ║                               ║\n"
                               "                       ║   Sorting and checking data   ║\n"
                               "                       ║                               ║\n"
                               "                       ║          Please wait          ║\n"
                               "                       ║                               ║\n"
                               "                       ╚═══════════════════════════════╝\n"
                               "\n"));
  EXPECT_EQ(s.At(28, 10).attr, 0x71);
  // WaitText starts at interior column (25 - 11) / 2 + 4 = 11 and covers columns 35 to 45;
  // ScreenBackground + 128 sets the blink bit, giving 0xF1.
  for (int x = 35; x <= 45; ++x) EXPECT_EQ(s.At(x, 12).attr, 0xF1) << x;  // blinking
  EXPECT_EQ(s.At(34, 12).attr, 0x71);
  EXPECT_EQ(s.state, state);
  EXPECT_TRUE(terminal.shots.empty());  // no key was awaited
}

TEST_F(MessageBoxTest, GetKeyFromIgnoresExtendedKeysAndEscUnlessAllowed) {
  // F10 has no character and is not F1, so it is skipped; Esc is skipped while not allowed; b
  // becomes B.
  keyboard.PressScan(platform::scan::kF10);
  keyboard.Esc();
  keyboard.Type("b");
  EXPECT_EQ(GetKeyFrom(s, "AB", false, 0), 'B');
  keyboard.Esc();
  EXPECT_EQ(GetKeyFrom(s, "AB", true, 0), 27);
}

}  // namespace
}  // namespace screen
