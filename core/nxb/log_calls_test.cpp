/*
 * Checks that AddLogCalls adds new calls, moves changed locators and keeps the rest, by listing
 * the resulting database file record by record.
 */
#include "core/nxb/log_calls.h"

#include <gtest/gtest.h>

#include "core/model/calendar.h"

namespace core {
namespace {

// Builds a database file by appending the records in the given order.
std::string Database(std::initializer_list<NxbRecord> records) {
  std::string bytes;
  for (const NxbRecord& r : records) AppendNxbRecord(r, bytes);
  return bytes;
}

// The status is 'V' unless given, so only the calls marked 'E' are errors.
QsoRecord Qso(std::string_view call, std::string_view wwl, int32_t date, int16_t time,
              char status = 'V') {
  QsoRecord q;
  q.SetCallsign(call);
  q.Wwl = std::string(wwl);
  q.Date = date;
  q.Time = time;
  q.SetStatus(status);
  return q;
}

/// The records of a database file as "CALL WWL1 WWL2 yyyymmdd" lines.
std::string Listing(const std::string& bytes) {
  NxbDatabase db;
  db.Assign(bytes);
  std::string out;
  // Each record is written as one line.
  NxbScan(db, [&out](int32_t, const NxbRecord& r) {
    out += r.Call + " " + r.Wwl1 + " " + r.Wwl2 + " " + std::to_string(PackedToDateNumber(r.Date)) +
           "\n";
    return true;
  });
  return out;
}

TEST(AddLogCallsTest, NewerLocatorsReplaceOlderAndTheOldOneKeepsTheSecondPlace) {
  const uint32_t old = DateNumberToPacked(20230506);
  NxbDatabase db;
  // All four records carry the same old date, so the listing shows which ones were rewritten with
  // a QSO date.
  db.Assign(Database({
      {"DL0GTH", "JO50VI", "", old, ' '},        // logged at the same place: unchanged
      {"OE3KLU", "JN88EF", "", old, ' '},        // moved: the old place becomes the second
      {"OK1KHL", "JO70FD", "JO60XX", old, ' '},  // back at its second place: they swap
      {"S51ZO", "JN75EX", "", old, ' '},         // not logged: kept
  }));
  const std::vector<QsoRecord> qsos = {
      Qso("", "", kBlankDate, 0),  // slot 0
      Qso("SP6KBL", "JO81DF", 20240504, 1412),
      Qso("OE3KLU", "JN88AA", 20240504, 1413),
      Qso("OE3KLU", "JN88DG", 20240504, 1530),  // the later QSO counts
      Qso("DL0GTH", "JO50VI", 20240504, 1414),
      Qso("OK1KHL", "JO60XX", 20240505, 812),
      Qso("9A1A", "JN75AA", 20240504, 1420, 'E'),  // an error was never worked
      Qso("$RMV", "JN75AA", 20240504, 1421),
      Qso("HA1XY", "JN8", 20240504, 1422),  // no valid locator
  };
  // SP6KBL is added; OE3KLU and OK1KHL are updated. DL0GTH keeps its first locator, and 9A1A,
  // "$RMV" and HA1XY are left out, so the result holds 4 + 1 = 5 records.
  const LogCallsUpdate u = AddLogCalls(db, qsos);
  EXPECT_EQ(u.Added, 1);
  EXPECT_EQ(u.Updated, 2);
  EXPECT_EQ(u.Records, 5);
  EXPECT_EQ(Listing(u.Database),
            "DL0GTH JO50VI  20230506\n"
            "OE3KLU JN88DG JN88EF 20240504\n"
            "OK1KHL JO60XX JO70FD 20240505\n"
            "S51ZO JN75EX  20230506\n"
            "SP6KBL JO81DF  20240504\n");
}

TEST(AddLogCallsTest, AnEmptyDatabaseTakesTheLogAndAnEmptyLogChangesNothing) {
  NxbDatabase empty;
  empty.Assign("");
  const LogCallsUpdate fromLog =
      AddLogCalls(empty, {QsoRecord{}, Qso("DL0GTH", "JO50VI55", 20240504, 1412)});
  EXPECT_EQ(fromLog.Added, 1);
  EXPECT_EQ(Listing(fromLog.Database), "DL0GTH JO50VI55  20240504\n");

  NxbDatabase db;
  db.Assign(fromLog.Database);
  // A log with only the blank record changes no byte of the database.
  const LogCallsUpdate same = AddLogCalls(db, {QsoRecord{}});
  EXPECT_EQ(same.Added + same.Updated, 0);
  EXPECT_EQ(same.Database, fromLog.Database);
}

}  // namespace
}  // namespace core
