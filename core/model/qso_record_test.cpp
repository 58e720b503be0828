/*
 * Tests QsoRecord as seen through its accessors: the values of a blank record, how status letters
 * change the points, and how each sub-field is packed into Flags without disturbing the others. It
 * also covers the clearing of out-of-range codes, reading the QSL mark from text, the callsign
 * length cut with its effect on the rover flag, and how AutoMode derives a mode from the two
 * reports.
 */
#include "core/model/qso_record.h"

#include <gtest/gtest.h>

namespace core {
namespace {

TEST(QsoRecordTest, BlankRecord) {
  QsoRecord qso;
  EXPECT_EQ(qso.Date, 19930101);
  EXPECT_EQ(qso.Flags, 0u);
  EXPECT_EQ(qso.Status(), 'V');
  EXPECT_EQ(qso.QslMark(), ' ');
}

TEST(QsoRecordTest, StatusLettersAndThePointsRule) {
  struct Case {
    char letter;
    char status;
    int32_t points;
  };
  const Case cases[] = {
      {'V', 'V', 24}, {'D', 'D', 0}, {'E', 'E', 0}, {'I', 'I', 0}, {'X', 'V', 0}, {'v', 'V', 0},
  };
  for (const Case& c : cases) {
    QsoRecord qso;
    qso.QsoPoints = 24;
    qso.SetStatus('I');
    qso.QsoPoints = 24;
    qso.SetStatus(c.letter);
    EXPECT_EQ(qso.Status(), c.status) << c.letter;
    EXPECT_EQ(qso.QsoPoints, c.points) << c.letter;
  }
}

TEST(QsoRecordTest, EachSubFieldLeavesTheOthersAlone) {
  QsoRecord qso;
  qso.SetStatus('E');
  qso.SetOperatorIndex(9);
  qso.SetMode(kModeSstv);
  qso.SetWwlConverted(true);
  qso.SetQslMark('X');
  qso.SetRover(true);
  // Status E stores 2, the QSL mark X stores 5 and the true flags store single bits; with operator
  // 9 and mode 9 the word is 2 + 36 + 576 + 1024 + 10240 + 16384 = 28262.
  EXPECT_EQ(qso.Flags, 2u | 9u << 2 | 9u << 6 | 1u << 10 | 5u << 11 | 1u << 14);

  qso.SetMode(kModeCw);
  qso.SetOperatorIndex(3);
  qso.SetQslMark(' ');
  EXPECT_EQ(qso.Status(), 'E');
  EXPECT_EQ(qso.OperatorIndex(), 3);
  EXPECT_EQ(qso.Mode(), kModeCw);
  EXPECT_TRUE(qso.WwlConverted());
  EXPECT_EQ(qso.QslMark(), ' ');
  EXPECT_TRUE(qso.Rover());
  // Nothing is stored above bit 14.
  EXPECT_EQ(qso.Flags >> 15, 0u);
}

TEST(QsoRecordTest, OutOfRangeOperatorAndModeStoreZero) {
  QsoRecord qso;
  qso.SetOperatorIndex(10);
  qso.SetMode(12);
  EXPECT_EQ(qso.OperatorIndex(), 0);
  EXPECT_EQ(qso.Mode(), 0);
  // Each out-of-range value is stored as 0 rather than being cut into its bit range, so Flags
  // stays 0.
  EXPECT_EQ(qso.Flags, 0u);
}

TEST(QsoRecordTest, QslMarkFromCharacterOrText) {
  const std::pair<const char*, char> cases[] = {
      {"Q", 'Q'},  {"\\", '\\'}, {"R", 'R'}, {"S", 'S'}, {"X", 'X'},
      {"QX", 'Q'}, {"", ' '},    {" ", ' '}, {"q", ' '}, {"Z", ' '},
  };
  for (const auto& [text, mark] : cases) {
    QsoRecord qso;
    // Each case starts from mark R, so a text that is refused visibly resets the mark to blank;
    // only the first character counts, and lowercase letters are refused.
    qso.SetQslMark('R');
    qso.SetQslMark(std::string_view(text));
    EXPECT_EQ(qso.QslMark(), mark) << text;
  }
}

TEST(QsoRecordTest, CallsignIsCutAndSetsRover) {
  QsoRecord qso;
  qso.SetCallsign("DL/PA3ABC/R");
  EXPECT_TRUE(qso.Rover());
  qso.SetCallsign("PA3ABC/P");
  EXPECT_FALSE(qso.Rover());
  qso.SetCallsign("ABCDEFGHIJKL/R");  // exactly 14
  EXPECT_TRUE(qso.Rover());
  // The 15-character call is cut to 14, which drops the R, so the "/R" ending that marks a rover
  // is lost.
  qso.SetCallsign("ABCDEFGHIJKLM/R");  // cut to 14: ends "/"
  EXPECT_EQ(qso.Callsign, "ABCDEFGHIJKLM/");
  EXPECT_FALSE(qso.Rover());
}

TEST(QsoRecordTest, AutoMode) {
  struct Case {
    int16_t sent, received;
    int request;
    int mode;
  };
  const Case cases[] = {
      {599, 590, kAutoModeBit, kModeSsbCw},  // 599 / 59
      {590, 599, kAutoModeBit, kModeCwSsb},
      {599, 579, kAutoModeBit, kModeCw},
      {590, 570, kAutoModeBit, kModeSsb},
      {596, 590, kAutoModeBit, kModeSsbCw},  // 59A counts as a tone
      {0, 590, kAutoModeBit, kModeNone},
      {590, 0, kAutoModeBit, kModeNone},
      {599, 599, kModeFm, kModeFm},  // no bit 7: the code itself
      {0, 0, kModeAtv, kModeAtv},
  };
  for (const Case& c : cases) {
    QsoRecord qso;
    qso.RstSent = c.sent;
    qso.RstReceived = c.received;
    // With kAutoModeBit the mode comes from the two reports: a sent report with a tone suffix
    // (599, 596) and a received report without one gives kModeSsbCw, and a zero report on either
    // side gives kModeNone.
    EXPECT_EQ(AutoMode(qso, c.request), c.mode) << c.sent << "/" << c.received;
  }
}

}  // namespace
}  // namespace core
