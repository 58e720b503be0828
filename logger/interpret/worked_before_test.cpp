#include "logger/interpret/worked_before.h"

#include <gtest/gtest.h>

#include <random>

#include "core/model/recheck.h"
#include "logger/interpret/interpret_fixture.h"

namespace logger {
namespace {

using screen::testing::PageRows;
using testing::EntryFixture;

struct WorkedBeforeTest : EntryFixture {
  /// The page as it was when the last key was awaited.
  std::string LastShot() const {
    return terminal.shots.empty() ? "" : PageRows(terminal.shots.back(), 1, 25);
  }
};

TEST_F(WorkedBeforeTest, PortableVariantOfALoggedCallIsWorked) {
  Log("DL1AA", 20240512, 1400);
  Log("OZ1ABC", 20240512, 1412);
  Log("PA3XYZ", 20240512, 1420);
  const WorkedBeforeResult r = WorkedBefore(s, false, false, "OZ1ABC");
  EXPECT_EQ(r.WorkedQso, 2);
  EXPECT_EQ(r.InsertPosition, 3);
  EXPECT_EQ(WorkedBefore(s, false, false, "OZ1ABD").WorkedQso, 0);
  EXPECT_EQ(WorkedBefore(s, false, false, "OZ1ABD").InsertPosition, 3);
  EXPECT_EQ(WorkedBefore(s, false, false, "ZZ1ZZ").InsertPosition, 4);
  EXPECT_EQ(WorkedBefore(s, false, false, "A").InsertPosition, 1);

  keyboard.Type("S");
  Type("OZ1ABC/P");
  // The earlier QSO blinks on the current row while the question is asked.
  const std::string shot = LastShot();
  EXPECT_NE(shot.find("Already worked! Clear, Edit, Mark or Store [C/E/M/S]?"), std::string::npos);
  EXPECT_NE(shot.find("20240512 14.12 OZ1ABC"), std::string::npos);
  EXPECT_EQ(Beeps(), 1);

  const core::QsoRecord& q = Current();
  EXPECT_EQ(q.Callsign, "OZ1ABC/P");
  EXPECT_EQ(q.Status(), 'D');
  EXPECT_TRUE(s.entry.StoreAnyway);
  EXPECT_TRUE(s.entry.CallGiven);
  EXPECT_TRUE(s.entry.TimeGiven);  // taken from the clock
  EXPECT_EQ(q.Time, 1430);
  // The box is gone again.
  EXPECT_EQ(Row(22).find("Already worked"), std::string::npos);
}

TEST_F(WorkedBeforeTest, AlreadyWorkedAnswersClearAndMark) {
  Log("OZ1ABC", 20240512, 1412);
  keyboard.Type("C");
  std::string rest = "59 JO55WM";
  InterpretWord(s, "OZ1ABC", rest);
  EXPECT_TRUE(rest.empty());
  EXPECT_TRUE(Current().Callsign.empty());
  EXPECT_FALSE(s.entry.CallGiven);
  EXPECT_FALSE(s.entry.StoreAnyway);

  keyboard.Type("M");
  rest = "59";
  InterpretWord(s, "OZ1ABC", rest);
  EXPECT_TRUE(rest.empty());
  EXPECT_EQ(Current().Callsign, "ERROR");
  EXPECT_EQ(Current().Status(), 'E');
  EXPECT_TRUE(s.entry.StoreAnyway);
  EXPECT_EQ(Current().Time, 1430);
}

TEST_F(WorkedBeforeTest, IncompleteEarlierQsoIsShownInvalid) {
  Log("ZZ1ZZ", 20240512, 1412);  // no DXCC entity: never complete
  keyboard.Type("C");
  Type("ZZ1ZZ");
  const std::string shot = LastShot();
  const size_t entryRow = 22;  // screen row of the entry line
  const std::string row = PageRows(terminal.shots.back(), entryRow + 1, entryRow + 1);
  EXPECT_EQ(row.substr(2, 7), "Invalid");
  EXPECT_EQ(row.substr(71, 7), "Invalid");
}

TEST_F(WorkedBeforeTest, RoverWorkedBefore) {
  Log("DL1AA", 20240512, 1400);
  Log("OZ1ABC/R", 20240512, 1405, "JO65AA");
  Log("PA3XYZ", 20240512, 1410);
  Log("OZ1ABC/R", 20240512, 1415, "JO66AA");

  // ESC clears the entry and drops the rest of the line.
  keyboard.Esc();
  std::string rest = "59";
  InterpretWord(s, "OZ1ABC/R", rest);
  EXPECT_TRUE(rest.empty());
  EXPECT_TRUE(Current().Callsign.empty());
  const std::string shot = LastShot();
  EXPECT_NE(shot.find("Worked rover"), std::string::npos);
  EXPECT_NE(shot.find("Rover already worked"), std::string::npos);
  EXPECT_NE(shot.find("OZ1ABC/R        JO65AA"), std::string::npos);
  EXPECT_NE(shot.find("OZ1ABC/R        JO66AA"), std::string::npos);
  EXPECT_NE(shot.find("ESC-clear         \x11\xC4\xD9-OK"), std::string::npos);

  // Enter lets the rover be logged again, behind its earlier QSOs.
  keyboard.Enter();
  Type("OZ1ABC/R");
  EXPECT_EQ(Current().Callsign, "OZ1ABC/R");
  EXPECT_TRUE(Current().Rover());
  EXPECT_TRUE(s.entry.CallGiven);
  EXPECT_EQ(s.entry.CallOrderPosition, 4);
  InsertCallOrder(s, s.entry.CallOrderPosition);
  EXPECT_EQ(s.CallOrder, (std::vector<uint16_t>{1, 2, 4, 5, 3}));
  EXPECT_EQ(keyboard.Pending(), 0u);
}

// Stores a few hundred QSOs as the entry loop does (search while typing, insert when
// stored) and checks CallOrder against a full sort after each of them.
TEST_F(WorkedBeforeTest, CallOrderStaysSortedOverRandomStores) {
  std::mt19937 random(7);
  const std::vector<std::string> prefixes = {"DL", "G", "OZ", "PA", "SM", "ZZ"};
  const std::vector<std::string> tails = {"", "/P", "/R", "/3", "/MM"};
  auto pick = [&random](const auto& from) { return from[random() % from.size()]; };
  for (int i = 0; i < 400; ++i) {
    std::string call;
    if (random() % 25 == 0) {
      call = "ERROR";
    } else {
      call = pick(prefixes) + std::to_string(random() % 3) + std::string(1, 'A' + random() % 3) +
             std::string(1, 'A' + random() % 2) + pick(tails);
    }
    core::QsoRecord& q = Current();
    q.SetCallsign(call);
    const core::CallsignLookup found = core::LookupCallsign(s.run.dxcc, call);
    q.Dxcc = found.Dxcc;
    q.RawCallSpan = found.RawCallSpan;
    const std::string raw = call == "ERROR" ? call : core::RawCallsign(call, found.RawCallSpan);
    int position = WorkedBefore(s, false, q.Rover(), raw).InsertPosition;
    if (i % 50 == 49) position = 1;  // a position gone stale since the callsign was typed
    InsertCallOrder(s, position);
    ++s.log.QsoCount;

    const std::vector<uint16_t> incremental = s.CallOrder;
    BuildCallOrder(s, s.log.QsoCount - 1);
    ASSERT_EQ(incremental, s.CallOrder) << "after QSO " << i + 1 << " " << call;
  }
  // Every QSO is there once.
  std::vector<uint16_t> sorted = s.CallOrder;
  std::sort(sorted.begin(), sorted.end());
  for (size_t i = 0; i < sorted.size(); ++i) EXPECT_EQ(sorted[i], i + 1);
}

TEST_F(WorkedBeforeTest, StaleCallOrderIsRebuiltBeforeASearch) {
  Log("OZ1ABC", 20240512, 1412);
  Log("DL1AA", 20240512, 1413);
  s.CallOrder.clear();  // as after a load that built no order
  EXPECT_EQ(WorkedBefore(s, false, false, "OZ1ABC").WorkedQso, 1);
  EXPECT_EQ(s.CallOrder, (std::vector<uint16_t>{2, 1}));
}

}  // namespace
}  // namespace logger
