/*
 * Checks AltSwitch on the ToolsTest fixture: both switches flip set-up flags and redraw row 24,
 * and the lookup turns on only when the fixture's call database is open.
 */
#include "logger/tools/alt_switch.h"

#include <string>

#include "core/nxb/nxb_record.h"
#include "logger/tools/tools_fixture.h"

namespace logger {
namespace {

using screen::testing::PageRows;
using testing::ToolsTest;

struct AltSwitchTest : ToolsTest {
  // Row 24 is the status row AltSwitch writes to.
  std::string StatusRow() const { return PageRows(w.scr.page, 24, 24); }
};

TEST_F(AltSwitchTest, AltSTurnsTheSideToneOffAndOn) {
  AltSwitch(s, 0);
  EXPECT_FALSE(s.run.setup.SidetoneOn);
  EXPECT_EQ(StatusRow(), "  Side tone off   Call database lookup off\n");
  AltSwitch(s, 0);
  EXPECT_TRUE(s.run.setup.SidetoneOn);
  EXPECT_EQ(StatusRow(), "  Side tone on    Call database lookup off\n");
}

TEST_F(AltSwitchTest, AltNTurnsTheLookupOnOnlyWithADatabase) {
  // No database to be opened: the lookup stays off.
  AltSwitch(s, 1);
  // The first Alt+N asks the set-up component to open the database once; the database stays
  // closed, so the lookup stays off.
  EXPECT_EQ(w.setup.callDatabaseOpens, 1);
  EXPECT_FALSE(s.run.setup.CallDatabaseInUse);
  EXPECT_EQ(StatusRow(), "  Side tone on    Call database lookup off\n");

  std::string bytes;
  core::NxbRecord record;
  record.Call = "OK1ABC";
  record.Wwl1 = "JO60AA";
  core::AppendNxbRecord(record, bytes);
  // Assigning these bytes leaves the database open, so the next Alt+N turns the lookup on without
  // opening it again.
  s.callDatabase.Assign(bytes);
  AltSwitch(s, 1);
  EXPECT_TRUE(s.run.setup.CallDatabaseInUse);
  EXPECT_EQ(StatusRow(), "  Side tone on    Call database lookup on\n");
  AltSwitch(s, 1);
  EXPECT_FALSE(s.run.setup.CallDatabaseInUse);
  EXPECT_EQ(w.setup.callDatabaseOpens, 1);  // it was open already
}

}  // namespace
}  // namespace logger
