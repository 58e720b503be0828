/*
 * Tests ReadOldDataFile and IsOldDataFile against the DXCC database the build makes. The tests
 * cover the mark, the settings line field by field, QSO lines with their ranges and QSL marks,
 * line ends, the QSO limit and texts without settings. The database is loaded once for the suite
 * into a static shared by all tests. Each Read starts from a fresh log whose band is E, so a band
 * still E afterwards shows that no band letter was taken.
 */
#include "tools/upgrade/old_data_file.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/geography/dxcc_lookup.h"
#include "core/geography/locator.h"
#include "core/model/rst.h"
#include "platform/posix_disk.h"

namespace upgrade {
namespace {

// The database that the build makes, so that callsigns find real entities.
class OldDataFileTest : public ::testing::Test {
 protected:
  // Loaded once for all tests; a failed load leaves PrefixCount at 0, and SetUp then fails every
  // test.
  static void SetUpTestSuite() {
    dxcc = new core::DxccDatabase;
    platform::PosixDisk disk;
    core::LoadDxccDatabase(disk, MIRVAK_BINARY_DIR "/bin/DATABASE/MIRVAK.DXC", *dxcc);
  }
  static void TearDownTestSuite() {
    delete dxcc;
    dxcc = nullptr;
  }
  void SetUp() override { ASSERT_GT(dxcc->PrefixCount, 0) << "DATABASE/MIRVAK.DXC not built"; }

  // Reads text into a fresh log whose band is E.
  void Read(const std::string& text) {
    // A fresh log and defaults for each Read keep earlier cases of a loop from leaking into the
    // next.
    log = std::make_unique<core::BandLog>();
    log->Band = 'E';
    defaults = core::TestDefaults{};
    ReadOldDataFile(text, *dxcc, *log, defaults);
  }

