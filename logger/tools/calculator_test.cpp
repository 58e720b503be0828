/*
 * Types locators into Calculator through the fixture's keyboard. It then checks the window's
 * result rows on the last captured screen.
 */
#include "logger/tools/calculator.h"

#include <string>

#include "logger/tools/tools_fixture.h"

namespace logger {
namespace {

namespace scan = platform::scan;
using testing::ToolsTest;

struct CalculatorTest : ToolsTest {};

TEST_F(CalculatorTest, DistanceAndBothBearings) {
  const struct {
    const char* to;
    const char* from;  // empty: the own locator JO70FD
    const char* km;
    const char* there;  // bearing from -> to
    const char* back;   // bearing to -> from
  } cases[] = {
      {"JO82AA", "", "237", "27", "209"},
      {"JN88EF", "", "255", "146", "328"},
      {"JO81DF", "", "177", "46", "228"},
      {"JO70FD", "IO91WM", "1034", "93", "284"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.to);
    w.Line(c.to);
    if (*c.from != 0) {
      w.keyboard.PressScan(scan::kDown);
      w.keyboard.PressScan(scan::kF3);
      w.Line(c.from);
    }
    // Esc is queued after the input so that Calculator returns once the result is drawn.
    w.keyboard.Esc();
    Calculator(s);
    const std::string from = *c.from != 0 ? c.from : "JO70FD";
    // Rebuilds one screen row of the window: 17 blanks, the edge byte at column 18, the text
    // padded to the 43-column inside, then the edge byte again.
    auto row = [](const std::string& text) {
      return std::string(17, ' ') + "\xBA" + text + std::string(43 - text.size(), ' ') + "\xBA\n";
    };
    // The window's top is at screen row 8, so its rows 6 to 8 are screen rows 14 to 16. PadText
    // widens "JO70FD" to 8 characters, which gives "JO70FD   -> ".
    EXPECT_EQ(LastShot(14, 16),
              row(std::string("  Distance ........... ") + c.km + " km") +
                  row("  Bearing " + from + "   -> " + c.to + "  " + c.there + "\xF8") +
                  row(std::string("  Bearing ") + c.to + "   -> " + from + "  " + c.back + "\xF8"));
  }
}

TEST_F(CalculatorTest, AnInvalidLocatorBeepsAndWaits) {
  // JO7 is entered and rejected with a beep. The field keeps it, and the three later characters
  // complete JO70FD, the same locator as the own one.
  w.Line("JO7");
  w.keyboard.PressChar('0');
  w.keyboard.PressChar('F');
  w.keyboard.PressChar('D');
  w.keyboard.Enter();
  w.keyboard.Esc();
  Calculator(s);
  // The speaker events of the single beep, from the rejected first Enter only.
  EXPECT_EQ(w.speaker.events, (std::vector<int>{1000, 0}));
  EXPECT_NE(LastShot(14, 14).find("Distance ........... 1 km"), std::string::npos);
}

}  // namespace
}  // namespace logger
