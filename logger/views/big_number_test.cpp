/*
 * Checks the big number against golden pictures of the QSO box, screen rows 2..8 and columns
 * 61..80. The main screen is drawn first, so the box frame and the clock surround the digits.
 * Several tests draw twice, to show that the number area is cleared between calls.
 */
#include "logger/views/big_number.h"

#include "logger/views/main_screen.h"
#include "logger/views/main_screen_fixture.h"

namespace logger {
namespace {

using testing::Golden;

struct BigNumberTest : testing::MainScreenFixture {
  BigNumberTest() {
    MainScreenState display;
    // Drawing the main screen first puts the box frame on the page, which the golden pictures
    // include.
    DrawMainScreen(state, display);
  }
  // The QSO box, screen rows 2..8, columns 61..80.
  std::string QsoBox() const {
    std::string out;
    // Each row is read from column 61 to column 80 and ends with a newline, matching the lines of
    // the golden pictures.
    for (int y = 2; y <= 8; ++y) out += Cells(61, 80, y) + "\n";
    return out;
  }
};

// 999 takes three digits, each drawn three cells wide.
TEST_F(BigNumberTest, ThreeDigitsInColumns66To76) {
  ShowBigNumber(s, 999);
  EXPECT_EQ(QsoBox(), Golden("╦══ QSO ═══════00.00\n"
                             "║    ███ ███ ███   ║\n"
                             "║    █ █ █ █ █ █   ║\n"
                             "║    ███ ███ ███   ║\n"
                             "╣      █   █   █   ║\n"
                             "║    ███ ███ ███   ║\n"
                             "╩══════════════════╝\n"));
}

// Going from 999 to 1000 shifts the digits left, to start at column 63, and takes up four glyphs.
TEST_F(BigNumberTest, AThousandReplacesThreeDigitsByFour) {
  ShowBigNumber(s, 999);
  ShowBigNumber(s, 1000);
  EXPECT_EQ(QsoBox(), Golden("╦══ QSO ═══════00.00\n"
                             "║ ██  ███ ███ ███  ║\n"
                             "║  █  █ █ █ █ █ █  ║\n"
                             "║  █  █ █ █ █ █ █  ║\n"
                             "╣  █  █ █ █ █ █ █  ║\n"
                             "║ ███ ███ ███ ███  ║\n"
                             "╩══════════════════╝\n"));
}

// 42 drawn after 1999 shows "042" centred, with no trace left of 1999's four glyphs.
TEST_F(BigNumberTest, SmallNumbersHaveLeadingZerosAndLeaveNothingOfALongerOne) {
  ShowBigNumber(s, 1999);
  ShowBigNumber(s, 42);  // back below a thousand, as after removing QSOs
  EXPECT_EQ(QsoBox(), Golden("╦══ QSO ═══════00.00\n"
                             "║    ███ █ █ ███   ║\n"
                             "║    █ █ █ █   █   ║\n"
                             "║    █ █ ███ ███   ║\n"
                             "╣    █ █   █ █     ║\n"
                             "║    ███   █ ███   ║\n"
                             "╩══════════════════╝\n"));
}

// 1234, 5678 and 9010 between them use each of the ten glyphs.
TEST_F(BigNumberTest, EveryDigitsShape) {
  ShowBigNumber(s, 1234);
  EXPECT_EQ(QsoBox(), Golden("╦══ QSO ═══════00.00\n"
                             "║ ██  ███ ███ █ █  ║\n"
                             "║  █    █   █ █ █  ║\n"
                             "║  █  ███ ███ ███  ║\n"
                             "╣  █  █     █   █  ║\n"
                             "║ ███ ███ ███   █  ║\n"
                             "╩══════════════════╝\n"));
  ShowBigNumber(s, 5678);
  EXPECT_EQ(QsoBox(), Golden("╦══ QSO ═══════00.00\n"
                             "║ ███ ███ ███ ███  ║\n"
                             "║ █   █     █ █ █  ║\n"
                             "║ ███ ███   █ ███  ║\n"
                             "╣   █ █ █   █ █ █  ║\n"
                             "║ ███ ███   █ ███  ║\n"
                             "╩══════════════════╝\n"));
  ShowBigNumber(s, 9010);
  EXPECT_EQ(QsoBox(), Golden("╦══ QSO ═══════00.00\n"
                             "║ ███ ███ ██  ███  ║\n"
                             "║ █ █ █ █  █  █ █  ║\n"
                             "║ ███ █ █  █  █ █  ║\n"
                             "╣   █ █ █  █  █ █  ║\n"
                             "║ ███ ███ ███ ███  ║\n"
                             "╩══════════════════╝\n"));
}

}  // namespace
}  // namespace logger