  static core::DxccDatabase* dxcc;
  std::unique_ptr<core::BandLog> log;
  core::TestDefaults defaults;
};
core::DxccDatabase* OldDataFileTest::dxcc = nullptr;

// Band letter C, then 20 fields. MaxQSOPoints is 1234567 here, above the limit, to show the cut.
constexpr const char* kSettings =
    "C;OZ1ABC/P;JO65HP;KBH;Y;Y;S;Y;DOK;Y;3;2;1234567;7;11;12;13;14;15;16;2\r\n";

TEST_F(OldDataFileTest, RecognisesOnlyTheVersion2Mark) {
  EXPECT_TRUE(IsOldDataFile("MVDAT;2;"));
  EXPECT_TRUE(IsOldDataFile("MVDAT;2;Field day"));
  EXPECT_FALSE(IsOldDataFile("MVDAT;1;Field day"));
  // The mark needs its trailing ";" and is matched case by case, as 819 shows.
  EXPECT_FALSE(IsOldDataFile("MVDAT;2"));
  EXPECT_FALSE(IsOldDataFile("mvdat;2;"));
  EXPECT_FALSE(IsOldDataFile("[Mirvak Data]"));
}

TEST_F(OldDataFileTest, SettingsLineFillsTheTestDefaultsInOrder) {
  Read(std::string("MVDAT;2;Field day on the hill, with a comment longer than forty\r\n") +
       kSettings);
  // Only the first 40 characters of the comment are expected to remain.
  EXPECT_EQ(log->Comment, "Field day on the hill, with a comment lo");
  EXPECT_EQ(log->Band, 'C');
  EXPECT_EQ(defaults.OwnCall, "OZ1ABC/P");
  EXPECT_EQ(defaults.OwnWWL, "JO65HP");
  EXPECT_EQ(defaults.OwnOptionalExchange, "KBH");
  EXPECT_EQ(defaults.QSOUsed, 1);
  EXPECT_EQ(defaults.WWLUsed, 1);
  EXPECT_EQ(defaults.WWLType, 'S');
  EXPECT_TRUE(defaults.ShortToNormal);
  EXPECT_EQ(defaults.OptionalExchangeType, "DOK");
  EXPECT_TRUE(defaults.InsertOptionalExchange);
  EXPECT_EQ(defaults.QSOPointsMultiplier, 3);
  EXPECT_EQ(defaults.MinQSOPoints, 2);
  // 1234567 is cut to the limit 999999.
  EXPECT_EQ(defaults.MaxQSOPoints, 999999);
  EXPECT_EQ(defaults.QSOCalcMethod, 7);
  EXPECT_EQ(defaults.WWLBonus, 11);
  EXPECT_EQ(defaults.WWLMultiplier, 12);
  EXPECT_EQ(defaults.DXCCBonus, 13);
  EXPECT_EQ(defaults.DXCCMultiplier, 14);
  EXPECT_EQ(defaults.OptionalExchangeBonus, 15);
  EXPECT_EQ(defaults.OptionalExchangeMultiplier, 16);
  EXPECT_EQ(defaults.TotalCalcMethod, 2);
  // Not in the old format: reports are used, and operator 0 is the own home call.
  EXPECT_EQ(defaults.RSTUsed, 1);
  // The /P of OZ1ABC/P is not part of the home call taken from the lookup's raw-call span.
  EXPECT_EQ(log->Operators[0], "OZ1ABC");
  for (size_t i = 1; i < log->Operators.size(); ++i) EXPECT_TRUE(log->Operators[i].empty());
  const core::GeoPosition own = core::WwlToPosition("JO65HP");
  EXPECT_EQ(log->OwnPosition.Latitude, own.Latitude);
  EXPECT_EQ(log->OwnPosition.Longitude, own.Longitude);
  // The settings line is the last line, so no QSO is read.
  EXPECT_EQ(log->QsoCount, 0);
}

TEST_F(OldDataFileTest, SettingsFieldVariants) {
  struct Case {
    const char* line;
    char band;
    const char* ownCall;
    int qsoUsed;
    char wwlType;
    int multiplier;
    int maxPoints;
    int totalMethod;
  };
  const Case cases[] = {
      // Without a band letter the band being scanned stays.
      {"N0CALL;JO00AA;;Y;Y;N;N;;N;1;1;500;1;0;0;0;0;0;0;1", 'E', "N0CALL", 1, 'N', 1, 500, 1},
      // Only "Y" means yes; a field that is not a number gives 0.
      {"B;N0CALL;JO00AA;;y;Y;E;N;;N;x;1;-5;1;0;0;0;0;0;0;1", 'B', "N0CALL", 0, 'E', 0, -5, 1},
      // The last field is the rest of the line.
      {"N0CALL;JO00AA;;N;Y;EXT;N;;N;1;1;999999;1;0;0;0;0;0;0;2;3", 'E', "N0CALL", 0, 'E', 1, 999999,
       0},
      // A prefix that is no band letter is passed over but names no band.
      {"q;N0CALL;JO00AA;;Y;Y;;N;;N;4;1;1000000;1;0;0;0;0;0;0;1", 'E', "N0CALL", 1, 'N', 4, 999999,
       1},
      // A short line leaves the rest empty.
      {"DL1ABC;JN58TD", 'E', "DL1ABC", 0, 'N', 0, 0, 0},
  };
  for (const Case& c : cases) {
    Read(std::string("MVDAT;2;\r\n") + c.line + "\r\n");
    SCOPED_TRACE(c.line);
    EXPECT_EQ(log->Band, c.band);
    EXPECT_EQ(defaults.OwnCall, c.ownCall);
    EXPECT_EQ(defaults.QSOUsed, c.qsoUsed);
    EXPECT_EQ(defaults.WWLType, c.wwlType);
    EXPECT_EQ(defaults.QSOPointsMultiplier, c.multiplier);
    EXPECT_EQ(defaults.MaxQSOPoints, c.maxPoints);
    EXPECT_EQ(defaults.TotalCalcMethod, c.totalMethod);
  }
}

TEST_F(OldDataFileTest, QsoLineFillsTheRecord) {
  Read(std::string("MVDAT;2;\r\n") + kSettings +
       "19930605;1412;G4ABC/P;59;1;57A;12;ABC;IO91WM;345;1234;x;y;z;Q\r\n");
  ASSERT_EQ(log->QsoCount, 1);
  const core::QsoRecord& q = log->Qso(1);
  EXPECT_EQ(q.Date, 19930605);
  EXPECT_EQ(q.Time, 1412);
  EXPECT_EQ(q.Callsign, "G4ABC/P");
  const core::CallsignLookup found = core::LookupCallsign(*dxcc, "G4ABC/P");
  EXPECT_NE(found.Dxcc, 0);
  EXPECT_EQ(q.Dxcc, found.Dxcc);
  EXPECT_EQ(q.RawCallSpan, found.RawCallSpan);
  EXPECT_EQ(q.RstSent, core::ParseRst("59"));
  EXPECT_EQ(q.RstReceived, core::ParseRst("57A"));
  EXPECT_EQ(q.QsoNoReceived, 12);
  EXPECT_EQ(q.OptionalExchange, "ABC");
  EXPECT_EQ(q.Wwl, "IO91WM");
  // 345 lies within the 999999 cap set by kSettings.
  EXPECT_EQ(q.QsoPoints, 345);
  EXPECT_EQ(q.Km, 0);  // the old distance is not kept
  EXPECT_EQ(q.QslMark(), 'Q');
  // The reader sets no mode or operator, so both read as 0.
  EXPECT_EQ(q.Mode(), 0);
  EXPECT_EQ(q.OperatorIndex(), 0);
}

TEST_F(OldDataFileTest, QslMarksAndOutOfRangeNumbers) {
  struct Case {
    const char* line;
    char mark;
    int32_t date;
    int time;
    int serial;
    int32_t points;
  };
  const Case cases[] = {
      {"19930605;0001;G4ABC;59;;59;;;;10;;;;;\\", '\\', 19930605, 1, 0, 10},
      {"19930605;2359;G4ABC;59;;59;9999;;;10;;;;;X", 'X', 19930605, 2359, 9999, 10},
      {"19930605;1200;G4ABC;59;;59;1;;;10;;;;; ", ' ', 19930605, 1200, 1, 10},
      {"19930605;1200;G4ABC;59;;59;1;;;10;;;;;A", ' ', 19930605, 1200, 1, 10},
      {"19930605;1200;G4ABC;59;;59;1;;;10;;;;;RSX", 'R', 19930605, 1200, 1, 10},
      {"19930605;1200;G4ABC;59;;59;1;;;10", ' ', 19930605, 1200, 1, 10},
      // Values the current format cannot hold take its values for invalid ones.
      {"1993060X;2400;G4ABC;59;;59;10000;;;1000;;;;;S", 'S', core::kBlankDate, 0, 0, 0},
      {"18991231;-100;G4ABC;59;;59;-1;;;-7;;;;;S", 'S', core::kBlankDate, 0, 0, 0},
      {"19930605", ' ', 19930605, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // The settings line sets MaxQSOPoints to 999, which caps the points of each case.
    Read(std::string("MVDAT;2;\r\nN0CALL;JO00AA;;N;N;N;N;;N;1;1;999;1;0;0;0;0;0;0;1\r\n") + c.line +
         "\r\n");
    SCOPED_TRACE(c.line);
    ASSERT_EQ(log->QsoCount, 1);
    const core::QsoRecord& q = log->Qso(1);
    EXPECT_EQ(q.QslMark(), c.mark);
    EXPECT_EQ(q.Date, c.date);
    EXPECT_EQ(q.Time, c.time);
    EXPECT_EQ(q.QsoNoReceived, c.serial);
    EXPECT_EQ(q.QsoPoints, c.points);
  }
}

// Ctrl+Z ends the text, so the DL1ABC line after it is never read.
TEST_F(OldDataFileTest, LinesEndsEmptyLinesAndTheEndOfTextMark) {
  // LF alone ends a line too, empty lines are no QSOs, and Ctrl+Z ends the text.
  Read(
      "MVDAT;2;Comment\n"
      "N0CALL;JO00AA;;N;N;N;N;;N;1;1;999;1;0;0;0;0;0;0;1\n"
      "19930605;1200;G4ABC;59;;59;;;;;;;;;\n"
      "\n"
      "19930605;1201;OZ1ABC;59;;59;;;;;;;;;\r\n"
      "\r\n"
      "\x1A"
      "19930605;1202;DL1ABC;59;;59;;;;;;;;;\r\n");
  EXPECT_EQ(log->Comment, "Comment");
  ASSERT_EQ(log->QsoCount, 2);
  EXPECT_EQ(log->Qso(1).Callsign, "G4ABC");
  EXPECT_EQ(log->Qso(2).Callsign, "OZ1ABC");
}

TEST_F(OldDataFileTest, ReadsAtMost1999Qsos) {
  std::string text = "MVDAT;2;\r\nN0CALL;JO00AA;;N;N;N;N;;N;1;1;999;1;0;0;0;0;0;0;1\r\n";
  // 2001 QSO lines, two more than the reader takes.
  for (int i = 1; i <= 2001; ++i) text += "19930605;1200;G" + std::to_string(i) + "ABC;59;;59\r\n";
  Read(text);
  EXPECT_EQ(log->QsoCount, core::kMaxLoggedQsos);
  EXPECT_EQ(log->Qso(1999).Callsign, "G1999ABC");
  // Reading stops at 1999 QSOs, so slot 2000 is left unfilled.
  EXPECT_EQ(log->Qso(2000).Callsign, "");
}

TEST_F(OldDataFileTest, TextWithoutSettingsReadsNoQsos) {
  // These texts have no line after the settings line, or no settings line at all, so no QSO is
  // read; RSTUsed is still set to 1.
  for (const char* text : {"", "MVDAT;2;", "MVDAT;2;\r\n", "MVDAT;2;x\r\nN0CALL\r\n"}) {
    Read(text);
    EXPECT_EQ(log->QsoCount, 0) << text;
    EXPECT_EQ(defaults.RSTUsed, 1) << text;
  }
}

}  // namespace
}  // namespace upgrade
