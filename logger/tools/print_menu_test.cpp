#include "logger/tools/print_menu.h"

#include <string>

#include "logger/tools/tools_fixture.h"

namespace logger {
namespace {

struct PrintMenuTest : testing::ToolsTest {
  /// The list the menu writes and prints for the three QSOs of LogThree.
  std::string List() const {
    return "OK1KHL  JO70FD  144 MHz  \r\n"
           "\r\n"
           "Date.... UTC. Callsign...... RST-S-No RST-R-No Modes..        WWL.....* Points  WDQ "
           "OP.... REM\r\n"
           "20240504 1412 DL0GTH         59   001 59   001 SSB/SSB        JO50VI       192 278  WD "
           " "
           "OK1KHL\r\n"
           "20240504 1412 SP6KBL         599  002 599  012 CW/CW          JO81DF       177  46  WD "
           " "
           "OK1KHL\r\n"
           "20240504 1412 OE3KLU         57   003 55   003 SSB/SSB        JN88EF       255 146  WD "
           " "
           "OK1KHL\r\n"
           "\r\n"
           "QSOs: 3  QSO points: 624  Total score: 624\r\n";
  }
};

TEST_F(PrintMenuTest, WritesTheStoredQsosBesideTheDataFileAndPrintsThem) {
  LogThree();
  s.log.Qso(s.log.QsoCount).SetCallsign("SP9XYZ");  // being typed: not listed
  w.keyboard.Type("2 ");
  PrintMenu(s);
  const std::optional<std::string> list =
      w.disk.ReadWhole(w.DataFile().substr(0, w.DataFile().size() - 4) + ".LST");
  ASSERT_TRUE(list.has_value());
  EXPECT_EQ(*list, List());

  // With a printer set up, 1 prints the same list and a form feed.
  s.run.setup.PrinterPort = 1;
  w.printer.printers[1].busyPolls = 2;
  w.keyboard.Type("1");
  PrintMenu(s);
  EXPECT_EQ(w.printer.printers[1].written, List() + "\f");
  EXPECT_FALSE(w.printer.printers[1].isOpen);
}

}  // namespace
}  // namespace logger
