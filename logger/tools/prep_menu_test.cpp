#include "logger/tools/prep_menu.h"

#include <vector>

#include "logger/tools/tools_fixture.h"

namespace logger {
namespace {

namespace scan = platform::scan;
using testing::QsoLines;
using testing::ToolsTest;

struct PrepMenuTest : ToolsTest {};

TEST_F(PrepMenuTest, NewRulesBeforeTheFirstQsoScoreIt) {
  // Alt+F2 as a terminal sends it, in the loop before the first QSO: the
  // own locator changed on the form, kept without saving it to a file.
  w.keyboard.SetHeld(std::nullopt);
  w.keyboard.Press({static_cast<char>(scan::kAltF1 + 1), 0}, platform::kAltHeld);
  w.keyboard.PressScan(scan::kDown);  // from the OK mark to the own call
  w.keyboard.PressScan(scan::kDown);  // the own locator
  w.keyboard.PressScan(scan::kF3);
  w.Line("JO60AA");
  w.keyboard.Esc();  // "Default changed": keep the values for now
  w.keyboard.Idle(2000);
  w.Line("OK1ABC 59 57001 JO70FD");
  w.Leave();
  RunEntryLoop(s);

  EXPECT_EQ(s.defaults.OwnWWL, "JO60AA");
  ASSERT_EQ(s.log.QsoCount, 2);
  EXPECT_EQ(s.log.Qso(1).Km, 173);  // from JO60AA, not from JO70FD
  EXPECT_EQ(QsoLines(w.DataFile()).size(), 1u);
  EXPECT_TRUE(AnyShotShows("OK1KHL JO60AA (OK1KHL)"));  // the title follows
}

TEST_F(PrepMenuTest, OnlyBeforeTheFirstQso) {
  LogThree();
  w.keyboard.Esc();
  PrepMenu(s);
  EXPECT_TRUE(AnyShotShows("Only before the first QSO"));
  EXPECT_EQ(s.defaults.OwnWWL, "JO70FD");
}

}  // namespace
}  // namespace logger
