#include "logger/start/load_band_session.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "core/model/scoring.h"
#include "logger/entry/entry_loop.h"
#include "logger/entry/entry_loop_fixture.h"
#include "logger/start/new_band_session.h"

namespace logger {
namespace {

using testing::EntryWorld;

/// Every stored field of a QSO, to compare two QSOs whole.
auto Fields(const core::QsoRecord& q) {
  return std::make_tuple(q.Date, q.Time, q.Callsign.str(), q.RawCallSpan, q.Dxcc, q.RstSent,
                         q.RstReceived, q.QsoNoReceived, q.OptionalExchange.str(), q.Wwl.str(),
                         q.Km, q.Bearing, q.QsoPoints, q.Flags);
}

/// What a band session holds of its log once QSOs 1..n are logged.
struct LoggedBand {
  explicit LoggedBand(const BandSession& s, int n)
      : qsos(s.log.Qsos.begin() + 1, s.log.Qsos.begin() + 1 + n),
        squares(s.log.NewSquareQsos.begin() + 1,
                s.log.NewSquareQsos.begin() + 1 + s.log.SquareCount),
        dxccs(s.log.NewDxccQsos.begin() + 1, s.log.NewDxccQsos.begin() + 1 + s.log.DxccCount),
        callOrder(s.CallOrder),
        dxccCount(s.log.DxccCount),
        squareCount(s.log.SquareCount),
        exchangeCount(s.log.ExchangeCount),
        exchangeMultipliers(s.log.ExchangeMultiplierCount),
        odxKm(s.OdxKm),
        odxQso(s.OdxQso),
        comment(s.log.Comment.str()),
        ownCall(s.defaults.OwnCall.str()) {}

  std::vector<core::QsoRecord> qsos;
  std::vector<uint16_t> squares;
  std::vector<uint16_t> dxccs;
  std::vector<uint16_t> callOrder;
  int dxccCount, squareCount, exchangeCount, exchangeMultipliers, odxKm, odxQso;
  std::string comment, ownCall;
};

void ExpectSameBand(const LoggedBand& was, const LoggedBand& is) {
  ASSERT_EQ(is.qsos.size(), was.qsos.size());
  for (size_t i = 0; i < was.qsos.size(); ++i) {
    EXPECT_EQ(Fields(is.qsos[i]), Fields(was.qsos[i])) << "QSO " << i + 1;
  }
  EXPECT_EQ(is.squares, was.squares);
  EXPECT_EQ(is.dxccs, was.dxccs);
  EXPECT_EQ(is.callOrder, was.callOrder);
  EXPECT_EQ(is.dxccCount, was.dxccCount);
  EXPECT_EQ(is.squareCount, was.squareCount);
  EXPECT_EQ(is.exchangeCount, was.exchangeCount);
  EXPECT_EQ(is.exchangeMultipliers, was.exchangeMultipliers);
  EXPECT_EQ(is.odxKm, was.odxKm);
  EXPECT_EQ(is.odxQso, was.odxQso);
  EXPECT_EQ(is.comment, was.comment);
  EXPECT_EQ(is.ownCall, was.ownCall);
}

// A multiband contest moves from band to band by dropping one session and
// building the next from disk: coming back to a band gives the log, counts,
// order and ODX the band had when it was left.
TEST(BandSessions, BandCThenEThenCAgainFromDisk) {
  EntryWorld w("BandSessions");
  RunContext& run = w.run;
  run.MultibandMode = true;
  std::ofstream(w.home.Path() + "/MIRVAK.DEF", std::ios::binary)
      << "OwnCall=OK1KHL/P\r\nOwnWWL=JO70FD\r\nRSTUsed=1\r\nQSOUsed=1\r\nWWLUsed=1\r\n";

  // Band C: a new log, with a duplicate, a portable call and an error QSO.
  w.Line("DL0GTH 59 59001 JO50VI");
  w.Line("SP6KBL 599 599012 JO81DF");
  w.Line("OK1KKD 59 59002 JO70GB");
  w.Line("OK1KKD 59 59003 JO70GB");
  w.keyboard.PressChar('S');
  w.Line("OM3KFF P 59 59007 JN88OD");
  w.Line("ERROR");
  w.Line("S59DEM 59 59010 JN76JG");
  w.Leave();
  std::unique_ptr<BandSession> c = NewBandSession(run, 'C');
  c->log.Comment = "Field day";
  RunEntryLoop(*c);
  ASSERT_EQ(c->log.QsoCount, 8);  // seven stored, the eighth being typed
  const LoggedBand first(*c, 7);
  const double firstPoints = c->log.TotalQsoPoints;
  const double firstScore = c->log.TotalScore;
  ASSERT_EQ(first.dxccCount, 5);
  ASSERT_GT(first.odxKm, 0);
  c.reset();
  EXPECT_EQ(run.BandStamps[2], "240504");

  // Band E: a log of its own, which must not leak into C.
  w.Line("OE3KLU 57 55003 JN88EF");
  w.Line("HA1KSA 59 59004 JN87GF");
  w.Leave();
  std::unique_ptr<BandSession> e = NewBandSession(run, 'E');
  RunEntryLoop(*e);
  EXPECT_EQ(e->log.QsoCount, 3);
  EXPECT_EQ(e->log.DxccCount, 2);
  e.reset();
  EXPECT_EQ(run.BandStamps[4], "240504");

  // Band C again, from its stamp: everything as the first session left it.
  std::unique_ptr<BandSession> again = LoadBandSession(run, 'C');
  ASSERT_NE(again, nullptr);
  EXPECT_FALSE(run.DialogCancelled);
  EXPECT_EQ(again->log.Band, 'C');
  EXPECT_EQ(again->log.QsoCount, 7);
  ExpectSameBand(first, LoggedBand(*again, 7));

  // The same totals, and the loop goes on with it: the next QSO is number 8.
  core::CalcTotal(again->log, again->defaults, 7);
  EXPECT_EQ(again->log.TotalQsoPoints, firstPoints);
  EXPECT_EQ(again->log.TotalScore, firstScore);
  w.Line("OK2ABC 59 59011 JN89AA");
  w.Leave();
  RunEntryLoop(*again);
  EXPECT_EQ(again->log.QsoCount, 9);
  const std::vector<std::string> qsos = testing::QsoLines(w.DataFile());
  ASSERT_EQ(qsos.size(), 8u);
  EXPECT_EQ(qsos[7].substr(0, 38), "20240504;1412;OK2ABC;1;59;8;59;11;;JN8");
}

TEST(BandSessions, AMissingOrBrokenDataFileGivesNoSession) {
  EntryWorld w("BandSessionsMissing");
  w.run.BandStamps[2] = "240501";
  w.keyboard.Esc();  // the "not found" box
  EXPECT_EQ(LoadBandSession(w.run, 'C'), nullptr);
  EXPECT_TRUE(w.run.DialogCancelled);
  EXPECT_EQ(w.keyboard.Pending(), 0u);
}

}  // namespace
}  // namespace logger
