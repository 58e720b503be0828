/*
 * Checks ExpandMessage through a helper that returns its text, speed and repeat seconds together.
 * Table-driven cases cover the sent serial number, the speed prefix and repeat suffix, every
 * macro, QSO data that is missing, and the cut to 68 characters.
 */
#include "core/keyer/message_expansion.h"

#include <gtest/gtest.h>

namespace core {
namespace {

struct Expanded {
  std::string text;
  int speed;
  int repeat;
};

// Repeat starts at -1, so an expected 0 proves that ExpandMessage wrote it. Speed defaults to 100,
// so an expected 100 means the call left the speed as it was passed.
Expanded Expand(std::string_view message, const QsoRecord& qso, int slot,
                const TestDefaults& defaults, bool skip, int speed = 100) {
  int repeat = -1;
  std::string text = ExpandMessage(
      message, {.qso = qso, .qsoSlot = slot, .defaults = defaults, .skipIfMissing = skip}, speed,
      repeat);
  return {text, speed, repeat};
}

TEST(ExpandMessageTest, CallReportAndOwnSerialWithCutNumbers) {
  QsoRecord qso;
  qso.Callsign = "DL1ABC";
  TestDefaults serials;
  serials.QSOUsed = 1;
  TestDefaults none;
  none.QSOUsed = 0;
  // Slot 42 becomes "042" with the 0 cut to "t", and 90 becomes "tnt". 1234 keeps its four digits.
  // With QSOUsed 0, $MN gives nothing and still does not stop the message, even with
  // skipIfMissing.
  const struct {
    int slot;
    const TestDefaults& defaults;
    const char* want;
  } cases[] = {
      {42, serials, "DL1ABC 5NN t42"},
      {90, serials, "DL1ABC 5NN tnt"},
      {1234, serials, "DL1ABC 5NN 1234"},
      {42, none, "DL1ABC 5NN "},
  };
  for (const auto& c : cases) {
    Expanded e = Expand("$C 5NN $MN", qso, c.slot, c.defaults, true);
    EXPECT_EQ(e.text, c.want) << c.slot;
    EXPECT_EQ(e.speed, 100) << c.slot;
    EXPECT_EQ(e.repeat, 0) << c.slot;
  }
}

TEST(ExpandMessageTest, SpeedPrefixAndRepeatSuffix) {
  const QsoRecord qso;
  const TestDefaults defaults;
  // An expected speed of 80 marks a prefix that was read but rejected. An expected 100 marks text
  // that was not taken as a prefix at all.
  const struct {
    const char* message;
    const char* text;
    int speed, repeat;
  } cases[] = {
      {"$150 CQ TEST", "CQ TEST", 150, 0},
      {"$15 CQ", "CQ", 80, 0},   // below 20
      {"$205 CQ", "CQ", 80, 0},  // above 200
      {"$20 CQ", "CQ", 20, 0},
      {"$1X0 CQ", "CQ", 80, 0},     // not a number
      {"$1500 CQ", " CQ", 100, 0},  // blank too far: an unknown macro, removed
      {"$120", "", 80, 0},          // no blank: the speed falls back, the text stays
      {"CQ TEST $5", "CQ TEST", 100, 5},
      {"CQ TEST$9", "CQ TEST", 100, 9},
      {"CQ $0", "CQ ", 100, 0},  // 0 is no pause: "$0" is an unknown macro
      {"$5", "", 80, 5},
      {"$100 CQ TEST $3", "CQ TEST", 100, 3},
      {"CQ 5$ TEST", "CQ 5 TEST", 100, 0},
  };
  for (const auto& c : cases) {
    Expanded e = Expand(c.message, qso, 1, defaults, false);
    EXPECT_EQ(e.text, c.text) << c.message;
    EXPECT_EQ(e.speed, c.speed) << c.message;
    EXPECT_EQ(e.repeat, c.repeat) << c.message;
  }
}

TEST(ExpandMessageTest, EveryMacroWithItsData) {
  QsoRecord qso;
  qso.Callsign = "OK1ABC/P";
  qso.QsoNoReceived = 7;
  qso.OptionalExchange = "B12";
  qso.RstSent = 599;
  qso.RstReceived = 579;
  qso.Wwl = "JN79XX";
  TestDefaults d;
  d.QSOUsed = 1;
  d.OptionalExchangeType = "DOK";
  d.OwnOptionalExchange = "A01";
  d.OwnCall = "DL0XYZ";
  d.OwnWWL = "JO40AB";
  // $S gives the first four characters of the locator and $W the whole locator. Only $R and $MN
  // pass through cut numbers here: $N stays "007" and $MR stays "579". The unknown "$XY="
  // disappears and leaves its trailing blank.
  Expanded e = Expand("$C $N $O $R $S $W $MC $MN $MO $MR $MS $MW $XY=", qso, 109, d, true);
  EXPECT_EQ(e.text, "OK1ABC/P 007 B12 5nn JN79 JN79XX DL0XYZ 1tn A01 579 JO40 JO40AB ");

  // Without serial numbers and exchanges in the contest their macros give nothing.
  d.QSOUsed = 2;
  d.OptionalExchangeType = "";
  qso.RstSent = 590;
  // The four macros that give nothing leave only their blanks before the report.
  e = Expand("$N $O $MN $MO $R", qso, 109, d, true);
  EXPECT_EQ(e.text, "    5n");
  // A name runs to the next blank, whatever it holds.
  EXPECT_EQ(Expand("<$C,$W>", qso, 1, d, true).text, "<");
}

TEST(ExpandMessageTest, MissingQsoDataStopsTheMessageOrVanishes) {
  TestDefaults d;
  d.QSOUsed = 1;
  d.OptionalExchangeType = "DOK";
  d.OwnCall = "DL0XYZ";
  const QsoRecord blank;
  // Every macro here reads the QSO, $MR included. With skipIfMissing, one blank field empties the
  // whole message. Without it, the macro alone disappears and "QRZ " stays.
  for (const char* message :
       {"QRZ $C", "QRZ $N", "QRZ $O", "QRZ $R", "QRZ $S", "QRZ $W", "QRZ $MR"}) {
    EXPECT_EQ(Expand(message, blank, 5, d, true).text, "") << message;
    EXPECT_EQ(Expand(message, blank, 5, d, false).text, "QRZ ") << message;
  }
  // The station's own data is never missing; and a speed prefix counts
  // even when the message is not sent.
  EXPECT_EQ(Expand("$MC $MN", blank, 5, d, true).text, "DL0XYZ tt5");
  EXPECT_EQ(Expand("$150 $W", blank, 5, d, true).speed, 150);
}

TEST(ExpandMessageTest, TheTextIsCutTo68Characters) {
  QsoRecord qso;
  qso.Callsign = "OK1ABC";
  const TestDefaults d;
  const std::string message = std::string(60, 'E') + " $C $C";
  // The result is 60 + 1 + 6 + 1 = 68 characters, so the second callsign falls beyond the cut.
  EXPECT_EQ(Expand(message, qso, 1, d, false).text, std::string(60, 'E') + " OK1ABC ");
}

}  // namespace
}  // namespace core
