/*
 * Tests the contest start's dialogs with a scripted keyboard and a captured screen: the comment
 * question, the operator choice, and one whole start from scratch. Keys are queued before the call
 * under test, which reads them as if typed. The fixture's state.log and state.run are shared
 * between the test and the set-up, which reads and writes them. The end-to-end test goes through
 * the band menu, the comment, the operator, one QSO entry and the exit, then checks the data file
 * that was written.
 */
#include "logger/start/contest_start.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "logger/entry/entry_loop_fixture.h"
#include "setup/setup_fixture.h"

namespace setup {
namespace {

namespace scan = platform::scan;

struct ContestStartStepsTest : testing::SetupFixture {};

// The typed comment loses its '!' characters and its trailing space. The prompt must be shown, and
// Enter must leave DialogCancelled unset.
TEST_F(ContestStartStepsTest, AskCommentTakesTheTypedCommentWithoutExclamationMarks) {
  keyboard.Type("Field day! on the hill ");
  keyboard.Enter();
  std::string comment;
  setup.AskComment(comment);
  EXPECT_EQ(comment, "Field day on the hill");
  EXPECT_FALSE(state.run.DialogCancelled);
  EXPECT_NE(ShownText().find("Comment of this contest log:"), std::string::npos);
}

// 45 typed characters come back as 40, so the field holds at most 40. The second round checks that
// Esc empties the result, sets DialogCancelled and restores the page that was under the box.
TEST_F(ContestStartStepsTest, AskCommentIsCutAt40AndEscCancelsTheStart) {
  keyboard.Type(std::string(45, 'x'));
  keyboard.Enter();
  std::string comment;
  setup.AskComment(comment);
  EXPECT_EQ(comment, std::string(40, 'x'));

  // A snapshot of the page cells before the second dialog, compared after Esc to prove the box's
  // area is restored.
  const platform::PageCells before = screen.page;
  keyboard.Type("abc");
  keyboard.Esc();
  // Cleared so that an empty comment after Esc shows the dialog wrote nothing, not a value left
  // from the first round.
  comment.clear();
  setup.AskComment(comment);
  EXPECT_TRUE(state.run.DialogCancelled);
  EXPECT_EQ(comment, "");
  EXPECT_EQ(screen.page, before);  // the screen under the box is back
}

// With an empty operator list, Enter accepts the offered own call: it becomes entry 0 and current
// stays 0.
TEST_F(ContestStartStepsTest, ChooseOperatorOffersTheOwnCallAsOperatorZero) {
  keyboard.Enter();
  uint8_t current = 0;
  setup.ChooseOperator("OK1KHL", current);
  EXPECT_EQ(current, 0);
  EXPECT_EQ(state.log.Operators[0], "OK1KHL");
  EXPECT_NE(ShownText().find("OK1KHL"), std::string::npos);
}

// The cases run in turn against the same list, so earlier ones shape later ones. "ok1xyz" is
// upper-cased and appended at index 2, and an existing call matches index 1. The same call in
// capitals then finds index 2 instead of being added again, and an empty field gives index 0, the
// own call.
TEST_F(ContestStartStepsTest, ChooseOperatorTakesATypedCallIntoTheList) {
  state.log.Operators[0] = "OK1KHL";
  state.log.Operators[1] = "OK1ABC";
  uint8_t current = 0;
  const struct {
    const char* typed;
    uint8_t expected;
  } cases[] = {{"ok1xyz", 2}, {"OK1ABC", 1}, {"OK1XYZ", 2}, {"", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // F3 empties the field so that only the typed text is entered.
    keyboard.PressScan(scan::kF3);  // clears the field
    keyboard.Type(c.typed);
    keyboard.Enter();
    setup.ChooseOperator("OK1KHL", current);
    EXPECT_EQ(current, c.expected);
  }
  // The upper-cased call is stored once at index 2, and index 3 stays empty, so the repeated call
  // was not added twice.
  EXPECT_EQ(state.log.Operators[2], "OK1XYZ");
  EXPECT_EQ(state.log.Operators[3], "");
}

// All ten slots are filled, so a new call cannot be added: Enter beeps and the dialog keeps
// waiting. The later keys then pick a listed call, index 7. The speaker records one tone of 1000
// followed by 0 to stop it.
TEST_F(ContestStartStepsTest, ChooseOperatorWithAFullListBeepsForANewCall) {
  for (int i = 0; i < 10; ++i)
    state.log.Operators[static_cast<size_t>(i)] = "OP" + std::to_string(i);
  keyboard.PressScan(scan::kF3);
  keyboard.Type("NEW");
  // All keys are queued together, and the single ChooseOperator call below reads them in order.
  keyboard.Enter();  // no room: a beep, the field stays
  keyboard.PressScan(scan::kF3);
  keyboard.Type("OP7");
  keyboard.Enter();
  uint8_t current = 0;
  setup.ChooseOperator("OP0", current);
  EXPECT_EQ(current, 7);
  EXPECT_EQ(speaker.events, (std::vector<int>{1000, 0}));
}

// On a log that already holds QSOs, the offer comes from the operator index of the last QSO (slot
// QsoCount) instead of the own call. Here QSO 3 names index 1, and Enter accepts it.
TEST_F(ContestStartStepsTest, ChooseOperatorOnAContinuedLogOffersTheLastQsosOperator) {
  state.log.Operators[0] = "OK1KHL";
  state.log.Operators[1] = "OK1ABC";
  state.log.Operators[2] = "OK1XYZ";
  for (int slot = 1; slot <= 3; ++slot) state.log.Qso(slot).SetCallsign("DL0GTH");
  state.log.Qso(1).SetOperatorIndex(1);
  state.log.Qso(2).SetOperatorIndex(2);
  state.log.Qso(3).SetOperatorIndex(1);
  state.log.QsoCount = 3;
  uint8_t current = 0;  // as the contest start hands it over
  keyboard.Enter();
  setup.ChooseOperator("OK1KHL", current);
  EXPECT_EQ(current, 1);
  EXPECT_NE(ShownText().find("OK1ABC"), std::string::npos);

  // Esc keeps the operator offered, and a new log still offers the own call.
  state.log.Qso(3).SetOperatorIndex(2);
  keyboard.Esc();
  current = 0;
  setup.ChooseOperator("OK1KHL", current);
  EXPECT_EQ(current, 2);
  // An operator that comes with the call (a band change) is offered instead.
  current = 1;
  keyboard.Esc();
  setup.ChooseOperator("OK1KHL", current);
  EXPECT_EQ(current, 1);
  // QsoCount 0 makes the log count as new, so the own call at index 0 is offered again.
  state.log.QsoCount = 0;
  keyboard.Enter();
  current = 0;
  setup.ChooseOperator("OK1KHL", current);
  EXPECT_EQ(current, 0);
}

// Esc discards the typed "X": the list and the current index stay as they were. Unlike Esc in the
// comment box, it does not set DialogCancelled.
TEST_F(ContestStartStepsTest, ChooseOperatorEscKeepsTheOperator) {
  state.log.Operators[0] = "OK1KHL";
  state.log.Operators[1] = "OK1ABC";
  uint8_t current = 1;
  keyboard.Type("X");
  keyboard.Esc();
  setup.ChooseOperator("OK1KHL", current);
  EXPECT_EQ(current, 1);
  EXPECT_EQ(state.log.Operators[1], "OK1ABC");
  EXPECT_FALSE(state.run.DialogCancelled);
}

// Runs StartFromScratch with every answer queued beforehand. "c" picks band C from the set-up
// bands "CE", then come the comment, Enter for the own call, one QSO line, F10, and "1" for the
// main menu. EntryExit 3 and an empty key queue show the whole script was consumed.
TEST(ContestStartEndToEnd, StartFromScratchThroughBandMenuCommentOperatorLoopAndExit) {
  logger::testing::EntryWorld w("start_from_scratch");
  MirvakSetup setup(logger::SetupRunViewOf(w.run));
  w.run.setup.SetupBands = "CE";
  // The defaults file the start reads for the own call, the locator and the used exchange fields,
  // written with CRLF line ends.
  std::ofstream(w.home.Path() + "/MIRVAK.DEF", std::ios::binary)
      << "OwnCall=OK1KHL/P\r\nOwnWWL=JO70FD\r\nRSTUsed=1\r\nQSOUsed=1\r\nWWLUsed=1\r\n";
  w.keyboard.Type("c");  // band menu
  w.Line("Field day");   // comment
  w.keyboard.Enter();    // operator: the own call
  w.Line("DL0GTH 59 59001 JO50VI");
  w.Leave();             // F10
  w.keyboard.Type("1");  // back to the main menu
  const std::unique_ptr<logger::BandSession> session = logger::StartFromScratch(w.run, setup);

  ASSERT_NE(session, nullptr);
  EXPECT_EQ(session->EntryExit, 3);
  EXPECT_EQ(w.keyboard.Pending(), 0u);
  const std::vector<std::string> lines = logger::testing::FileLines(w.DataFile());
  auto has = [&lines](const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  };
  EXPECT_TRUE(has("Comment=Field day"));
  EXPECT_TRUE(has("OwnCall=OK1KHL/P"));
  EXPECT_TRUE(has("Operator0=OK1KHL"));
  const std::vector<std::string> qsos = logger::testing::QsoLines(w.DataFile());
  ASSERT_EQ(qsos.size(), 1u);
  // Only the first 21 characters are compared: the date, time and callsign fields with their
  // separators.
  EXPECT_EQ(qsos[0].substr(0, 21), "20240504;1412;DL0GTH;");
}

}  // namespace
}  // namespace setup
