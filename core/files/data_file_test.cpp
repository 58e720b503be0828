/*
 * Tests the data file reader and writer on the in-memory disk and fake screen of the fixture: QSO
 * lines and the golden file, round trips that keep every field and every sent serial, the reading
 * rules of header and QSO fields, lines that are cut short or too long, the load with its progress
 * bar, and whole saves and appends with their disk-space, write-failure and link checks. The log
 * from FillGoldenLog and the file MV050704.DAT in testdata belong together: writing the one must
 * give the other byte for byte. Tests that expect a message box press Esc first, because the box
 * waits for a key; Shown looks through the screen shots taken while a key was awaited.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "core/files/data_file_fixture.h"
#include "core/files/data_file_reader.h"
#include "core/files/data_file_writer.h"
#include "core/files/test_defaults_file.h"
#include "core/geography/dxcc_lookup.h"
#include "core/geography/locator.h"
#include "core/model/band_table.h"
#include "core/model/recheck.h"

namespace core {
namespace {

using testing::Fixture;

struct DataFileTest : testing::ContestFilesFixture {
  /// The fields of QSO `slot` of `a` and `b`, named where they differ.
  static std::string Differences(const QsoRecord& a, const QsoRecord& b) {
    std::string out;
    auto check = [&out](bool same, const char* name) {
      if (!same) out += std::string(name) + " ";
    };
    check(a.Date == b.Date, "Date");
    check(a.Time == b.Time, "Time");
    check(a.Callsign == b.Callsign, "Callsign");
    check(a.RstSent == b.RstSent, "RstSent");
    check(a.RstReceived == b.RstReceived, "RstReceived");
    check(a.QsoNoReceived == b.QsoNoReceived, "QsoNoReceived");
    check(a.OptionalExchange == b.OptionalExchange, "OptionalExchange");
    check(a.Wwl == b.Wwl, "Wwl");
    check(a.Km == b.Km, "Km");
    check(a.Bearing == b.Bearing, "Bearing");
    check(a.QsoPoints == b.QsoPoints, "QsoPoints");
    check(a.Flags == b.Flags, "Flags");
    return out;
  }
};

TEST_F(DataFileTest, QsoLineOfACwQsoWithEverythingExchanged) {
  QsoRecord q;
  q.Date = 19930605;
  q.Time = 1412;
  q.SetCallsign("N0CALL");
  q.SetMode(kModeCw);
  q.RstSent = 599;
  q.RstReceived = 579;
  q.QsoNoReceived = 45;
  q.Wwl = "JO55WM";
  q.Km = 123;
  q.Bearing = 245;
  q.QsoPoints = 123;
  // The 12 is the sent serial and goes into the sixth field. The three flags stand for the three
  // new-multiplier fields: false leaves a field empty and true writes N. kModeCw is written as 2.
  EXPECT_EQ(DataFileQsoLine(q, 12, false, true, true),
            "19930605;1412;N0CALL;2;599;12;579;45;;JO55WM;0;123;245;123;;N;N;;V;0");
}

TEST_F(DataFileTest, WholeFileMatchesTheGoldenFile) {
  FillGoldenLog();
  // Only the first five slots are written, and slot 3, the removed QSO, is left out.
  EXPECT_EQ(DataFileText(log, d, 5), Fixture("MV050704.DAT"));
}

// With QSOUsed 0 or 2 the serial field stays empty; the rover QSO's RST fields stay empty as well,
// since it has no RST.
TEST_F(DataFileTest, SentSerialOnlyWhenSerialsAreUsed) {
  FillGoldenLog();
  for (int used : {0, 2}) {
    d.QSOUsed = used;
    const std::string text = DataFileText(log, d, 5);
    EXPECT_NE(text.find("\r\n20050704;1412;DL1ABC;2;599;;579;45;DL1;"), std::string::npos) << used;
    EXPECT_NE(text.find("\r\n20050704;1500;OZ9ZZ/R;0;;;;;"), std::string::npos) << used;
  }
}

TEST_F(DataFileTest, EmptyLogHasAnEmptyQsoSection) {
  FillGoldenLog();
  // With no QSO written the file ends with the operator list and an empty QSO section.
  const std::string text = DataFileText(log, d, 0);
  EXPECT_TRUE(text.ends_with("Operator9=\r\n\r\n[QSORecords]\r\n"));
}

TEST_F(DataFileTest, RoundTripKeepsEveryField) {
  FillGoldenLog();
  const BandLog written = log;
  const TestDefaults writtenDefaults = d;
  const std::string text = DataFileText(log, d, 5);

  BandLog loaded;
  TestDefaults loadedDefaults;
  ASSERT_TRUE(ParseBandLog(text, loaded, loadedDefaults, dxcc));
  ASSERT_EQ(loaded.QsoCount, 4);  // the removed QSO is gone
  // Slot 3 held the removed QSO, so loaded QSOs 1 to 4 come from golden slots 1, 2, 4 and 5.
  const int slots[] = {1, 2, 4, 5};
  for (int i = 1; i <= 4; ++i) {
    const QsoRecord& before = written.Qso(slots[i - 1]);
    const QsoRecord& after = loaded.Qso(i);
    EXPECT_EQ(Differences(before, after), "") << "QSO " << i;
    const CallsignLookup found = LookupCallsign(dxcc, before.Callsign);
    EXPECT_EQ(after.Dxcc, found.Dxcc) << i;
    EXPECT_EQ(after.RawCallSpan, found.RawCallSpan) << i;
  }
  // Entity 1 of SmallDxcc is DL.
  EXPECT_EQ(loaded.Qso(1).Dxcc, 1);  // DL
  EXPECT_TRUE(loaded.Qso(4).Rover());
  EXPECT_EQ(loaded.Comment, "Field Day 2005");
  EXPECT_EQ(loaded.FileVersion, 3);
  EXPECT_EQ(loaded.Operators, written.Operators);
  EXPECT_EQ(TestDefaultsText(loadedDefaults), TestDefaultsText(writtenDefaults));
  // Written again before any re-check, the loaded log gives the same QSO
  // lines without new-multiplier marks; every QSO keeps the serial it was
  // sent with, the removed QSO's number 3 staying unused.
  const std::string again = DataFileText(loaded, loadedDefaults, 4);
  // An RST ending in 0 is written with two digits, so 590 and 570 become 59 and 57, while 599 and
  // 579 stay.
  EXPECT_EQ(again.substr(again.find("[QSORecords]")),
            "[QSORecords]\r\n"
            "20050704;1412;DL1ABC;2;599;1;579;45;DL1;JO31AB;0;512;210;512;;;;;V;0\r\n"
            "20050704;1415;G4XYZ/P;1;59;2;57;7;G4;IO91AB;0;900;250;900;;;;Q;V;1\r\n"
            "20050704;1431;DL5QQ;3;599;4;59;12;DL5;JO31AC;1;510;211;0;;;;;D;0\r\n"
            "20050704;1500;OZ9ZZ/R;0;;5;;;;;0;0;0;0;;;;X;I;9\r\n");
  // The next QSO counts on from the last one sent.
  EXPECT_EQ(SentSerial(loaded, 5), 6);
}

TEST_F(DataFileTest, SentSerialsStayAsTheyWentOnTheAir) {
  // Lines as another program may leave them: a removed QSO kept as a line,
  // an error QSO without a number, and numbers that skip.
  const std::string text =
      "[Mirvak Data]\r\nQSOUsed=1\r\n\r\n[Operators]\r\n\r\n[QSORecords]\r\n"
      "20050704;1412;DL1ABC;2;599;1;579;45;;;0;0;0;0;;;;;V;0\r\n"
      "20050704;1413;$RMV;2;599;2;579;46;;;0;0;0;0;;;;;V;0\r\n"
      "20050704;1414;ERROR;0;;;;;;;0;0;0;0;;;;;E;0\r\n"
      "20050704;1415;G4XYZ;2;599;4;579;47;;;0;0;0;0;;;;;V;0\r\n"
      "20050704;1416;OZ9ZZ;2;599;7;579;48;;;0;0;0;0;;;;;V;0\r\n";
  BandLog loaded;
  TestDefaults loadedDefaults;
  ASSERT_TRUE(ParseBandLog(text, loaded, loadedDefaults, dxcc));
  ASSERT_EQ(loaded.QsoCount, 5);
  std::vector<int> serials;
  // Slots 1 to 5 hold the five lines, the $RMV line still among them as it was loaded; slot 6 is
  // the empty slot for the next QSO.
  for (int i = 1; i <= 6; ++i) serials.push_back(SentSerial(loaded, i));
  // The unnumbered error QSO counts on from the removed one; slot 6, the QSO
  // to be typed next, from the last.
  EXPECT_EQ(serials, (std::vector<int>{1, 2, 3, 4, 7, 8}));
  const std::string written = DataFileText(loaded, loadedDefaults, 5);
  // The rewrite drops the $RMV line and writes the 3 the error QSO counted into its empty serial
  // field, so every number is now in the file.
  EXPECT_EQ(written.substr(written.find("[QSORecords]")),
            "[QSORecords]\r\n"
            "20050704;1412;DL1ABC;2;599;1;579;45;;;0;0;0;0;;;;;V;0\r\n"
            "20050704;1414;ERROR;0;;3;;;;;0;0;0;0;;;;;E;0\r\n"
            "20050704;1415;G4XYZ;2;599;4;579;47;;;0;0;0;0;;;;;V;0\r\n"
            "20050704;1416;OZ9ZZ;2;599;7;579;48;;;0;0;0;0;;;;;V;0\r\n");
  // Loaded and written again, every number stays.
  BandLog reloaded;
  TestDefaults reloadedDefaults;
  ASSERT_TRUE(ParseBandLog(written, reloaded, reloadedDefaults, dxcc));
  // A second load and write gives back the same text: the rewritten file stays as it is.
  EXPECT_EQ(DataFileText(reloaded, reloadedDefaults, reloaded.QsoCount), written);
}

TEST_F(DataFileTest, RoundTripOfManyQsosWithValuesAcrossTheirRanges) {
  // A fixed seed makes every run pick the same values, so a failure can be repeated.
  std::mt19937 random(7);
  auto pick = [&random](int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(random);
  };
  // $RMV among the calls makes some QSOs removed; ERROR and the RST of 0 give QSOs with empty
  // fields.
  const char* calls[] = {"DL1ABC", "G4XYZ/P", "OZ9ZZ/R", "DL/OZ1ABC", "ERROR", "$RMV", "G0A"};
  const int rsts[] = {0, 590, 599, 596, 554, 565, 117};
  const char* statuses = "VDEI";
  const char* marks = " Q\\RSX";
  d.QSOUsed = 1;
  d.OptionalExchangeType = "DOK";
  log.ExchangeKind = kExchangeList;  // a list that is not loaded marks nothing
  const int n = 300;
  for (int i = 1; i <= n; ++i) {
    // Every fifth QSO has no locator and every third no exchange, so empty fields come up too.
    std::string wwl = i % 5 == 0 ? "" : "JO" + std::to_string(10 + i % 90) + "AB";
    std::string exchange = i % 3 == 0 ? "" : "X" + std::to_string(i);
    QsoRecord& q =
        Qso(i, pick(0, 2359), calls[pick(0, 6)], pick(0, 9), rsts[pick(0, 6)], rsts[pick(0, 6)],
            pick(0, 9999), exchange, wwl, pick(0, 1) == 1, pick(0, kMaxKm), pick(0, kMaxBearing),
            pick(0, 999999), marks[pick(0, 5)], statuses[pick(0, 3)], pick(0, 9));
    q.Date = pick(19000101, 21991231);
  }
  // While a log is being typed QsoCount is one past the last stored QSO, as in FillGoldenLog's 6
  // for five QSOs; the reader, by contrast, sets it to the number of QSOs read.
  log.QsoCount = n + 1;
  BandLog loaded;
  TestDefaults loadedDefaults;
  ASSERT_TRUE(ParseBandLog(DataFileText(log, d, n), loaded, loadedDefaults, dxcc));
  int slot = 0;
  for (int i = 1; i <= n; ++i) {
    if (log.Qso(i).IsRemoved()) continue;
    ++slot;
    EXPECT_EQ(Differences(log.Qso(i), loaded.Qso(slot)), "") << "QSO " << i;
  }
  EXPECT_EQ(loaded.QsoCount, slot);
  // With one call in seven being $RMV, some of the 300 QSOs are removed and the slots must close
  // up.
  EXPECT_LT(slot, n);  // some were removed
}

TEST_F(DataFileTest, NewMultiplierMarks) {
  FillGoldenLog();
  // The vectors are indexed by slot from 0, with slot 0 unused. The golden log gives IO91 first at
  // QSO 2 and JO31 first at QSO 1, so QSOs 1 and 2 are marked for squares; the same holds for
  // entities and exchanges.
  NewMultiplierMarks marks = MarkNewMultipliers(log, d, 5);
  EXPECT_EQ(marks.exchange, (std::vector<bool>{false, true, true, false, false, false}));
  EXPECT_EQ(marks.square, (std::vector<bool>{false, true, true, false, false, false}));
  EXPECT_EQ(marks.dxcc, (std::vector<bool>{false, true, true, false, false, false}));
  // Only QSOs up to n are marked.
  EXPECT_EQ(MarkNewMultipliers(log, d, 1).square, (std::vector<bool>{false, true}));
  // No squares without locators, no exchanges without an exchange.
  d.WWLUsed = 0;
  d.OptionalExchangeType = "";
  marks = MarkNewMultipliers(log, d, 5);
  EXPECT_EQ(marks.exchange, std::vector<bool>(6, false));
  EXPECT_EQ(marks.square, std::vector<bool>(6, false));
  EXPECT_EQ(marks.dxcc, (std::vector<bool>{false, true, true, false, false, false}));
}

TEST_F(DataFileTest, ExchangeListMarksUpToEachEntrysCounter) {
  d.OptionalExchangeType = "DOK";
  log.ExchangeKind = kExchangeList;
  ExchangeList& list = log.ExchangeList;
  list.Entries[0].Text = "DOK";
  list.Entries[1] = {"AA", 2};
  list.Entries[2] = {"BB", 1};
  list.ListCount = 2;
  // AA may be marked on its first two valid QSOs and BB on its first one.
  list.Counters[1] = 2;
  list.Counters[2] = 1;
  const struct {
    const char* exchange;
    char status;
    bool marked;
  } qsos[] = {{"AA", 'V', true}, {"AA", 'D', false}, {"AA", 'V', true}, {"AA", 'V', false},
              {"BB", 'V', true}, {"BB", 'V', false}, {"CC", 'V', false}};
  int i = 0;
  for (const auto& q : qsos) {
    ++i;
    Qso(i, 1200, "DL1ABC", 2, 599, 599, 0, q.exchange, "", false, 0, 0, 0, ' ', q.status, 0);
  }
  const NewMultiplierMarks marks = MarkNewMultipliers(log, d, i);
  for (int k = 1; k <= i; ++k) EXPECT_EQ(marks.exchange[k], qsos[k - 1].marked) << "QSO " << k;
}

TEST_F(DataFileTest, HeaderLinesByTheirReadingRules) {
  d.OwnWWL = "JO55WM";
  log.FileVersion = 3;
  const std::string text =
      "[Mirvak Data]\r\n"
      "! a comment line = ignored\r\n"
      " own call = n0call\r\n"
      "Comment =  Hello World   ! not part of it\r\n"
      "Version=2\r\n"
      "OwnWWL=XX99\r\n"
      "OwnOptionalExchange=abcdefgh\r\n"
      "Band=Q\r\n"
      "RSTUsed=yes\r\n"
      "QSOUsed=2\r\n"
      "WWLUsed=Y\r\n"
      "WWLType=extended\r\n"
      "ShortToNormal=y\r\n"
      "InsertOptionalExchange=No\r\n"
      "OptionalExchangeType=prefix\r\n"
      "MinQSOPoints=abc\r\n"
      "QSOCalcMethod=12\r\n"
      "DXCCBonus=1000\r\n"
      "WWLBonus=1001\r\n"
      "MaxQSOPoints=0\r\n"
      "TotalCalcMethod=2\r\n"
      "Unknown=5\r\n"
      "[Operators]\r\n"
      "operator3 = oz1abc/p\r\n"
      "Operator12=xx\r\n"
      "OperatorX=yy\r\n"
      "Operator=zz\r\n"
      "[QSORecords]\r\n";
  // Keys are matched whatever their case and spaces, so " own call" sets OwnCall; values are
  // turned to upper case and end at a "!". Unknown keys and lines that start with "!" change
  // nothing.
  ASSERT_TRUE(ParseBandLog(text, log, d, dxcc));
  EXPECT_EQ(d.OwnCall, "N0CALL");
  EXPECT_EQ(log.Comment, "Hello World");
  // Version 2 is read as 0, and the 3 held before is not kept.
  EXPECT_EQ(log.FileVersion, 0);
  EXPECT_EQ(d.OwnWWL, "JO55WM");  // not a locator: the old value stays
  // The own exchange is cut to six characters.
  EXPECT_EQ(d.OwnOptionalExchange, "ABCDEF");
  // yes, Y and y all count as set, No as not set.
  EXPECT_EQ(d.RSTUsed, 1);
  EXPECT_EQ(d.QSOUsed, 2);
  EXPECT_EQ(d.WWLUsed, 1);
  // WWLType takes the first letter of "extended".
  EXPECT_EQ(d.WWLType, 'E');
  EXPECT_TRUE(d.ShortToNormal);
  EXPECT_FALSE(d.InsertOptionalExchange);
  EXPECT_EQ(d.OptionalExchangeType, "PREFIX");
  // abc is no number, so MinQSOPoints takes its fallback 1; QSOCalcMethod 12 is out of range and
  // also falls back to 1.
  EXPECT_EQ(d.MinQSOPoints, 1);
  EXPECT_EQ(d.QSOCalcMethod, 1);
  EXPECT_EQ(d.DXCCBonus, 1000);
  // 1000 is the highest bonus accepted: DXCCBonus keeps it, while WWLBonus 1001 falls back to 0.
  EXPECT_EQ(d.WWLBonus, 0);
  EXPECT_EQ(d.MaxQSOPoints, 1);  // the fallback, not the internal 999999
  EXPECT_EQ(d.TotalCalcMethod, 2);
  EXPECT_EQ(log.Operators[3], "OZ1ABC");
  // Operator12 sets operator 1 through its ninth key character; OperatorX and Operator leave
  // operator 0 empty.
  EXPECT_EQ(log.Operators[1], "XX");
  EXPECT_EQ(log.Operators[0], "");
  EXPECT_EQ(log.QsoCount, 0);
}

TEST_F(DataFileTest, MissingKeysKeepTheirValuesAndTheHeaderIsNormalised) {
  d.OwnCall = "OZ1ABC";
  d.QSOCalcMethod = 7;
  // The file has no QSOCalcMethod key, so the 7 held before would stay, but normalising the header
  // after reading gives 2.
  ASSERT_TRUE(ParseBandLog("[Mirvak Data]\r\nWWLUsed=0\r\n[QSORecords]\r\n", log, d, dxcc));
  EXPECT_EQ(d.OwnCall, "OZ1ABC");
  EXPECT_EQ(d.QSOCalcMethod, 2);
}

TEST_F(DataFileTest, QsoFieldsOutOfRangeTakeTheirFallbacks) {
  // MaxQSOPoints=500 in the header caps the points of each QSO below.
  const std::string header = "[Mirvak Data]\r\nMaxQSOPoints=500\r\n[QSORecords]\r\n";
  const struct {
    const char* line;
    const char* what;
    std::function<bool(const QsoRecord&)> check;
  } cases[] = {
      {"18991231;2400;DL1ABC;a;599;;579;10000;;;2;20019;361;501;;;;Z;V;x", "all fallbacks",
       [](const QsoRecord& q) {
         // Every field is one past its range or no number: date 18991231, time 2400, mode "a",
         // serial 10000, converted 2, km 20019, bearing 361, points 501, QSL mark Z and operator
         // x.
         return q.Date == kBlankDate && q.Time == 0 && q.Mode() == 0 && q.QsoNoReceived == 0 &&
                !q.WwlConverted() && q.Km == 0 && q.Bearing == 0 && q.QsoPoints == 0 &&
                q.QslMark() == ' ' && q.OperatorIndex() == 0;
       }},
      {"21991231;2359;DL1ABC;9;;;;9999;;;1;20018;360;500;;;;\\;V;9", "all at the top",
       [](const QsoRecord& q) {
         // Every field at the top of its range: serial 9999, km 20018, bearing 360 and the 500
         // points of the header cap.
         return q.Date == 21991231 && q.Time == 2359 && q.Mode() == 9 && q.QsoNoReceived == 9999 &&
                q.WwlConverted() && q.Km == 20018 && q.Bearing == 360 && q.QsoPoints == 500 &&
                q.QslMark() == '\\' && q.OperatorIndex() == 9;
       }},
      {"20050704;1200;DL1ABC;2;599;;599;;;;0;0;0;24;;;;;I;0", "status I loses its points",
       [](const QsoRecord& q) { return q.Status() == 'I' && q.QsoPoints == 0; }},
      {"20050704;1200;DL1ABC;2;599;;599;;;;0;0;0;24;;;;;v;0", "an unknown status is V with 0",
       [](const QsoRecord& q) { return q.Status() == 'V' && q.QsoPoints == 0; }},
      {"20050704;1200;DL1ABC;2;599;;599;;;;0;0;0;24;;;;;V;0", "V keeps its points",
       [](const QsoRecord& q) { return q.Status() == 'V' && q.QsoPoints == 24; }},
      {"20050704;1200;ABCDEFGHIJKLMNOPQ;2;5x9;;59A;;ABCDEFGH;JO55WMAAXX", "cut and short",
       [](const QsoRecord& q) {
         // The line has only ten fields but ends in a line end, so it is read and not left out as
         // cut short; the callsign is cut to 14 characters, the exchange to 6 and the locator to
         // 8, and the missing status becomes V.
         return q.Callsign == "ABCDEFGHIJKLMN" && q.RstSent == 0 && q.RstReceived == 596 &&
                q.OptionalExchange == "ABCDEF" && q.Wwl == "JO55WMAA" && q.Status() == 'V';
       }},
      {"2005", "a stub of a line",
       [](const QsoRecord& q) { return q.Date == kBlankDate && q.Callsign.empty(); }},
  };
  for (const auto& c : cases) {
    BandLog one;
    TestDefaults oneDefaults;
    ASSERT_TRUE(ParseBandLog(header + c.line + "\r\n", one, oneDefaults, dxcc)) << c.what;
    ASSERT_EQ(one.QsoCount, 1) << c.what;
    // A failed case prints the QSO written back as a line, to show its fields.
    EXPECT_TRUE(c.check(one.Qso(1))) << c.what << ": " << DataFileQsoLine(one.Qso(1), 0, 0, 0, 0);
  }
}

TEST_F(DataFileTest, EmptyLinesBetweenQsosAndLineEnds) {
  const std::string q1 = "20050704;1200;DL1ABC;2;599;;599;;;;0;0;0;0;;;;;V;0";
  const std::string q2 = "20050704;1201;G4XYZ;2;599;;599;;;;0;0;0;0;;;;;V;0";
  // The three kinds of line end, with blank lines before, between and after the QSOs, all give the
  // same two QSOs.
  for (const std::string eol : {"\r\n", "\n", "\r"}) {
    BandLog one;
    TestDefaults oneDefaults;
    const std::string text = "[Mirvak Data]" + eol + "OwnCall=OZ1ABC" + eol + "[QSORecords]" + eol +
                             eol + q1 + eol + eol + eol + q2 + eol + eol;
    ASSERT_TRUE(ParseBandLog(text, one, oneDefaults, dxcc));
    EXPECT_EQ(oneDefaults.OwnCall, "OZ1ABC");
    ASSERT_EQ(one.QsoCount, 2);
    EXPECT_EQ(one.Qso(2).Callsign, "G4XYZ");
    EXPECT_EQ(one.Qso(2).Time, 1201);
  }
}

TEST_F(DataFileTest, AtMost1999QsosAreRead) {
  std::string text = "[Mirvak Data]\r\n[QSORecords]\r\n";
  // 2010 lines, each with its own number as the serial received, so it is clear where the reading
  // stopped.
  for (int i = 1; i <= 2010; ++i) {
    text += "20050704;1200;DL" + std::to_string(i) + ";2;599;;599;" + std::to_string(i) +
            ";;;0;0;0;0;;;;;V;0\r\n";
  }
  int progressCalls = 0;
  ASSERT_TRUE(ParseBandLog(text, log, d, dxcc, [&progressCalls](int) { ++progressCalls; }));
  EXPECT_EQ(log.QsoCount, kMaxLoggedQsos);
  EXPECT_EQ(log.Qso(1999).QsoNoReceived, 1999);
  EXPECT_EQ(log.Qso(2000).Callsign, "");
  EXPECT_EQ(progressCalls, 1999);
}

TEST_F(DataFileTest, LongLinesAreCutAt127Characters) {
  const std::string longComment = "Comment=" + std::string(130, 'c') + "\r\n";
  // The fixed part up to the exchange is 33 characters, so TextLines keeps 94 of the 100 x and
  // cuts away the locator and the operator 7.
  const std::string longLine =
      "20050704;1200;DL1ABC;2;599;;599;;" + std::string(100, 'x') + ";JO55WM;0;0;0;0;;;;;V;7";
  // The QSO line is last and has no line end, but being exactly 127 characters long once cut, it
  // is read and not taken for a line cut short.
  ASSERT_TRUE(ParseBandLog("[Mirvak Data]\r\n" + longComment + "[QSORecords]\r\n" + longLine, log,
                           d, dxcc));
  // TextLines keeps 119 of the 130 c after "Comment=", and the comment keeps 40 of those.
  EXPECT_EQ(log.Comment.str(), std::string(40, 'c'));
  ASSERT_EQ(log.QsoCount, 1);
  EXPECT_EQ(log.Qso(1).OptionalExchange, "xxxxxx");
  EXPECT_EQ(log.Qso(1).Wwl, "");             // beyond character 127
  EXPECT_EQ(log.Qso(1).OperatorIndex(), 0);  // the 7 was cut off
}

TEST_F(DataFileTest, OnlyADataFileIsRead) {
  d.OwnCall = "OZ1ABC";
  // An empty text, the older MVDAT format, a header in lower case and a header after a space are
  // each no data file; OwnCall keeps the value held before.
  for (const char* text : {"", "MVDAT;2;\r\nOwnCall=XX\r\n", "[mirvak data]\r\nOwnCall=XX\r\n",
                           " [Mirvak Data]\r\nOwnCall=XX\r\n"}) {
    EXPECT_FALSE(ParseBandLog(text, log, d, dxcc)) << text;
    EXPECT_EQ(d.OwnCall, "OZ1ABC");
  }
}

// Loading from disk, with the progress window.

TEST_F(DataFileTest, LoadShowsProgressAndDecidesTheExchangeKind) {
  const auto name = home / "MV050704.DAT";
  disk.AddFile(name, Fixture("MV050704.DAT"));
  // The kind set before must give way to the PREFIX named in the file's header.
  log.ExchangeKind = kExchangeFreeText;
  LoadBandLog(files, name.string(), true, false);
  EXPECT_FALSE(cancelled);
  EXPECT_EQ(log.QsoCount, 4);
  EXPECT_EQ(log.ExchangeKind, kExchangePrefix);
  // OwnPosition is worked out from the file's own locator, JO55WM.
  EXPECT_NEAR(log.OwnPosition.Latitude, WwlToPosition("JO55WM").Latitude, 1e-12);
  const std::string page = s.Dump();
  EXPECT_NE(page.find("Loading data"), std::string::npos);
  EXPECT_NE(page.find("QSO number: 4"), std::string::npos);
  // A file this small fills the whole bar at once.
  EXPECT_NE(page.find(std::string(24, '\xDB')), std::string::npos);
}

TEST_F(DataFileTest, LoadOfAFileInAnOlderFormat) {
  const auto name = home / "OLD.DAT";
  disk.AddFile(name, "MVDAT;2;\r\n");
  // The space goes to the box and leaves it open; Esc closes it, and no key left pending shows
  // that both were taken.
  keyboard.PressChar(' ');  // only Esc closes the box
  keyboard.Esc();
  LoadBandLog(files, name.string(), true, false);
  EXPECT_TRUE(cancelled);
  EXPECT_EQ(keyboard.Pending(), 0u);
  EXPECT_TRUE(Shown("File format error,"));
  EXPECT_TRUE(Shown("probably a old version!"));
  EXPECT_EQ(log.QsoCount, 0);

  // Without progress nothing is shown, and only an empty log can be an error.
  terminal.shots.clear();
  // Without progress a bad file shows nothing and is no error; with emptyIsError it is one,
  // because the log stays empty.
  LoadBandLog(files, name.string(), false, false);
  EXPECT_FALSE(cancelled);
  EXPECT_TRUE(terminal.shots.empty());
  LoadBandLog(files, name.string(), false, true);
  EXPECT_TRUE(cancelled);
}

TEST_F(DataFileTest, LoadOfALogWithoutQsos) {
  const auto name = home / "EMPTY.DAT";
  disk.AddFile(name, "[Mirvak Data]\r\nOwnCall=OZ1ABC\r\n[QSORecords]\r\n");
  LoadBandLog(files, name.string(), false, false);
  EXPECT_FALSE(cancelled);
  EXPECT_EQ(d.OwnCall, "OZ1ABC");
  LoadBandLog(files, name.string(), false, true);
  EXPECT_TRUE(cancelled);
}

TEST_F(DataFileTest, ProgressBarGrowsWithTheQsosRead) {
  FillGoldenLog();
  // Slots 6 to 150 get 145 long lines; with golden slots 1, 2, 4 and 5 that gives 149 QSOs to
  // load.
  for (int i = 6; i <= 150; ++i) {
    // Long lines, so that the bar is not full at the end.
    Qso(i, 1600, "DL" + std::to_string(i) + "ABCDEFG/P", 2, 599, 599, 1000 + i, "ABCDEF",
        "JO31AB12", false, 1234, 123, 123456, ' ', 'V', 0);
  }
  const auto name = home / "BIG.DAT";
  const std::string text = DataFileText(log, d, 150);
  disk.AddFile(name, text);
  ClearBandLog(log);
  LoadBandLog(files, name.string(), true, false);
  ASSERT_EQ(log.QsoCount, 149);
  // 149 QSOs of a file of this size fill round(149 * 1656 / size) cells.
  const int cells = static_cast<int>(std::lround(149 * 1656.0 / static_cast<double>(text.size())));
  ASSERT_LT(cells, 24);
  const std::string page = s.Dump();
  EXPECT_NE(page.find(std::string(static_cast<size_t>(cells), '\xDB') +
                      std::string(static_cast<size_t>(24 - cells), '\xB0')),
            std::string::npos);
  EXPECT_NE(page.find("QSO number: 149"), std::string::npos);
}

// Saving.

TEST_F(DataFileTest, SaveToTheBandsStandardFile) {
  FillGoldenLog();
  // Saving to "C" writes the band's standard file, whose path comes from band, date and home:
  // MV_C_144/MV050704/MV050704.DAT.
  ASSERT_TRUE(EnsureBandDirectories(disk, homeText, 'C', 20050704));
  const std::string before = s.Dump();
  EXPECT_TRUE(SaveBandLog(files, 5, "C"));
  EXPECT_FALSE(cancelled);
  EXPECT_EQ(ReadFile(home / "MV_C_144/MV050704/MV050704.DAT"), Fixture("MV050704.DAT"));
  EXPECT_TRUE(Shown("Saving QSO data"));
  // The "Saving QSO data" box was on screen during the save and is gone afterwards, leaving the
  // page as it was.
  EXPECT_EQ(s.Dump(), before);  // the box is gone again
}

TEST_F(DataFileTest, SaveToANamedFileShowsNoBox) {
  FillGoldenLog();
  const auto name = home / "NAMED.DAT";
  EXPECT_TRUE(SaveBandLog(files, 5, name.string()));
  EXPECT_EQ(ReadFile(name), Fixture("MV050704.DAT"));
  // A save to a file name shows no box at all.
  EXPECT_TRUE(terminal.shots.empty());
}

TEST_F(DataFileTest, SaveOfNoQsosDoesNothing) {
  FillGoldenLog();
  cancelled = true;
  // Saving no QSOs counts as done and writes nothing.
  EXPECT_TRUE(SaveBandLog(files, 0, "C"));
  EXPECT_EQ(disk.wholeWrites, 0);
}

TEST_F(DataFileTest, SaveRefusedByTheDiskSpaceGuardWritesNothing) {
  FillGoldenLog();
  const auto name = home / "NAMED.DAT";
  disk.AddFile(name, "old");
  // 349 bytes is one short of the 70 bytes a QSO the whole-file check asks for five QSOs, so the
  // old file stays.
  disk.freeBytes = 70 * 5 - 1;
  keyboard.Esc();
  EXPECT_FALSE(SaveBandLog(files, 5, name.string()));
  EXPECT_TRUE(cancelled);
  EXPECT_TRUE(Shown("Not enough free disk space"));
  EXPECT_EQ(disk.wholeWrites, 0);
  EXPECT_EQ(ReadFile(name), "old");
}

TEST_F(DataFileTest, FailedSaveIsReportedAndKeepsTheOldFile) {
  FillGoldenLog();
  const auto name = home / "NAMED.DAT";
  disk.AddFile(name, "old");
  // The write fails; the message box is shown and closed, the page is as before and the old bytes
  // are still there.
  disk.failWrites = true;
  keyboard.Esc();
  const std::string before = s.Dump();
  EXPECT_FALSE(SaveBandLog(files, 5, name.string()));
  EXPECT_TRUE(cancelled);
  EXPECT_EQ(keyboard.Pending(), 0u);
  EXPECT_TRUE(Shown("Error writing to disk"));
  EXPECT_TRUE(Shown("to save .DAT file"));
  EXPECT_EQ(s.Dump(), before);
  EXPECT_EQ(ReadFile(name), "old");

  // A save whose contest directory cannot be made fails the same way.
  disk.failWrites = false;
  // When the contest directory cannot be made, the save to the band's file fails with the same
  // message and the same cancel.
  disk.failMakeDirectories = true;
  keyboard.Esc();
  EXPECT_FALSE(SaveBandLog(files, 5, "C"));
  EXPECT_TRUE(cancelled);
  EXPECT_EQ(keyboard.Pending(), 0u);
}

// Every save makes the directories it needs, so that a failure to make them
// once (a full disk, since freed) does not keep every later save failing.
TEST_F(DataFileTest, EverySaveMakesItsDirectories) {
  FillGoldenLog();
  const std::string standard = homeText + "/MV_C_144/MV050704/MV050704.DAT";
  disk.failMakeDirectories = true;
  keyboard.Esc();
  EXPECT_FALSE(SaveBandLog(files, 5, "C"));
  // The failed save left no band directory behind, so the next save has to make it.
  EXPECT_FALSE(Exists(homeText + "/MV_C_144"));

  disk.failMakeDirectories = false;
  EXPECT_TRUE(SaveBandLog(files, 5, "C"));
  EXPECT_FALSE(cancelled);
  EXPECT_EQ(ReadFile(standard), Fixture("MV050704.DAT"));

  // A named file whose directory went away meanwhile.
  const std::string named = homeText + "/MV_E_432/MV050704/MV050704.DAT";
  // A file name whose directories do not exist gets them made as well.
  EXPECT_TRUE(SaveBandLog(files, 5, named));
  EXPECT_EQ(ReadFile(named), Fixture("MV050704.DAT"));
}

// A link planted at the data file's name is refused, and the message says so.
TEST_F(DataFileTest, ALinkAtTheDataFileIsRefusedWithItsOwnMessage) {
  FillGoldenLog();
  const std::string name = homeText + "/MV050704.DAT";
  disk.AddFile("/etc/passwd", "root:x:0:0");
  // A link with the data file's name leads to another file; both the whole save and the append
  // refuse it, the message names the link, and the linked file keeps its bytes.
  disk.AddSymlink(name, "/etc/passwd");
  keyboard.Esc();
  EXPECT_FALSE(SaveBandLog(files, 5, name));
  EXPECT_TRUE(Shown("Link or special file refused"));
  EXPECT_FALSE(Shown("Error writing to disk"));
  log.QsoCount = 6;
  keyboard.Esc();
  EXPECT_FALSE(AppendQso(files, name));
  EXPECT_TRUE(cancelled);
  EXPECT_EQ(keyboard.Pending(), 0u);
  EXPECT_EQ(ReadFile("/etc/passwd"), "root:x:0:0");
}

// Appending the QSO just stored.

TEST_F(DataFileTest, AppendAddsOneLineWithTheSlotAsSerial) {
  FillGoldenLog();
  const auto name = home / "MV050704.DAT";
  // With QsoCount at 3 the log holds QSOs 1 and 2, and the whole save writes those two.
  log.QsoCount = 3;  // QSOs 1 and 2 stored
  ASSERT_TRUE(SaveBandLog(files, 2, name.string()));
  // With QsoCount at 6 the append writes slot 5 alone, with 5 as its sent serial; its line follows
  // the whole save's last line, which kept its new-multiplier marks N;N;N.
  log.QsoCount = 6;  // QSO 5 just stored (3 was removed meanwhile)
  EXPECT_TRUE(AppendQso(files, name.string()));
  EXPECT_FALSE(cancelled);
  EXPECT_EQ(disk.appends, 1);
  const std::string text = ReadFile(name);
  EXPECT_TRUE(
      text.ends_with("20050704;1415;G4XYZ/P;1;59;2;57;7;G4;IO91AB;0;900;250;900;N;N;N;Q;V;1\r\n"
                     "20050704;1500;OZ9ZZ/R;0;;5;;;;;0;0;0;0;;;;X;I;9\r\n"));
  BandLog loaded;
  TestDefaults loadedDefaults;
  ASSERT_TRUE(ParseBandLog(text, loaded, loadedDefaults, dxcc));
  // The file holds three QSOs: the two saved and the one appended.
  EXPECT_EQ(loaded.QsoCount, 3);

  // With QSOUsed 2 the appended line has an empty serial field.
  d.QSOUsed = 2;
  EXPECT_TRUE(AppendQso(files, name.string()));
  EXPECT_TRUE(ReadFile(name).ends_with("20050704;1500;OZ9ZZ/R;0;;;;;;;0;0;0;0;;;;X;I;9\r\n"));
}

// A file whose last line lost its line end (cut by an editor or another
// program): the appended QSO must not join that line.
TEST_F(DataFileTest, AppendAfterALastLineWithoutItsLineEnd) {
  FillGoldenLog();
  const std::string name = homeText + "/MV050704.DAT";
  ASSERT_TRUE(SaveBandLog(files, 2, name));
  std::string text = ReadFile(name);
  ASSERT_TRUE(text.ends_with("\r\n"));
  // The last two characters, the file's final line end, are cut away.
  text.resize(text.size() - 2);
  disk.AddFile(name, text);
  log.QsoCount = 5;  // QSO 4 just stored
  EXPECT_TRUE(AppendQso(files, name));

  BandLog loaded;
  TestDefaults loadedDefaults;
  ASSERT_TRUE(ParseBandLog(ReadFile(name), loaded, loadedDefaults, dxcc));
  // The append first ends the open line, so QSO 2 keeps its locator and operator 1, and the
  // appended QSO 4 becomes a line of its own.
  ASSERT_EQ(loaded.QsoCount, 3);
  EXPECT_EQ(loaded.Qso(2).Wwl, "IO91AB");
  EXPECT_EQ(loaded.Qso(2).OperatorIndex(), 1);
  EXPECT_EQ(DataFileQsoLine(loaded.Qso(2), 0, false, false, false),
            DataFileQsoLine(log.Qso(2), 0, false, false, false));
  EXPECT_EQ(DataFileQsoLine(loaded.Qso(3), 0, false, false, false),
            DataFileQsoLine(log.Qso(4), 0, false, false, false));
}

// An append cut short by a kill or a power cut leaves part of a line without
// its line end. That part is not a QSO: the log loads without it and asks for
// a whole save, which drops it from the file. A complete last line without its
// line end is a QSO all the same.
TEST_F(DataFileTest, ALastLineCutShortIsLeftOutAndMarked) {
  FillGoldenLog();
  const std::string name = homeText + "/MV050704.DAT";
  ASSERT_TRUE(SaveBandLog(files, 2, name));
  const std::string whole = ReadFile(name);
  const std::string last = "20050704;1415;G4XYZ/P;1;59;2;57;7;G4;IO91AB;0;900;250;900;N;N;N;Q;V;1";
  ASSERT_TRUE(whole.ends_with(last + "\r\n"));
  const std::string before = whole.substr(0, whole.size() - last.size() - 2);
  struct Case {
    size_t kept;  // characters of the last line that reached the disk
    int qsos;
    bool cut;
  };
  const Case cases[] = {
      {1, 1, true},                // the first character of the date
      {22, 1, true},               // inside the callsign
      {last.size() - 1, 1, true},  // all but the operator digit
      {last.size(), 2, false},     // whole, only the line end missing
  };
  for (const Case& c : cases) {
    BandLog loaded;
    TestDefaults loadedDefaults;
    // The text ends with only the first c.kept characters of the last line and no line end.
    ASSERT_TRUE(ParseBandLog(before + last.substr(0, c.kept), loaded, loadedDefaults, dxcc));
    EXPECT_EQ(loaded.QsoCount, c.qsos) << c.kept;
    EXPECT_EQ(loaded.LastLineCut, c.cut) << c.kept;
    EXPECT_EQ(loaded.Qso(1).Callsign, log.Qso(1).Callsign) << c.kept;
  }
  BandLog loaded;
  TestDefaults loadedDefaults;
  ASSERT_TRUE(ParseBandLog(whole, loaded, loadedDefaults, dxcc));
  // The whole file, last line end included, is not marked.
  EXPECT_FALSE(loaded.LastLineCut);
}

// The whole life of a band log on the in-memory disk: the first QSO writes the
// file, the next ones are appended, and the log read back and re-checked is
// the log that was logged.
TEST_F(DataFileTest, SaveAppendReloadAndRecheckInMemory) {
  log.Band = 'C';
  d.OwnWWL = "JO55WM";
  d.QSOUsed = 1;
  d.WWLMultiplier = 1;
  NormaliseTestDefaults(d);
  // Four QSOs: DL1ABC twice, plus G4XYZ and OZ2XY, which works the own square JO55WM.
  Qso(1, 1412, "DL1ABC", 2, 599, 579, 1, "", "JO31AB", false, 512, 210, 512, ' ', 'V', 0);
  Qso(2, 1415, "G4XYZ", 1, 590, 570, 2, "", "IO91AB", false, 900, 250, 900, ' ', 'V', 1);
  Qso(3, 1420, "OZ2XY", 1, 590, 590, 3, "", "JO55WM", false, 1, 0, 1, 'Q', 'V', 0);
  Qso(4, 1431, "DL1ABC", 2, 599, 599, 4, "", "JO31AB", false, 512, 210, 512, ' ', 'V', 1);
  for (int i = 1; i <= 4; ++i) {
    const CallsignLookup found = LookupCallsign(dxcc, log.Qso(i).Callsign);
    log.Qso(i).Dxcc = found.Dxcc;
    log.Qso(i).RawCallSpan = found.RawCallSpan;
  }
  const std::string name = ContestFileName(homeText, 'C', 20050704, "DAT");
  // QsoCount one past the stored QSO, so the save writes QSO 1 and makes the directories.
  log.QsoCount = 2;
  ASSERT_TRUE(SaveBandLog(files, 1, "C"));  // QSO 1: the whole file, directories made
  for (int stored = 2; stored <= 4; ++stored) {
    // Each append writes the QSO just stored, the one before QsoCount.
    log.QsoCount = static_cast<uint16_t>(stored + 1);
    ASSERT_TRUE(AppendQso(files, name)) << stored;
  }
  // One whole write and three appends: after the first QSO no save rewrote the file.
  EXPECT_EQ(disk.wholeWrites, 1);
  EXPECT_EQ(disk.appends, 3);
  RecheckBandLog(log, d, dxcc, 4);

  BandLog loaded;
  TestDefaults loadedDefaults;
  bool loadCancelled = false;
  ContestFiles again{s, disk, homeText, loaded, loadedDefaults, dxcc, loadCancelled};
  // The band is set here because the load takes it from the caller and not from the file.
  loaded.Band = 'C';  // the band is the caller's, as a contest start sets it
  LoadBandLog(again, name, false, true);
  EXPECT_FALSE(loadCancelled);
  ASSERT_EQ(loaded.QsoCount, 4);
  RecheckBandLog(loaded, loadedDefaults, dxcc, 4);

  EXPECT_EQ(TestDefaultsText(loadedDefaults), TestDefaultsText(d));
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(DataFileQsoLine(loaded.Qso(i), i, false, false, false),
              DataFileQsoLine(log.Qso(i), i, false, false, false))
        << i;
    EXPECT_EQ(loaded.Qso(i).Dxcc, log.Qso(i).Dxcc) << i;
  }
  EXPECT_EQ(loaded.Qso(4).Status(), 'D');  // DL1ABC again
  // Squares JO31, IO91 and JO55 and entities DL, G and OZ each count once, the second DL1ABC
  // adding nothing.
  EXPECT_EQ(loaded.SquareCount, 3);
  EXPECT_EQ(loaded.DxccCount, 3);
  EXPECT_EQ(loaded.NewSquareQsos, log.NewSquareQsos);
  EXPECT_EQ(loaded.NewDxccQsos, log.NewDxccQsos);
  // The rewrite of the re-checked log is the file of the same log, byte for byte.
  EXPECT_EQ(DataFileText(loaded, loadedDefaults, 4), DataFileText(log, d, 4));
  // Nothing but the band and contest directories and the data file was made.
  EXPECT_EQ(disk.Names(), (std::vector<std::string>{"/home", homeText, homeText + "/MV_C_144",
                                                    homeText + "/MV_C_144/MV050704", name}));
}

TEST_F(DataFileTest, FailedAppendIsReportedAndLeavesTheFile) {
  FillGoldenLog();
  const auto name = home / "MV050704.DAT";
  ASSERT_TRUE(SaveBandLog(files, 2, name.string()));
  const std::string saved = ReadFile(name);
  log.QsoCount = 5;
  // The failed append leaves the saved bytes as they were.
  disk.failWrites = true;
  keyboard.Esc();
  EXPECT_FALSE(AppendQso(files, name.string()));
  EXPECT_TRUE(cancelled);
  EXPECT_TRUE(Shown("Error writing to disk"));
  EXPECT_EQ(ReadFile(name), saved);

  disk.failWrites = false;
  // 279 bytes is less than the room an append needs (its line and 1024 bytes, as the next test
  // shows), so the line is refused and the file stays as saved.
  disk.freeBytes = 70 * 4 - 1;
  keyboard.Esc();
  EXPECT_FALSE(AppendQso(files, name.string()));
  EXPECT_TRUE(Shown("Not enough free disk space"));
  EXPECT_EQ(ReadFile(name), saved);
}

TEST_F(DataFileTest, AppendAsksForTheRoomOfItsLineNotOfTheWholeLog) {
  FillGoldenLog();
  // Slots 6 to 61 are copies of QSO 1, so the log is large enough for the whole-file check to
  // matter.
  for (int slot = 6; slot <= 61; ++slot) log.Qso(slot) = log.Qso(1);
  const auto name = home / "MV050704.DAT";
  // With QsoCount at 60 the save writes slots 1 to 59, 58 QSOs, slot 3 being removed.
  log.QsoCount = 60;
  ASSERT_TRUE(SaveBandLog(files, 59, name.string()));
  const std::string saved = ReadFile(name);
  // 4 KB free after 59 QSOs: the whole file would need 70 bytes a QSO, the
  // append only its line and a margin.
  log.QsoCount = 61;
  // A whole file of 59 QSOs would ask 70 × 59 = 4130 bytes, more than the 4096 free, but the
  // append only needs its line and margin.
  disk.freeBytes = 4096;
  EXPECT_TRUE(AppendQso(files, name.string()));
  EXPECT_FALSE(cancelled);
  EXPECT_EQ(disk.appends, 1);
  // Slot 60's line, with 60 as its sent serial.
  const std::string line =
      "20050704;1412;DL1ABC;2;599;60;579;45;DL1;JO31AB;0;512;210;512;;;;;V;0\r\n";
  EXPECT_EQ(ReadFile(name), saved + line);

  log.QsoCount = 62;
  // Room for the line and 1023 bytes is one byte short of the margin, so the append is refused;
  // with one byte more it goes through.
  disk.freeBytes = static_cast<int64_t>(line.size()) + 1023;
  keyboard.Esc();
  EXPECT_FALSE(AppendQso(files, name.string()));
  EXPECT_TRUE(cancelled);
  EXPECT_TRUE(Shown("to save .DAT file"));
  EXPECT_EQ(disk.appends, 1);
  disk.freeBytes += 1;
  EXPECT_TRUE(AppendQso(files, name.string()));
  EXPECT_EQ(disk.appends, 2);
}

TEST_F(DataFileTest, AppendToAMissingFileWritesTheWholeLog) {
  FillGoldenLog();
  const auto name = home / "GONE.DAT";
  // With no file to append to, the whole log is written instead, so no append is counted and the
  // file matches the golden one.
  EXPECT_TRUE(AppendQso(files, name.string()));
  EXPECT_EQ(disk.appends, 0);
  EXPECT_EQ(ReadFile(name), Fixture("MV050704.DAT"));
}

}  // namespace
}  // namespace core
