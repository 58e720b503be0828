/*
 * Tests NumberedMenu through the screen fixture. They cover the main menu's double-spaced layout,
 * colours, shadow and cleared work area, and which keys each menu takes or ignores. They also
 * check that other menus put the screen back, and that F1 opens the help section for the menu's
 * context.
 */
#include "screen/menu.h"

#include "platform/fake/memory_disk.h"
#include "screen/screen_fixture.h"
#include "screen/window.h"

namespace screen {
namespace {
namespace scan = platform::scan;
using testing::Cp437;

// The fixture's main menu makes its third item, Multiband contest, not selectable. MainMenu shows
// it double spaced, with header, footer, a cleared work area and F10 as the way out.
struct MenuTest : testing::ScreenFixture {
  MenuTest() {
    main[0] = "12-345";
    main[1] = "Start contest from scratch";
    main[2] = "Continue contest on old data";
    main[3] = "Multiband contest";
    main[4] = "Post contest data work";
    main[5] = "Change set-up";
  }
  char MainMenu() {
    return NumberedMenu(s, main,
                        {.title = "Main menu",
                         .header = "Please select number",
                         .footer = "F10 to quit",
                         .help = 11,
                         .doubleSpaced = true,
                         .clearWorkArea = true,
                         .f10Quits = true});
  }
  MenuItems main;
};

TEST_F(MenuTest, MainMenuLayoutWithTheMultibandItemDisabled) {
  s.Write("title row stays");
  WriteAt(s, 1, 25, "cleared");
  // 3 names the disabled item and Esc is ignored under f10Quits, so only F10 ends the menu.
  keyboard.Type("3");
  keyboard.Esc();
  keyboard.PressScan(scan::kF10);
  EXPECT_EQ(MainMenu(), 27);
  EXPECT_EQ(keyboard.Pending(), 0u);  // "3" and Esc were read and ignored
  // The longest text gives w = 31, so the box spans columns 19..57, and five double-spaced items
  // give rows 5..21.
  EXPECT_EQ(s.Dump(), Cp437("title row stays\n"
                            "\n"
                            "\n"
                            "\n"
                            "                  ╔══ Main menu ════════════════════════╗\n"
                            "                  ║                                     ║\n"
                            "                  ║        Please select number         ║\n"
                            "                  ║                                     ║\n"
                            "                  ║   1: Start contest from scratch     ║\n"
                            "                  ║                                     ║\n"
                            "                  ║   2: Continue contest on old data   ║\n"
                            "                  ║                                     ║\n"
                            "                  ║   3: Multiband contest              ║\n"
                            "                  ║                                     ║\n"
                            "                  ║   4: Post contest data work         ║\n"
                            "                  ║                                     ║\n"
                            "                  ║   5: Change set-up                  ║\n"
                            "                  ║                                     ║\n"
                            "                  ║             F10 to quit             ║\n"
                            "                  ║                                     ║\n"
                            "                  ╚═════════════════════════════════════╝\n"
                            "\n"
                            "\n"
                            "\n"
                            "\n"));
  // Menu colours: MenuText 0 on MenuBackground 3; the third item MenuDisabledText 8.
  for (int x = 23; x <= 42; ++x) {
    // Columns 23..42 hold exactly "3: Multiband contest" on row 13; rows 11 and 15 hold the items
    // on either side of it.
    EXPECT_EQ(s.At(x, 11).attr, 0x30) << x;
    EXPECT_EQ(s.At(x, 13).attr, 0x38) << x;
    EXPECT_EQ(s.At(x, 15).attr, 0x30) << x;
  }
  // The top-left corner of the box is in the menu colours too.
  EXPECT_EQ(s.At(19, 5).attr, 0x30);
  // Row 22 is one below y2 = 21.
  EXPECT_EQ(s.At(21, 22).attr, 8);    // shadow below
  // Column 59 is two past x2 = 57.
  EXPECT_EQ(s.At(59, 6).attr, 8);     // shadow right
  // Row 25 lost its "cleared" text when the work area was cleared, while row 1 kept its title.
  EXPECT_EQ(s.At(1, 25).attr, 0x17);  // the cleared work area
}

TEST_F(MenuTest, MainMenuGivesTheSelectableKeyPressed) {
  keyboard.Type("x4");
  // x is not one of the keys, so it is read and skipped.
  EXPECT_EQ(MainMenu(), '4');
  // Without the '-', the third item becomes selectable.
  main[0] = "12345";
  keyboard.Type("3");
  EXPECT_EQ(MainMenu(), '3');
}

TEST_F(MenuTest, OtherMenusEndOnEscIgnoreF10AndTakeLowerCaseLetters) {
  MenuItems band;
  band[0] = "ABC";
  band[1] = "50 MHz";
  band[2] = "70 MHz";
  band[3] = "144 MHz";
  s.Write("under");
  const platform::PageCells before = s.page;
  const WindowState state = s.state;
  keyboard.PressScan(scan::kF10);
  keyboard.Type("db");
  // F10 does nothing here since f10Quits is off, and d is not a key; b is upper-cased to B.
  EXPECT_EQ(NumberedMenu(s, band, {.title = "Band menu", .help = 12}), 'B');
  // Single spaced, no header and no footer: w = 10, x1 = 29, x2 = 46,
  // y1 = 9 - 1 + 2 = 10, y2 = 10 + 3 + 7 - 4 = 16.
  EXPECT_EQ(ShotRows(0, 9, 17), Cp437("\n"
                                      "                            ╔══ Band menu ═══╗\n"
                                      "                            ║                ║\n"
                                      "                            ║   A: 50 MHz    ║\n"
                                      "                            ║   B: 70 MHz    ║\n"
                                      "                            ║   C: 144 MHz   ║\n"
                                      "                            ║                ║\n"
                                      "                            ╚════════════════╝\n"
                                      "\n"));
  // Without clearWorkArea, the saved screen is put back and the window state ends as it began.
  EXPECT_EQ(s.page, before);
  EXPECT_EQ(s.state, state);
  keyboard.Esc();
  // Esc ends a menu that does not use F10.
  EXPECT_EQ(NumberedMenu(s, band, {.title = "Band menu", .help = 12}), 27);
  EXPECT_EQ(s.page, before);
}

TEST_F(MenuTest, F1ShowsTheHelpOfTheMenusContext) {
  platform::fake::MemoryDisk disk;
  // Bracketed numbers head the help sections; 11 is the main menu's help context.
  disk.AddFile("/home/op/MV_ENG.HLP", "[11]\r\nThe main menu\r\n[12]\r\nThe band menu\r\n");
  s.homeDirectory = "/home/op";
  s.disk = &disk;
  keyboard.PressScan(scan::kF1);
  keyboard.Esc();  // closes the help, not the menu
  keyboard.Type("1");
  EXPECT_EQ(MainMenu(), '1');
  // The main menu's section is expected in ShotRows(1, ...) and not in ShotRows(2, ...).
  EXPECT_NE(ShotRows(1, 1, 25).find("The main menu"), std::string::npos);
  EXPECT_EQ(ShotRows(2, 1, 25).find("The main menu"), std::string::npos);
}

}  // namespace
}  // namespace screen
