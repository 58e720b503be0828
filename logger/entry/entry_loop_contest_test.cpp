// A 144 MHz contest typed through the entry loop as an operator would, then
// the data file on disk and the score header checked.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "logger/entry/entry_loop.h"
#include "logger/entry/entry_loop_fixture.h"

namespace logger {
namespace {

using testing::EntryWorld;

TEST(EntryLoopContest, TenQsosOfA144MhzContestOnDiskAndInTheScoreHeader) {
  EntryWorld w("Contest144");
  BandSession& s = w.session;
  s.log.Comment = "IARU Region 1 VHF";

  w.Line("DL0GTH 59 59001 JO50VI");    // 1 SSB
  w.Line("SP6KBL 599 599012 JO81DF");  // 2 CW: tone 9 both ways
  w.Line("oe3klu 57 55003 jn88ef");    // 3 lower case is upper case
  w.Line("HA1KSA JN87GF");             // 4 typed in two goes
  w.Line("59 59004");
  w.Line("S59DEM 59 59010 JN76JG");  // 5
  w.Line("OK1KKD 59 59002 JO70GB");  // 6
  w.Line("OK1KKD 59 59003 JO70GB");  // 7 worked before: stored as a duplicate
  w.keyboard.PressChar('S');
  w.Line("OM3KFF P 59 59007 JN88OD");  // 8 portable: "P" makes OM3KFF/P
  w.Line("ERROR");                     // 9 a QSO that went wrong
  w.Line("DL1ABC 599 599021 JO62QM");  // 10
  w.Leave();
  RunEntryLoop(s);

  ASSERT_EQ(s.log.QsoCount, 11);

  // The file as the final save left it: every QSO in order, the duplicate and
  // the error QSO without points, the first of each square and entity marked.
  const std::vector<std::string> qsos = testing::QsoLines(w.DataFile());
  const std::vector<std::string> expected = {
      "20240504;1412;DL0GTH;1;59;1;59;1;;JO50VI;0;192;278;192;;N;N;;V;0",
      "20240504;1412;SP6KBL;2;599;2;599;12;;JO81DF;0;177;46;177;;N;N;;V;0",
      "20240504;1412;OE3KLU;1;57;3;55;3;;JN88EF;0;255;146;255;;N;N;;V;0",
      "20240504;1412;HA1KSA;1;59;4;59;4;;JN87GF;0;359;154;359;;N;N;;V;0",
      "20240504;1412;S59DEM;1;59;5;59;10;;JN76JG;0;432;177;432;;N;N;;V;0",
      "20240504;1412;OK1KKD;1;59;6;59;2;;JO70GB;0;12;147;12;;N;N;;V;0",
      "20240504;1412;OK1KKD;1;59;7;59;3;;JO70GB;0;0;0;0;;;;;D;0",
      "20240504;1412;OM3KFF/P;1;59;8;59;7;;JN88OD;0;300;137;300;;;N;;V;0",
      "20240504;1412;ERROR;0;;9;;;;;0;0;0;0;;;;;E;0",
      "20240504;1412;DL1ABC;2;599;10;599;21;;JO62QM;0;275;345;275;;N;;;V;0",
  };
  ASSERT_EQ(qsos.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(qsos[i], expected[i]) << "QSO " << i + 1;
  const std::vector<std::string> lines = testing::FileLines(w.DataFile());
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], "[Mirvak Data]");
  EXPECT_EQ(lines[2], "Comment=IARU Region 1 VHF");
  EXPECT_EQ(lines[3], "OwnCall=OK1KHL");

  // The score header: 10 QSOs, 2002 points (the sum of the valid QSOs'
  // distances), 7 squares and 7 entities, and the averages per QSO, each with
  // the trend since the ninth QSO.
  auto cells = [&](int x, int width, int y) {
    return w.scr.RowText(y).substr(static_cast<size_t>(x - 1), static_cast<size_t>(width));
  };
  EXPECT_EQ(cells(5, 4, 4), "  10");
  EXPECT_EQ(cells(11, 10, 4), "      2002");
  EXPECT_EQ(cells(23, 7, 4), "      0");
  EXPECT_EQ(cells(32, 4, 4), "   7");
  EXPECT_EQ(cells(39, 4, 4), "   7");
  EXPECT_EQ(cells(46, 12, 4), "        2002");
  const std::string up = "\xC2", down = "\xC1";
  EXPECT_EQ(cells(11, 10, 5), up + "      200");  // 191.9 after nine QSOs
  EXPECT_EQ(cells(23, 7, 5), down + "     0");
  EXPECT_EQ(cells(32, 4, 5), up + " 70");     // 6 squares in 9 QSOs
  EXPECT_EQ(cells(38, 5, 5), down + "  70");  // 7 entities in 9 QSOs
  EXPECT_EQ(cells(46, 12, 5), up + "        200");
  EXPECT_EQ(cells(5, 38, 7), "S59DEM in JN76JG at 432 km    (OK1KHL)");
  EXPECT_EQ(s.OdxQso, 5);

  // The log window shows the last nine QSOs, the next QSO is number 11.
  EXPECT_EQ(cells(3, 29, 10), "20240504 1412 SP6KBL         ");
  EXPECT_EQ(cells(3, 29, 18), "20240504 1412 DL1ABC         ");
  EXPECT_EQ(cells(37, 4, 21), " 011");
}

}  // namespace
}  // namespace logger
