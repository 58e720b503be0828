/*
 * Tests the system menu both ways. Without a set-up component, it shows where the set-up file is
 * kept, with long paths cut at the front, and leaves the page as it was. With a component, the
 * menu is handed over to it.
 */
#include "logger/tools/system_menu.h"

#include <string>

#include "logger/tools/tools_fixture.h"

namespace logger {
namespace {

using testing::ToolsTest;

struct SystemMenuTest : ToolsTest {};

TEST_F(SystemMenuTest, WithoutASetUpComponentTellsWhereTheSetUpIsKept) {
  s.run.setupComponent = nullptr;
  // In the second case the path "/" + 70 × 'd' + "/MIRVAK.INI" is 82 characters, over the limit of
  // 70. It becomes "..." plus its last 67 characters: 56 × 'd' followed by "/MIRVAK.INI".
  const struct {
    std::string home;
    std::string shown;
  } cases[] = {
      {"/home/op/mirvak", "/home/op/mirvak/MIRVAK.INI"},
      {"/" + std::string(70, 'd'), "..." + std::string(56, 'd') + "/MIRVAK.INI"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.home);
    s.run.HomeDirectory = c.home;
    w.keyboard.Esc();
    const platform::PageCells before = w.scr.page;
    SystemMenu(s);
    const std::string row = LastShot(13, 13);
    // Row 13 holds the path; the comparison starts at the window's left border and its two blank
    // columns.
    EXPECT_EQ(row.substr(row.find('\xBA')).substr(0, c.shown.size() + 5), "\xBA  " + c.shown + "  ")
        << LastShot(10, 16);
    EXPECT_TRUE(AnyShotShows("The set-up is kept in the file"));
    // The page must be restored exactly after the window is closed.
    EXPECT_EQ(w.scr.page, before);
  }
}

TEST_F(SystemMenuTest, TheSetUpComponentShowsItsSetUpScreen) {
  const platform::PageCells before = w.scr.page;
  SystemMenu(s);
  EXPECT_EQ(w.setup.systemMenus, 1);
  EXPECT_EQ(w.scr.page, before);
}

}  // namespace
}  // namespace logger
