#include "logger/tools/prep_menu.h"

#include "logger/tools/tools_fixture.h"

namespace logger {
namespace {

using testing::ToolsTest;

struct PrepMenuTest : ToolsTest {};

TEST_F(PrepMenuTest, OnlyBeforeTheFirstQso) {
  LogThree();
  w.keyboard.Esc();
  PrepMenu(s);
  EXPECT_TRUE(AnyShotShows("Only before the first QSO"));
}

}  // namespace
}  // namespace logger
