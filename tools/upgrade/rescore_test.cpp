/*
 * Tests the status rule case by case, then runs RescoreQsos over a small band log. The fixture
 * loads the built DXCC database once for the whole suite and fills each QSO with stale distance,
 * bearing, mode, conversion mark and operator values. The tests can then see which of these values
 * rescoring replaces and which it keeps, for old and current formats.
 */
#include "tools/upgrade/rescore.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/geography/dxcc_lookup.h"
#include "core/geography/locator.h"
#include "core/model/rst.h"
#include "platform/posix_disk.h"

namespace upgrade {
namespace {

// Builds a QSO carrying only the four fields that UpgradeStatus reads.
core::QsoRecord StatusCase(const char* call, int16_t dxcc, uint8_t span, int32_t points) {
  core::QsoRecord q;
  q.SetCallsign(call);
  q.Dxcc = dxcc;
  q.RawCallSpan = span;
  q.QsoPoints = points;
  return q;
}

TEST(UpgradeStatusTest, Rule) {
  struct Case {
    core::QsoRecord qso;
    char status;
  };
  // Each pair varies one input from the 'V' case, so a failing row points to a single condition of
  // the rule.
  const Case cases[] = {
      {StatusCase("G4ABC", 5, 15, 10), 'V'}, {StatusCase("G4ABC", 5, 15, 0), 'D'},
      {StatusCase("ERROR", 5, 15, 10), 'E'}, {StatusCase("ERROR", 0, 0, 0), 'E'},
      {StatusCase("G4ABC", 0, 15, 10), 'I'}, {StatusCase("G4ABC", 5, 0, 10), 'I'},
      {StatusCase("G4A", 5, 13, 10), 'V'},   {StatusCase("G4", 5, 12, 10), 'I'},
      {StatusCase("", 5, 12, 10), 'I'},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UpgradeStatus(c.qso), c.status) << c.qso.Callsign << " " << c.qso.QsoPoints;
  }
}

class RescoreTest : public ::testing::Test {
 protected:
  // Loaded once and shared by every test in the suite; deleted in TearDownTestSuite.
  static void SetUpTestSuite() {
    dxcc = new core::DxccDatabase;
    platform::PosixDisk disk;
    core::LoadDxccDatabase(disk, MIRVAK_BINARY_DIR "/bin/DATABASE/MIRVAK.DXC", *dxcc);
  }
  static void TearDownTestSuite() {
    delete dxcc;
    dxcc = nullptr;
  }
  void SetUp() override {
    // An empty database would leave every Dxcc at 0 and turn every expectation into 'I', so the
    // test stops here instead.
    ASSERT_GT(dxcc->PrefixCount, 0) << "DATABASE/MIRVAK.DXC not built";
    defaults.OwnWWL = "JN58TD";
    defaults.RSTUsed = 1;
    defaults.QSOUsed = 0;
    defaults.WWLUsed = 1;
    defaults.QSOPointsMultiplier = 2;
    // The own position and OwnWWL name the same square, and RescoreQsos measures every distance
    // from this position.
    log->OwnPosition = core::WwlToPosition("JN58TD");
  }

  // A QSO in the next slot, with what it was stored with before the upgrade.
  core::QsoRecord& Add(const char* call, const char* sent, const char* received, const char* wwl,
                       int32_t points) {
    // Slots are numbered from 1, so the count is raised before the slot is taken.
    core::QsoRecord& q = log->Qso(++log->QsoCount);
    q.SetCallsign(call);
    const core::CallsignLookup found = core::LookupCallsign(*dxcc, call);
    q.Dxcc = found.Dxcc;
    q.RawCallSpan = found.RawCallSpan;
    q.RstSent = core::ParseRst(sent);
    q.RstReceived = core::ParseRst(received);
    q.Wwl = wwl;
    q.QsoPoints = points;
    // These stale values, 1 km, bearing 2, SSB, the conversion mark and operator 3, let a test
    // tell whether a value was recomputed, reset or kept.
    q.Km = 1;
    q.Bearing = 2;
    q.SetMode(core::kModeSsb);
    q.SetWwlConverted(true);
    q.SetOperatorIndex(3);
    return q;
  }

  void Rescore(bool oldFormat) {
    const RescoreContext context{*dxcc, factors};
    RescoreQsos(*log, defaults, context, oldFormat);
  }

