/*
 * Checks the worked-multiplier list on a drawn main screen. Entries fill nine-row columns and stop
 * at the count or the layout's limit, and an entity of 0 keeps its cell. Cells take the list
 * colour without changing the current attribute. ClearLogWindow blanks only the interior and
 * restores the main window.
 */
#include "logger/views/worked_list.h"

#include <string>

#include "logger/entry/entry_colours.h"
#include "logger/views/main_screen.h"
#include "logger/views/main_screen_fixture.h"

namespace logger {
namespace {

struct WorkedListTest : testing::MainScreenFixture {
  WorkedListTest() {
    MainScreenState display;
    DrawMainScreen(state, display);
  }
  // The interior of the log window, screen rows 10..18, columns 3..78, trailing blanks cut.
  std::string Interior() const {
    std::string out;
    for (int y = 10; y <= 18; ++y) {
      std::string row = Cells(3, 78, y);
      // For an all-blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
      // row is erased and only the newline stays.
      row.erase(row.find_last_not_of(' ') + 1);
      out += row + "\n";
    }
    return out;
  }
  // Logs one QSO per entry in slots 1..n with the given locators or exchanges.
  void LogFirsts(int n, std::string (*text)(int), bool exchange) {
    for (int k = 1; k <= n; ++k) {
      core::QsoRecord& q = state.log.Qso(k);
      if (exchange) {
        q.OptionalExchange = text(k);
        state.log.NewExchangeQsos[static_cast<size_t>(k)] = static_cast<uint16_t>(k);
      } else {
        q.Wwl = text(k);
        state.log.NewSquareQsos[static_cast<size_t>(k)] = static_cast<uint16_t>(k);
      }
    }
    state.log.QsoCount = static_cast<uint16_t>(n);
  }
};

// Square k (1-based): AA00 .. HJ00, each different.
std::string Square(int k) {
  // Eighteen squares per first letter: k = 135 gives 134 / 18 = 7 and 134 % 18 = 8, so HI00XY,
  // whose first four characters are the last square shown.
  return std::string{static_cast<char>('A' + (k - 1) / 18), static_cast<char>('A' + (k - 1) % 18)} +
         "00XY";
}
std::string Exchange(int k) { return "E" + std::to_string(k); }

TEST_F(WorkedListTest, At140SquaresShows135InFifteenColumnsOfNine) {
  LogFirsts(140, Square, false);
  state.log.SquareCount = 140;
  ShowWorkedList(state.run.screen, state.log, state.run.dxcc, LogViewKind::kSquares,
                 state.log.SquareCount);
  const std::string inside = Interior();
  // Column j (0-based) starts at screen column 4 + 5 j; entry k sits in column (k-1)/9.
  for (int k = 1; k <= 135; ++k) {
    const int x = 4 + (k - 1) / 9 * 5, y = 10 + (k - 1) % 9;
    EXPECT_EQ(Cells(x, x + 3, y), Square(k).substr(0, 4)) << k;
  }
  for (int k = 136; k <= 140; ++k)
    EXPECT_EQ(inside.find(Square(k).substr(0, 4)), std::string::npos) << k;
  // Entry 135 fills columns 74..77, columns 78 and 79 stay blank, and column 80 holds the frame
  // character.
  EXPECT_EQ(Cells(74, 80, 18), "HI00  \xBA");  // the last one, beside the frame
}

TEST_F(WorkedListTest, At100ExchangesShows99InElevenColumnsOfSeven) {
  LogFirsts(100, Exchange, true);
  state.log.ExchangeCount = 100;
  ShowWorkedList(state.run.screen, state.log, state.run.dxcc, LogViewKind::kExchanges,
                 state.log.ExchangeCount);
  // Columns are seven wide from column 3. Entry 10 (index 9) starts the second column at 3 + 7 =
  // 10, entry 9 ends the first at row 18, and entry 99 (index 98) sits at 3 + 10 * 7 = 73, row 18.
  EXPECT_EQ(Cells(3, 16, 10), "E1     E10    ");
  EXPECT_EQ(Cells(3, 9, 18), "E9     ");
  EXPECT_EQ(Cells(73, 78, 18), "E99   ");
  EXPECT_EQ(Interior().find("E100"), std::string::npos);
}

TEST_F(WorkedListTest, ShowsOnlyCountEntries) {
  LogFirsts(5, Square, false);
  ShowWorkedList(state.run.screen, state.log, state.run.dxcc, LogViewKind::kSquares, 2);
  // Entries start at screen column 4, one past the interior's left edge, hence the leading blank.
  EXPECT_EQ(Interior(),
            " AA00\n"
            " AB00\n"
            "\n\n\n\n\n\n\n");
}

TEST_F(WorkedListTest, DxccNamesPaddedAndEntityZeroKeepsTheCell) {
  state.run.dxcc.EntityNames[1] = "DL";
  state.run.dxcc.EntityNames[2] = "OE";
  state.run.dxcc.EntityCount = 2;
  const int dxcc[] = {1, 0, 2};
  for (int k = 1; k <= 3; ++k) {
    state.log.Qso(k).Dxcc = static_cast<int16_t>(dxcc[k - 1]);
    state.log.NewDxccQsos[static_cast<size_t>(k)] = static_cast<uint16_t>(k);
  }
  state.log.QsoCount = 3;
  // Prefilled cells show which rows ShowWorkedList leaves untouched: the QSO with entity 0 keeps
  // WXYZ.
  for (int y = 10; y <= 12; ++y) PutOnPage(s, 4, y, "WXYZ", 7);
  ShowWorkedList(state.run.screen, state.log, state.run.dxcc, LogViewKind::kDxccs, 3);
  EXPECT_EQ(Cells(4, 7, 10), "DL  ");
  EXPECT_EQ(Cells(4, 7, 11), "WXYZ");
  EXPECT_EQ(Cells(4, 7, 12), "OE  ");
}

TEST_F(WorkedListTest, WritesInTheListColourAndKeepsTheTextAttribute) {
  s.colours.ScreenText = 14;  // a list colour unlike the attribute in use
  LogFirsts(1, Square, false);
  s.TextColor(2);
  const uint8_t attr = s.state.attr;
  ShowWorkedList(state.run.screen, state.log, state.run.dxcc, LogViewKind::kSquares, 1);
  EXPECT_EQ(s.At(4, 10).attr, EntryScreenColours(s.colours).List.Attr());
  EXPECT_NE(s.At(4, 10).attr, attr);
  // The cell got the list attribute, yet the screen's current attribute is still the one set
  // before the call.
  EXPECT_EQ(s.state.attr, attr);
}

TEST_F(WorkedListTest, OtherViewsShowNothing) {
  LogFirsts(3, Square, false);
  const platform::PageCells before = s.page;
  // Neither of these kinds has a layout, so each call returns before touching the page.
  ShowWorkedList(state.run.screen, state.log, state.run.dxcc, LogViewKind::kLastQsos, 3);
  ShowWorkedList(state.run.screen, state.log, state.run.dxcc, LogViewKind::kCallCheck, 3);
  EXPECT_EQ(s.page, before);
}

TEST_F(WorkedListTest, ClearLogWindowBlanksTheInteriorAndSelectsTheMainWindow) {
  for (int y = 10; y <= 18; ++y) PutOnPage(s, 2, y, std::string(78, 'x'), 7);
  // A narrower window is current beforehand, so the checks on the window fields show that
  // ClearLogWindow sets it.
  s.Window(3, 10, 78, 18);
  ClearLogWindow(s);
  EXPECT_EQ(Interior(), std::string(9, '\n'));
  for (int y = 10; y <= 18; ++y) {
    EXPECT_EQ(s.At(2, y).ch, 'x') << y;  // columns 2 and 79 are not the interior
    EXPECT_EQ(s.At(79, y).ch, 'x') << y;
    EXPECT_EQ(s.At(40, y).attr, EntryScreenColours(s.colours).Frame.Attr());
  }
  EXPECT_EQ(s.state.x1, 1);
  EXPECT_EQ(s.state.y1, 2);
  EXPECT_EQ(s.state.x2, 80);
  EXPECT_EQ(s.state.y2, 24);
}

}  // namespace
}  // namespace logger