  static core::DxccDatabase* dxcc;
  std::unique_ptr<core::BandLog> log = std::make_unique<core::BandLog>();
  core::TestDefaults defaults;
  core::ScoringFactors factors;
};
core::DxccDatabase* RescoreTest::dxcc = nullptr;

TEST_F(RescoreTest, OldLogGetsDistancesPointsModesAndStatuses) {
  Add("G4ABC", "599", "579", "IO91WM", 0);  // complete, scored anew
  Add("OZ1ABC", "59", "", "", 150);         // incomplete: keeps what it had
  Add("DL1ABC", "59", "59", "JN58TD", 0);   // the own square
  Add("ERROR", "59", "59", "KP20LE", 100);  // never scores
  Add("OK1ABC", "59", "59", "JN68", 0);     // too short a locator: incomplete, no points
  Rescore(/*oldFormat=*/true);

  struct Expect {
    int km, bearing;
    int32_t points;
    char status;
    int mode;
  };
  // Worked rows: G4ABC is 922 km away, times multiplier 2, which gives 1844 points. OZ1ABC is
  // incomplete and keeps 150 points, so it is 'V'. DL1ABC in the own square counts 1 km, which
  // gives 2 points. ERROR gets 'E' and 0 points. The four-character JN68 gets a distance but no
  // points, so it is 'D'.
  const Expect expected[] = {
      {922, 298, 922 * 2, 'V', core::kModeCw}, {1, 0, 150, 'V', core::kModeNone},
      {1, 0, 1 * 2, 'V', core::kModeSsb},      {1590, 28, 0, 'E', core::kModeSsb},
      {31, 90, 0, 'D', core::kModeSsb},
  };
  for (int slot = 1; slot <= log->QsoCount; ++slot) {
    const core::QsoRecord& q = log->Qso(slot);
    const Expect& e = expected[slot - 1];
    SCOPED_TRACE(q.Callsign.str());
    EXPECT_EQ(q.Km, e.km);
    EXPECT_EQ(q.Bearing, e.bearing);
    EXPECT_EQ(q.QsoPoints, e.points);
    EXPECT_EQ(q.Status(), e.status);
    EXPECT_EQ(q.Mode(), e.mode);
    EXPECT_FALSE(q.WwlConverted());
    EXPECT_EQ(q.OperatorIndex(), 0);
  }
}

TEST_F(RescoreTest, CurrentLogKeepsModeOperatorAndMarks) {
  Add("G4ABC", "599", "579", "IO91WM", 7);
  Rescore(/*oldFormat=*/false);
  const core::QsoRecord& q = log->Qso(1);
  EXPECT_EQ(q.Km, 922);
  EXPECT_EQ(q.Bearing, 298);
  EXPECT_EQ(q.QsoPoints, 922 * 2);
  EXPECT_EQ(q.Status(), 'V');
  EXPECT_EQ(q.Mode(), core::kModeSsb);
  EXPECT_TRUE(q.WwlConverted());
  EXPECT_EQ(q.OperatorIndex(), 3);
}

TEST_F(RescoreTest, OldLogIsScoredBeforeItsModeIsKnown) {
  // Method 6 gives one point more for CW: an old QSO has no mode yet when it is
  // scored and gets it from its reports afterwards; a current one keeps the
  // mode it was logged with.
  defaults.QSOCalcMethod = 6;
  for (const bool oldFormat : {true, false}) {
    core::ClearBandLog(*log);
    Add("G4ABC", "599", "579", "IO91WM", 0).SetMode(oldFormat ? core::kModeNone : core::kModeCw);
    Rescore(oldFormat);
    // The old QSO is scored before its CW mode is set and gets 2 points, while the current CW QSO
    // gets 3; both end with the mode CW.
    EXPECT_EQ(log->Qso(1).QsoPoints, oldFormat ? 2 : 3) << oldFormat;
    EXPECT_EQ(log->Qso(1).Mode(), core::kModeCw) << oldFormat;
  }
}

TEST_F(RescoreTest, CompleteQsoBelowTheMinimumIsMarkedD) {
  defaults.MinQSOPoints = 5000;
  Add("G4ABC", "59", "59", "IO91WM", 77);
  Rescore(/*oldFormat=*/false);
  // The recomputed 922 * 2 = 1844 points lie below the minimum of 5000, so the QSO ends with 0
  // points and 'D'.
  EXPECT_EQ(log->Qso(1).QsoPoints, 0);
  EXPECT_EQ(log->Qso(1).Status(), 'D');
}

TEST_F(RescoreTest, MissingDxccIsFound) {
  Add("G4ABC", "59", "59", "IO91WM", 0);
  EXPECT_FALSE(AnyDxccMissing(*log));
  // The lookup finds no DXCC entity for ERROR, so its Dxcc stays 0.
  Add("ERROR", "59", "59", "IO91WM", 0);
  EXPECT_TRUE(AnyDxccMissing(*log));
}

}  // namespace
}  // namespace upgrade
